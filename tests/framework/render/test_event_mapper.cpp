// SDL events to touches, keys, mouse buttons, the wheel, controllers and background/foreground,
// through a recording sink.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "framework/input/key_names.h"
#include "framework/render/sdl_event_mapper.h"
#include "framework/render/window_backend.h"

namespace {

// Turns each sink call into one line of text, so a test can compare the calls, their order and
// their arguments with a single vector comparison.
class Recorder : public fw::InputSink {
 public:
  void touchDown(int id, const fw::Vec2& p) override { add("down", id, p); }
  void touchMove(int id, const fw::Vec2& p) override { add("move", id, p); }
  void touchUp(int id, const fw::Vec2& p) override { add("up", id, p); }
  void touchCancel(int id, const fw::Vec2& p) override { add("cancel", id, p); }
  void keyBack() override { lines.push_back("back"); }
  void keyDown(fw::EventKeyboard::KeyCode key) override {
    lines.push_back(std::string("keydown ") + fw::keyName(key));
  }
  void keyUp(fw::EventKeyboard::KeyCode key) override {
    lines.push_back(std::string("keyup ") + fw::keyName(key));
  }
  // The "r" prefix keeps these strokes apart from touch lines, which is how the left button
  // arrives.
  void mouseDown(fw::EventMouse::Button b, const fw::Vec2& p) override { add("rdown", int(b), p); }
  void mouseMove(fw::EventMouse::Button b, const fw::Vec2& p) override { add("rmove", int(b), p); }
  void mouseUp(fw::EventMouse::Button b, const fw::Vec2& p) override { add("rup", int(b), p); }
  void mouseCancel(fw::EventMouse::Button b, const fw::Vec2& p) override { add("rcancel", int(b), p); }
  void mouseScroll(float notches, const fw::Vec2& p) override {
    // The cast drops any fraction, so the lines show whole notches.
    add("wheel", int(notches), p);
  }  // id = notches
  void controllerButton(int controller, fw::EventController::Button b, bool pressed) override {
    // The number is the one the mapper hands out, not SDL's instance id.
    lines.push_back("pad" + std::to_string(controller) + " " + fw::controllerButtonName(b) +
                    (pressed ? " down" : " up"));
  }
  void enterBackground() override { lines.push_back("background"); }
  void enterForeground() override { lines.push_back("foreground"); }
  std::vector<std::string> lines;

 private:
  // A default stream prints whole floats without a decimal point, so 180.0f reads "180" in the
  // expected lines.
  void add(const char* what, int id, const fw::Vec2& p) {
    std::ostringstream out;
    out << what << " " << id << " " << p.x << " " << p.y;
    lines.push_back(out.str());
  }
};

// SDL_Event is a union, so the struct starts zeroed and the part matching the type is filled in. A
// which of 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks a mouse event that SDL made
// from a touch.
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

// SDL gives finger positions as fractions of the window, 0 to 1 with y down, unlike the mouse's
// window units. The default device differs from SDL_MOUSE_TOUCHID, which marks touches made from
// the mouse.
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

// Fills in the scancode and leaves the key symbol zero, so a test passes only if the mapper goes
// by the key's place.
SDL_Event key(SDL_Scancode code, Uint8 repeat = 0, Uint32 type = SDL_KEYDOWN) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

SDL_Event keyUp(SDL_Scancode code) {
  return key(code, 0, SDL_KEYUP);
}

// The notches come first, then the pointer position as x and yAt.
SDL_Event wheel(int y, int x, int yAt, bool flipped = false) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = y;
  e.wheel.mouseX = x;
  e.wheel.mouseY = yAt;
  e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
  return e;
}

// For buttons, which is the joystick's instance id, not its device index.
SDL_Event padButton(SDL_JoystickID which, SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = which;
  e.cbutton.button = static_cast<Uint8>(button);
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

// SDL axis values run from -32768 to 32767, with negative meaning left or up.
SDL_Event padAxis(SDL_JoystickID which, SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = which;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}

SDL_Event padRemoved(SDL_JoystickID which) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = which;
  return e;
}

// For a size change, data1 and data2 carry the new width and height; other window events here
// leave them 0.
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
  // Declared before the mapper, which is built with its address, so the sink is constructed first
  // and destroyed last.
  Recorder sink;
  fw::SdlEventMapper mapper{&sink};
};

TEST_F(EventMapping, MouseIsTouchZeroInDesignPointsWithYUp) {
  mapper.handle(mouseMotion(10, 10));  // not pressed: nothing
  // x is 90 * 2 = 180 and y is (640 - 600) * 2 = 80.
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 90, 600));
  mapper.handle(mouseMotion(100, 590));
  mapper.handle(mouseButton(SDL_MOUSEBUTTONUP, 110, 580));
  // The button is up again, so this motion adds no line.
  mapper.handle(mouseMotion(120, 570));
  EXPECT_EQ(sink.lines, (Lines{"down 0 180 80", "move 0 200 100", "up 0 220 120"}));
}

// A window of another shape shows the design whole and centred; clicks map through the same fit,
// margins giving points outside the design area.
TEST_F(EventMapping, WindowsOfOtherShapesMapThroughTheLetterbox) {
  // The scale is the smaller of 1280 / 720 and 640 / 1280, which is 0.5 pixels per point. The side
  // margin is then (1280 - 360) / 2 = 460.
  mapper.setViewport(1280, 640, fw::Size(720, 1280));  // design 360 x 640 pixels, 460 in
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 460, 0));
  // (640 - 460) * 2 = 360 and (640 - 320) * 2 = 640, the middle of the design.
  mapper.handle(mouseMotion(640, 320));
  // In the left margin: (100 - 460) * 2 = -720. The position is neither clamped nor dropped, so a
  // stroke that leaves the design still ends.
  mapper.handle(mouseButton(SDL_MOUSEBUTTONUP, 100, 640));
  // Now the width limits the scale, again to 0.5, and the margin is (1280 - 640) / 2 = 320 above
  // and below.
  mapper.setViewport(360, 1280, fw::Size(720, 1280));  // design 360 x 640 pixels, 320 down
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 180, 320));
  // The fractions cover the whole window, margins included: 0.125 * 1280 is row 160, and (960 -
  // 160) * 2 = 1600 lies above the design's top. The finger gets id 1 because 0 belongs to the
  // mouse.
  mapper.handle(finger(SDL_FINGERDOWN, 3, 0.5f, 0.125f));
  EXPECT_EQ(sink.lines,
            (Lines{"down 0 0 1280", "move 0 360 640", "up 0 -720 0", "down 0 360 1280", "down 1 360 1600"}));
}

TEST_F(EventMapping, SynthesisedEventsAndExtraButtonsAreDropped) {
  // SDL can report one touch as both finger and mouse events, and a mouse press as a finger too.
  // Passing on the synthesised copy would give the game two strokes for one press.
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID, SDL_BUTTON_RIGHT));
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_X1));
  mapper.handle(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  EXPECT_TRUE(sink.lines.empty());
}

// The right button is its own stroke beside the left one (touch 0); each moves with the pointer
// while it is down. Button numbers: 1 right, 2 middle.
TEST_F(EventMapping, RightAndMiddleButtonsAreMouseStrokesBesideTheFinger) {
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 600, 0, SDL_BUTTON_RIGHT));
  // A second press without a release must not start a second stroke.
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 600, 0, SDL_BUTTON_RIGHT));  // already down
  mapper.handle(mouseMotion(20, 600));
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 20, 600));
  // With both buttons down, one motion moves both strokes, touch 0 first.
  mapper.handle(mouseMotion(30, 600));
  mapper.handle(mouseButton(SDL_MOUSEBUTTONUP, 30, 600, 0, SDL_BUTTON_RIGHT));
  // The right stroke has ended, so this motion moves touch 0 alone.
  mapper.handle(mouseMotion(40, 600));
  mapper.handle(mouseButton(SDL_MOUSEBUTTONUP, 40, 600));
  mapper.handle(mouseButton(SDL_MOUSEBUTTONUP, 40, 600, 0, SDL_BUTTON_MIDDLE));  // never went down
  EXPECT_EQ(sink.lines, (Lines{"rdown 1 20 80", "rmove 1 40 80", "down 0 40 80", "move 0 60 80",
                               "rmove 1 60 80", "rup 1 60 80", "move 0 80 80", "up 0 80 80"}));
}

TEST_F(EventMapping, WheelNotchesAreUpPositiveAtThePointer) {
  mapper.handle(wheel(1, 180, 320));
  // The bottom-left corner of the window is the design's origin, and the notch count keeps its
  // sign and size.
  mapper.handle(wheel(-2, 0, 640));
  // The flipped direction turns 1 into -1.
  mapper.handle(wheel(1, 0, 0, true));  // "natural" scrolling reports the other sign
  mapper.handle(wheel(0, 0, 0));        // sideways only
  EXPECT_EQ(sink.lines, (Lines{"wheel 1 360 640", "wheel -2 0 0", "wheel -1 0 1280"}));
}

TEST_F(EventMapping, FingersAreTouchesWithTheirOwnSmallIds) {
  // 0.25 of 360 is 90 units, so 180 points; 0.75 of 640 is 480, so (640 - 480) * 2 = 320.
  mapper.handle(finger(SDL_FINGERDOWN, 7001, 0.25f, 0.75f));
  mapper.handle(finger(SDL_FINGERDOWN, 9002, 0.5f, 0.5f));
  mapper.handle(finger(SDL_FINGERMOTION, 7001, 0.5f, 0.25f));
  // Ends id 1 while the second finger keeps id 2.
  mapper.handle(finger(SDL_FINGERUP, 7001, 0.5f, 0.25f));
  mapper.handle(finger(SDL_FINGERDOWN, 1234, 0, 0));    // takes the freed id 1
  mapper.handle(finger(SDL_FINGERMOTION, 5555, 0, 0));  // never went down
  EXPECT_EQ(sink.lines,
            (Lines{"down 1 180 320", "down 2 360 640", "move 1 360 960", "up 1 360 960", "down 1 0 1280"}));
}

TEST_F(EventMapping, EscapeAndTheAndroidBackKeyAreTheBackKeyAtTheirPress) {
  // The back line comes with the press, so the release that follows adds nothing.
  mapper.handle(key(SDL_SCANCODE_ESCAPE));
  mapper.handle(keyUp(SDL_SCANCODE_ESCAPE));
  mapper.handle(key(SDL_SCANCODE_AC_BACK));
  // A held key repeats with a non-zero repeat count. Counting those would send several back
  // presses for one.
  mapper.handle(key(SDL_SCANCODE_ESCAPE, 1));  // auto-repeat
  EXPECT_EQ(sink.lines, (Lines{"back", "back"}));
}

// Keys are named by their place on a US keyboard; auto-repeat and unmatched releases are dropped.
TEST_F(EventMapping, KeysAreEdgesByTheirPlaceWithoutAutoRepeat) {
  mapper.handle(key(SDL_SCANCODE_LEFT));
  mapper.handle(key(SDL_SCANCODE_LEFT, 1));
  mapper.handle(key(SDL_SCANCODE_W));
  mapper.handle(keyUp(SDL_SCANCODE_LEFT));
  // The key is already up, so this second release is dropped.
  mapper.handle(keyUp(SDL_SCANCODE_LEFT));
  // The keypad's Enter shares the name "return" with the main key.
  mapper.handle(key(SDL_SCANCODE_KP_ENTER));
  mapper.handle(key(SDL_SCANCODE_0));
  mapper.handle(key(SDL_SCANCODE_9));
  mapper.handle(key(SDL_SCANCODE_F5));  // not a key the framework names
  EXPECT_EQ(sink.lines,
            (Lines{"keydown left", "keydown w", "keyup left", "keydown return", "keydown 0", "keydown 9"}));
}

TEST_F(EventMapping, ControllerButtonsAndTheLeftStickAreButtonEdges) {
  // Numbers are handed out in the order controllers first show up: id 7 becomes pad0 and id 9
  // becomes pad1.
  mapper.handle(padButton(7, SDL_CONTROLLER_BUTTON_A, true));
  mapper.handle(padButton(7, SDL_CONTROLLER_BUTTON_A, false));
  mapper.handle(padButton(9, SDL_CONTROLLER_BUTTON_START, true));  // a second controller
  mapper.handle(padAxis(7, SDL_CONTROLLER_AXIS_LEFTX, 8000));      // inside the dead zone
  // Far enough to the left to count as pressing the d-pad's left.
  mapper.handle(padAxis(7, SDL_CONTROLLER_AXIS_LEFTX, -30000));
  mapper.handle(padAxis(7, SDL_CONTROLLER_AXIS_LEFTX, -12000));        // still past the release line
  // Stick and d-pad feed one shared direction, so it stays down and no second "down" is sent.
  mapper.handle(padButton(7, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));  // the same direction
  // The stick is centred but the d-pad still holds left, so the "up" waits for the d-pad's release
  // on the next line.
  mapper.handle(padAxis(7, SDL_CONTROLLER_AXIS_LEFTX, 0));
  mapper.handle(padButton(7, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false));
  mapper.handle(padAxis(7, SDL_CONTROLLER_AXIS_RIGHTX, 32767));  // the right stick is not read
  EXPECT_EQ(sink.lines, (Lines{"pad0 a down", "pad0 a up", "pad1 start down", "pad0 dpad_left down",
                               "pad0 dpad_left up"}));
}

TEST_F(EventMapping, UnpluggingAControllerReleasesWhatItHeld) {
  mapper.handle(padButton(3, SDL_CONTROLLER_BUTTON_B, true));
  // SDL's vertical axis grows downwards, so a full positive value is dpad_down.
  mapper.handle(padAxis(3, SDL_CONTROLLER_AXIS_LEFTY, 32767));
  // No release events came for the button or the stick, so the mapper has to send both from what
  // it remembers as held.
  mapper.handle(padRemoved(3));
  mapper.handle(padButton(4, SDL_CONTROLLER_BUTTON_X, true));  // the freed number 0 again
  EXPECT_EQ(sink.lines,
            (Lines{"pad0 b down", "pad0 dpad_down down", "pad0 b up", "pad0 dpad_down up", "pad0 x down"}));
}

TEST_F(EventMapping, MinimiseAndAppEventsReachBackgroundAndForegroundOnce) {
  // Leaves touch 0 down, so that minimising has a stroke to cancel.
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0));
  // The cancel goes out before "background", so the game sees the stroke end before it pauses.
  mapper.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  mapper.handle(plain(SDL_APP_WILLENTERBACKGROUND));  // already in the background
  mapper.handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
  // The restored window already brought the foreground back, so this adds no line.
  mapper.handle(plain(SDL_APP_DIDENTERFOREGROUND));
  // A second round by app events alone: both directions must work again after the first.
  mapper.handle(plain(SDL_APP_WILLENTERBACKGROUND));
  mapper.handle(plain(SDL_APP_DIDENTERFOREGROUND));
  // The press that was down when the window went away is cancelled, not left hanging.
  EXPECT_EQ(sink.lines, (Lines{"down 0 0 1280", "cancel 0 0 1280", "background", "foreground", "background",
                               "foreground"}));
}

TEST_F(EventMapping, ClosingQuitsAndResizingRemapsPositions) {
  // A false result from handle() asks the caller to end its loop; other events return true.
  EXPECT_FALSE(mapper.handle(windowEvent(SDL_WINDOWEVENT_CLOSE)));
  EXPECT_FALSE(mapper.handle(plain(SDL_QUIT)));
  // The window now matches the design, one point per unit, so the press below lands at (90, 1280 -
  // 600 = 680).
  EXPECT_TRUE(mapper.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 720, 1280)));
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 90, 600));
  EXPECT_EQ(sink.lines, (Lines{"down 0 90 680"}));
}

TEST_F(EventMapping, LosingFocusReleasesEverythingThatIsDown) {
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 180, 320));
  mapper.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 180, 320, 0, SDL_BUTTON_RIGHT));
  mapper.handle(key(SDL_SCANCODE_Z));
  mapper.handle(padButton(2, SDL_CONTROLLER_BUTTON_DPAD_UP, true));
  // Drops the four presses, so the comparison sees just what losing the focus sends.
  sink.lines.clear();
  // Each kind of input is released from the mapper's own record, strokes at their last position:
  // (180, 320) is the design point (360, 640).
  mapper.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_EQ(sink.lines, (Lines{"cancel 0 360 640", "rcancel 1 360 640", "keyup z", "pad0 dpad_up up"}));
  // Their own releases, if they ever come, are not passed on a second time.
  sink.lines.clear();
  mapper.handle(mouseButton(SDL_MOUSEBUTTONUP, 180, 320));
  mapper.handle(mouseButton(SDL_MOUSEBUTTONUP, 180, 320, 0, SDL_BUTTON_RIGHT));
  mapper.handle(keyUp(SDL_SCANCODE_Z));
  mapper.handle(padButton(2, SDL_CONTROLLER_BUTTON_DPAD_UP, false));
  EXPECT_TRUE(sink.lines.empty());
}

// A virtual controller stands in for a real one: SDL reports it as plugged in, the mapper opens
// it, its buttons and stick arrive as controller buttons, and unplugging it releases them.
TEST(ControllerHotPlug, AControllerPluggedInDuringTheRunIsOpenedAndReleasedWhenUnplugged) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
  Recorder sink;
  fw::SdlEventMapper mapper{&sink};
  // SDL_JoystickUpdate makes SDL notice virtual state set since the last call, and the loop then
  // empties the queue into the mapper.
  auto pump = [&] {
    SDL_JoystickUpdate();
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event)) mapper.handle(event);
  };
  // Hands over whatever the subsystem start queued, before the virtual controller exists.
  pump();
  // Returns a device index, or a negative number on failure. The counts are axes, buttons and
  // hats.
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  pump();
  // SDL finds a joystick by instance id only while it is open, and the test never opens it, so a
  // non-null result shows that the mapper did.
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(joystick, nullptr) << "the mapper opened the controller";
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -30000);
  // The presses must reach the mapper before the controller is detached, or there would be nothing
  // to release.
  pump();
  SDL_JoystickDetachVirtual(device);
  pump();
  // Closes the controllers while the subsystem they belong to is still running.
  mapper.closeControllers();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
  // SDL reports the button and the stick in either order.
  ASSERT_EQ(sink.lines.size(), 4u);
  // The presses and the releases are sorted separately, which hides SDL's order within each pair
  // but still proves that the presses came first.
  std::sort(sink.lines.begin(), sink.lines.begin() + 2);
  std::sort(sink.lines.begin() + 2, sink.lines.end());
  EXPECT_EQ(sink.lines, (Lines{"pad0 a down", "pad0 dpad_up down", "pad0 a up", "pad0 dpad_up up"}));
}

// A controller plugged in before the game starts: SDL reports it as added when the controller
// subsystem starts, as the window backend starts it.
TEST(ControllerHotPlug, AControllerPluggedInBeforeTheStartIsOpenedToo) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  // Starts joysticks without game controllers, so the device is there before the controller
  // subsystem is.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS), 0) << SDL_GetError();
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  // Throws away the events of the attachment itself, so a controller that gets opened must have
  // been announced by the later subsystem start.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // before the game: nobody listens
  Recorder sink;
  fw::SdlEventMapper mapper{&sink};
  // Comes after the flush: starting the controller subsystem announces the devices that are
  // already attached.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  auto pump = [&] {
    SDL_JoystickUpdate();
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event)) mapper.handle(event);
  };
  pump();
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(joystick, nullptr) << "the mapper opened the controller";
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 1);
  pump();
  // Done with the button still down and before the detach, so the "up" line comes from closing and
  // not from unplugging.
  mapper.closeControllers();  // the window closing: what is held is let go
  SDL_JoystickDetachVirtual(device);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS);
  EXPECT_EQ(sink.lines, (Lines{"pad0 start down", "pad0 start up"}));
}

TEST(WindowFit, PortraitWindowFitsTheDesktopWithTheFramesAspect) {
  struct Case {
    int frameW, frameH;
    SDL_Rect usable;
    // The first two heights leave 64 free: 1080 - 64 = 1016 and 1280 - 64 = 1216. The width
    // follows the frame's aspect, 1016 * 720 / 1280 = 571.5, rounded to 572. In the last case the
    // width of 500 decides: 500 * 1440 / 1080 = 666.7, so 667.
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
    // Together with the check above, this keeps the window inside the usable area from side to
    // side.
    EXPECT_LE(r.x + r.w, c.usable.x + c.usable.w);
  }
}

}  // namespace
