// SDL events to framework input, in one place: the mouse's left button is touch 0 (down, move
// while pressed, up), its right and middle buttons and wheel are mouse events, fingers are
// touches 1, 2, ... (lowest free id), window positions become design points (y up) through the drawing's
// uniform fit (margins around the design area give points outside it), Escape and the Android back key are
// the back key, other keys are key events by their place on a US keyboard, game controllers (plugged in
// before or during the run) give button events, and minimising or the app going to the background reach the
// application's background and foreground handlers. Whatever is down when the window loses the focus or goes
// to the background is released (cancelled, for touches and mouse buttons): its own release would never come.
// Events SDL synthesises from the other kind (mouse from touch, touch from mouse) are dropped,
// or every tap would arrive twice.
#pragma once

#include <SDL.h>

#include <map>
#include <set>

#include "framework/core/geometry.h"
#include "framework/input/event.h"
#include "framework/render/sdl_controllers.h"

namespace fw {

// Where mapped input goes. FrameworkInputSink feeds InputFeed and the Application.
class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void touchDown(int id, const Vec2& design) = 0;
  virtual void touchMove(int id, const Vec2& design) = 0;
  virtual void touchUp(int id, const Vec2& design) = 0;
  virtual void touchCancel(int id, const Vec2& design) = 0;
  virtual void keyBack() = 0;
  virtual void keyDown(EventKeyboard::KeyCode key) = 0;
  virtual void keyUp(EventKeyboard::KeyCode key) = 0;
  virtual void mouseDown(EventMouse::Button button, const Vec2& design) = 0;
  virtual void mouseMove(EventMouse::Button button, const Vec2& design) = 0;
  virtual void mouseUp(EventMouse::Button button, const Vec2& design) = 0;
  virtual void mouseCancel(EventMouse::Button button, const Vec2& design) = 0;
  virtual void mouseScroll(float notches, const Vec2& design) = 0;
  virtual void controllerButton(int controller, EventController::Button button, bool pressed) = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
};

class FrameworkInputSink : public InputSink {
 public:
  void touchDown(int id, const Vec2& design) override;
  void touchMove(int id, const Vec2& design) override;
  void touchUp(int id, const Vec2& design) override;
  void touchCancel(int id, const Vec2& design) override;
  void keyBack() override;
  void keyDown(EventKeyboard::KeyCode key) override;
  void keyUp(EventKeyboard::KeyCode key) override;
  void mouseDown(EventMouse::Button button, const Vec2& design) override;
  void mouseMove(EventMouse::Button button, const Vec2& design) override;
  void mouseUp(EventMouse::Button button, const Vec2& design) override;
  void mouseCancel(EventMouse::Button button, const Vec2& design) override;
  void mouseScroll(float notches, const Vec2& design) override;
  void controllerButton(int controller, EventController::Button button, bool pressed) override;
  void enterBackground() override;
  void enterForeground() override;
};

// The framework key of an SDL scancode (KEY_NONE for keys the framework does not name).
EventKeyboard::KeyCode keyCodeForScancode(SDL_Scancode scancode);

class SdlEventMapper {
 public:
  static constexpr int kMouseTouchId = 0;

  explicit SdlEventMapper(InputSink* sink) : sink_(sink), controllers_(sink) {}

  // The window's size in SDL window coordinates (mouse positions) and the design size.
  void setViewport(int windowWidth, int windowHeight, const Size& design);
  // Maps one event. False when it asks to close the window or quit.
  bool handle(const SDL_Event& event);
  // Releases what is down and closes the controllers (before SDL's controller subsystem goes).
  void closeControllers() { controllers_.closeAll(); }

  Vec2 toDesign(float windowX, float windowY) const;
  bool isInBackground() const { return background_; }

 private:
  void handleMouseButton(const SDL_MouseButtonEvent& button);
  void handleMouseMotion(const SDL_MouseMotionEvent& motion);
  void handleWheel(const SDL_MouseWheelEvent& wheel);
  void handleKey(const SDL_KeyboardEvent& key);
  void handleFinger(const SDL_TouchFingerEvent& finger);
  bool handleWindow(const SDL_WindowEvent& window);
  void goToBackground();
  void comeToForeground();
  void releaseEverything();
  int fingerId(SDL_FingerID finger, bool allocate);

  InputSink* sink_;
  SdlControllers controllers_;
  int windowW_ = 720, windowH_ = 1280;
  Size design_{720, 1280};
  bool mouseDown_ = false;
  Vec2 lastMouse_;
  std::set<EventMouse::Button> otherButtons_;
  std::set<EventKeyboard::KeyCode> keysDown_;
  std::map<SDL_FingerID, int> fingers_;
  std::map<int, Vec2> fingerPositions_;
  bool background_ = false;
};

}  // namespace fw
