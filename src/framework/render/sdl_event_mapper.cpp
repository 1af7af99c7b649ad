// Mapping SDL events to touches, the back key and background/foreground.
#include "framework/render/sdl_event_mapper.h"

#include "framework/input/input_feed.h"
#include "framework/runtime/application.h"

namespace fw {

void FrameworkInputSink::touchDown(int id, const Vec2& design) {
  InputFeed::touchDown(id, design);
}
void FrameworkInputSink::touchMove(int id, const Vec2& design) {
  InputFeed::touchMove(id, design);
}
void FrameworkInputSink::touchUp(int id, const Vec2& design) {
  InputFeed::touchUp(id, design);
}
void FrameworkInputSink::touchCancel(int id, const Vec2& design) {
  InputFeed::touchCancel(id, design);
}
void FrameworkInputSink::keyBack() {
  InputFeed::keyBack();
}

void FrameworkInputSink::enterBackground() {
  Application::notifyDidEnterBackground();
}

void FrameworkInputSink::enterForeground() {
  Application::notifyWillEnterForeground();
}

void SdlEventMapper::setViewport(int windowWidth, int windowHeight, const Size& design) {
  if (windowWidth > 0 && windowHeight > 0) windowW_ = windowWidth, windowH_ = windowHeight;
  if (design.width > 0 && design.height > 0) design_ = design;
}

Vec2 SdlEventMapper::toDesign(float windowX, float windowY) const {
  return Vec2(windowX * design_.width / static_cast<float>(windowW_),
              design_.height - windowY * design_.height / static_cast<float>(windowH_));
}

bool SdlEventMapper::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      handleMouseButton(event.button);
      return true;
    case SDL_MOUSEMOTION:
      handleMouseMotion(event.motion);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handleFinger(event.tfinger);
      return true;
    case SDL_KEYDOWN:
      if (!event.key.repeat &&
          (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
        sink_->keyBack();
      }
      return true;
    case SDL_WINDOWEVENT:
      return handleWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
      goToBackground();
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      comeToForeground();
      return true;
    default:
      return true;
  }
}

void SdlEventMapper::handleMouseButton(const SDL_MouseButtonEvent& button) {
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  Vec2 at = toDesign(static_cast<float>(button.x), static_cast<float>(button.y));
  if (button.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
    mouseDown_ = true;
    sink_->touchDown(kMouseTouchId, at);
  } else if (button.type == SDL_MOUSEBUTTONUP && mouseDown_) {
    mouseDown_ = false;
    sink_->touchUp(kMouseTouchId, at);
  }
  lastMouse_ = at;
}

void SdlEventMapper::handleMouseMotion(const SDL_MouseMotionEvent& motion) {
  if (motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
  lastMouse_ = toDesign(static_cast<float>(motion.x), static_cast<float>(motion.y));
  sink_->touchMove(kMouseTouchId, lastMouse_);
}

int SdlEventMapper::fingerId(SDL_FingerID finger, bool allocate) {
  auto found = fingers_.find(finger);
  if (found != fingers_.end()) return found->second;
  if (!allocate) return -1;
  int id = 1;
  while (fingerPositions_.count(id)) ++id;
  fingers_[finger] = id;
  fingerPositions_[id] = Vec2();
  return id;
}

void SdlEventMapper::handleFinger(const SDL_TouchFingerEvent& finger) {
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  // Finger positions are fractions of the window.
  Vec2 at = toDesign(finger.x * static_cast<float>(windowW_), finger.y * static_cast<float>(windowH_));
  int id = fingerId(finger.fingerId, finger.type == SDL_FINGERDOWN);
  if (id < 0) return;
  fingerPositions_[id] = at;
  if (finger.type == SDL_FINGERDOWN) sink_->touchDown(id, at);
  if (finger.type == SDL_FINGERMOTION) sink_->touchMove(id, at);
  if (finger.type == SDL_FINGERUP) {
    sink_->touchUp(id, at);
    fingers_.erase(finger.fingerId);
    fingerPositions_.erase(id);
  }
}

bool SdlEventMapper::handleWindow(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      return false;
    case SDL_WINDOWEVENT_MINIMIZED:
      goToBackground();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      comeToForeground();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A press that loses the window never gets its release.
      if (mouseDown_) {
        mouseDown_ = false;
        sink_->touchCancel(kMouseTouchId, lastMouse_);
      }
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      setViewport(window.data1, window.data2, design_);
      break;
    default:
      break;
  }
  return true;
}

void SdlEventMapper::goToBackground() {
  if (background_) return;
  background_ = true;
  cancelAllTouches();
  sink_->enterBackground();
}

void SdlEventMapper::comeToForeground() {
  if (!background_) return;
  background_ = false;
  sink_->enterForeground();
}

void SdlEventMapper::cancelAllTouches() {
  if (mouseDown_) sink_->touchCancel(kMouseTouchId, lastMouse_);
  mouseDown_ = false;
  for (const auto& [id, at] : fingerPositions_) sink_->touchCancel(id, at);
  fingers_.clear();
  fingerPositions_.clear();
}

}  // namespace fw
