// SDL events to framework input, in one place: the mouse is touch 0 (down, move while pressed,
// up), fingers are touches 1, 2, ... (lowest free id), window positions become design points
// (y up) by exact fit, Escape and the Android back key are the back key, and minimising or the
// app going to the background reach the application's background and foreground handlers.
// Events SDL synthesises from the other kind (mouse from touch, touch from mouse) are dropped,
// or every tap would arrive twice.
#pragma once

#include <SDL.h>

#include <map>

#include "framework/core/geometry.h"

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
  void enterBackground() override;
  void enterForeground() override;
};

class SdlEventMapper {
 public:
  static constexpr int kMouseTouchId = 0;

  explicit SdlEventMapper(InputSink* sink) : sink_(sink) {}

  // The window's size in SDL window coordinates (mouse positions) and the design size.
  void setViewport(int windowWidth, int windowHeight, const Size& design);
  // Maps one event. False when it asks to close the window or quit.
  bool handle(const SDL_Event& event);

  Vec2 toDesign(float windowX, float windowY) const;
  bool isInBackground() const { return background_; }

 private:
  void handleMouseButton(const SDL_MouseButtonEvent& button);
  void handleMouseMotion(const SDL_MouseMotionEvent& motion);
  void handleFinger(const SDL_TouchFingerEvent& finger);
  bool handleWindow(const SDL_WindowEvent& window);
  void goToBackground();
  void comeToForeground();
  void cancelAllTouches();
  int fingerId(SDL_FingerID finger, bool allocate);

  InputSink* sink_;
  int windowW_ = 720, windowH_ = 1280;
  Size design_{720, 1280};
  bool mouseDown_ = false;
  Vec2 lastMouse_;
  std::map<SDL_FingerID, int> fingers_;
  std::map<int, Vec2> fingerPositions_;
  bool background_ = false;
};

}  // namespace fw
