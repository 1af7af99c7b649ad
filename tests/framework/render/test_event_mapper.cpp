// SDL events to touches, the back key and background/foreground, through a recording sink.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/render/sdl_event_mapper.h"
#include "framework/render/window_backend.h"

namespace {

class Recorder : public fw::InputSink {
 public:
  void touchDown(int id, const fw::Vec2& p) override { add("down", id, p); }
  void touchMove(int id, const fw::Vec2& p) override { add("move", id, p); }
  void touchUp(int id, const fw::Vec2& p) override { add("up", id, p); }
  void touchCancel(int id, const fw::Vec2& p) override { add("cancel", id, p); }
  void keyBack() override { lines.push_back("back"); }
  void enterBackground() override { lines.push_back("background"); }
  void enterForeground() override { lines.push_back("foreground"); }
  std::vector<std::string> lines;

 private:
  void add(const char* what, int id, const fw::Vec2& p) {
    std::ostringstream out;
    out << what << " " << id << " " << p.x << " " << p.y;
    lines.push_back(out.str());
  }
};

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

SDL_Event windowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}

SDL_Event plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

using Lines = std::vector<std::string>;

class EventMapping : public ::testing::Test {
 protected:
  // A 360 x 640 window showing the 720 x 1280 design: two points per window unit, y flipped.
  void SetUp() override { mapper.setViewport(360, 640, fw::Size(720, 1280)); }
  Recorder sink;
  fw::SdlEventMapper mapper{&sink};
};

TEST_F(EventMapping, MouseIsTouchZeroInDesignPointsWithYUp) {
  mapper.handle(mouseMotion(10, 10));  // not pressed: nothing
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 90, 600));
  mapper.handle(mouseMotion(100, 590));
  mapper.handle(mouseButton(SDL_MOUSEBUTTONUP, 110, 580));
  mapper.handle(mouseMotion(120, 570));
  EXPECT_EQ(sink.lines, (Lines{"down 0 180 80", "move 0 200 100", "up 0 220 120"}));
}

TEST_F(EventMapping, SynthesisedAndOtherButtonEventsAreDropped) {
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
  mapper.handle(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  EXPECT_TRUE(sink.lines.empty());
}

TEST_F(EventMapping, FingersAreTouchesWithTheirOwnSmallIds) {
  mapper.handle(finger(SDL_FINGERDOWN, 7001, 0.25f, 0.75f));
  mapper.handle(finger(SDL_FINGERDOWN, 9002, 0.5f, 0.5f));
  mapper.handle(finger(SDL_FINGERMOTION, 7001, 0.5f, 0.25f));
  mapper.handle(finger(SDL_FINGERUP, 7001, 0.5f, 0.25f));
  mapper.handle(finger(SDL_FINGERDOWN, 1234, 0, 0));    // takes the freed id 1
  mapper.handle(finger(SDL_FINGERMOTION, 5555, 0, 0));  // never went down
  EXPECT_EQ(sink.lines,
            (Lines{"down 1 180 320", "down 2 360 640", "move 1 360 960", "up 1 360 960", "down 1 0 1280"}));
}

TEST_F(EventMapping, EscapeAndTheAndroidBackKeyAreTheBackKey) {
  mapper.handle(key(SDLK_ESCAPE));
  mapper.handle(key(SDLK_AC_BACK));
  mapper.handle(key(SDLK_ESCAPE, 1));  // auto-repeat
  mapper.handle(key(SDLK_SPACE));
  EXPECT_EQ(sink.lines, (Lines{"back", "back"}));
}

TEST_F(EventMapping, MinimiseAndAppEventsReachBackgroundAndForegroundOnce) {
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0));
  mapper.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  mapper.handle(plain(SDL_APP_WILLENTERBACKGROUND));  // already in the background
  mapper.handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
  mapper.handle(plain(SDL_APP_DIDENTERFOREGROUND));
  mapper.handle(plain(SDL_APP_WILLENTERBACKGROUND));
  mapper.handle(plain(SDL_APP_DIDENTERFOREGROUND));
  // The press that was down when the window went away is cancelled, not left hanging.
  EXPECT_EQ(sink.lines, (Lines{"down 0 0 1280", "cancel 0 0 1280", "background", "foreground", "background",
                               "foreground"}));
}

TEST_F(EventMapping, ClosingQuitsAndResizingRemapsPositions) {
  EXPECT_FALSE(mapper.handle(windowEvent(SDL_WINDOWEVENT_CLOSE)));
  EXPECT_FALSE(mapper.handle(plain(SDL_QUIT)));
  EXPECT_TRUE(mapper.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 720, 1280)));
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 90, 600));
  EXPECT_EQ(sink.lines, (Lines{"down 0 90 680"}));
}

TEST_F(EventMapping, LosingFocusWhilePressedCancelsTheTouch) {
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 180, 320));
  mapper.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  mapper.handle(mouseButton(SDL_MOUSEBUTTONUP, 180, 320));
  EXPECT_EQ(sink.lines, (Lines{"down 0 360 640", "cancel 0 360 640"}));
}

TEST(WindowFit, PortraitWindowFitsTheDesktopWithTheFramesAspect) {
  struct Case {
    int frameW, frameH;
    SDL_Rect usable;
    int w, h;
  } cases[] = {{720, 1280, {0, 0, 1920, 1080}, 572, 1016},  // limited by height
               {720, 1280, {0, 0, 720, 1280}, 684, 1216},
               {720, 1280, {0, 0, 3840, 2160}, 720, 1280},  // never above the frame
               {1080, 1440, {0, 0, 500, 2000}, 500, 667}};  // limited by width
  for (const Case& c : cases) {
    SDL_Rect r = fw::fitWindowToDesktop(c.frameW, c.frameH, c.usable);
    EXPECT_EQ(r.w, c.w) << c.usable.w << "x" << c.usable.h;
    EXPECT_EQ(r.h, c.h);
    EXPECT_GE(r.x, c.usable.x);
    EXPECT_LE(r.x + r.w, c.usable.x + c.usable.w);
  }
}

}  // namespace
