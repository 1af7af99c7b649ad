// Mapping SDL events to touches, keys, mouse events, controllers and background/foreground.
#include "framework/render/sdl_event_mapper.h"

#include "framework/core/design_size.h"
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

void FrameworkInputSink::keyDown(EventKeyboard::KeyCode key) {
  InputFeed::keyDown(key);
}
void FrameworkInputSink::keyUp(EventKeyboard::KeyCode key) {
  InputFeed::keyUp(key);
}
void FrameworkInputSink::mouseDown(EventMouse::Button button, const Vec2& design) {
  InputFeed::mouseDown(button, design);
}
void FrameworkInputSink::mouseMove(EventMouse::Button button, const Vec2& design) {
  InputFeed::mouseMove(button, design);
}
void FrameworkInputSink::mouseUp(EventMouse::Button button, const Vec2& design) {
  InputFeed::mouseUp(button, design);
}
void FrameworkInputSink::mouseCancel(EventMouse::Button button, const Vec2& design) {
  InputFeed::mouseCancel(button, design);
}
void FrameworkInputSink::mouseScroll(float notches, const Vec2& design) {
  InputFeed::mouseScroll(notches, design);
}
void FrameworkInputSink::controllerButton(int controller, EventController::Button button, bool pressed) {
  InputFeed::controllerButton(controller, button, pressed);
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
  // The same uniform fit the picture is drawn with, so a click lands on what it shows.
  const Size window(static_cast<float>(windowW_), static_cast<float>(windowH_));
  return fitDesign(design_, window).toDesign(Vec2(windowX, windowY));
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
    case SDL_MOUSEWHEEL:
      handleWheel(event.wheel);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(event.key);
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
      controllers_.handle(event);
      return true;
  }
}

void SdlEventMapper::handleKey(const SDL_KeyboardEvent& key) {
  // The game repeats held keys itself, at its own pace.
  if (key.repeat) return;
  const EventKeyboard::KeyCode code = keyCodeForScancode(key.keysym.scancode);
  if (code == EventKeyboard::KeyCode::KEY_NONE) return;
  const bool pressed = key.type == SDL_KEYDOWN;
  // The back key acts once, at its press, as the device's back key does.
  if (code == EventKeyboard::Back) {
    if (pressed) sink_->keyBack();
    return;
  }
  if (pressed ? !keysDown_.insert(code).second : keysDown_.erase(code) == 0) return;
  pressed ? sink_->keyDown(code) : sink_->keyUp(code);
}

void SdlEventMapper::handleWheel(const SDL_MouseWheelEvent& wheel) {
  if (wheel.which == SDL_TOUCH_MOUSEID || wheel.y == 0) return;
  const int notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
  lastMouse_ = toDesign(static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY));
  sink_->mouseScroll(static_cast<float>(notches), lastMouse_);
}

void SdlEventMapper::handleMouseButton(const SDL_MouseButtonEvent& button) {
  if (button.which == SDL_TOUCH_MOUSEID) return;
  Vec2 at = toDesign(static_cast<float>(button.x), static_cast<float>(button.y));
  lastMouse_ = at;
  const bool pressed = button.type == SDL_MOUSEBUTTONDOWN;
  if (button.button != SDL_BUTTON_LEFT) {
    const EventMouse::Button other = button.button == SDL_BUTTON_RIGHT    ? EventMouse::Button::RIGHT
                                     : button.button == SDL_BUTTON_MIDDLE ? EventMouse::Button::MIDDLE
                                                                          : EventMouse::Button::NONE;
    if (other == EventMouse::Button::NONE) return;
    if (pressed ? !otherButtons_.insert(other).second : otherButtons_.erase(other) == 0) return;
    pressed ? sink_->mouseDown(other, at) : sink_->mouseUp(other, at);
    return;
  }
  if (pressed && !mouseDown_) {
    mouseDown_ = true;
    sink_->touchDown(kMouseTouchId, at);
  } else if (!pressed && mouseDown_) {
    mouseDown_ = false;
    sink_->touchUp(kMouseTouchId, at);
  }
}

void SdlEventMapper::handleMouseMotion(const SDL_MouseMotionEvent& motion) {
  if (motion.which == SDL_TOUCH_MOUSEID) return;
  lastMouse_ = toDesign(static_cast<float>(motion.x), static_cast<float>(motion.y));
  if (mouseDown_) sink_->touchMove(kMouseTouchId, lastMouse_);
  for (EventMouse::Button other : otherButtons_) sink_->mouseMove(other, lastMouse_);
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
#ifdef __EMSCRIPTEN__
    case SDL_WINDOWEVENT_HIDDEN:  // the page's tab went to the background
#endif
      goToBackground();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      comeToForeground();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A press that loses the window never gets its release.
      releaseEverything();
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
  releaseEverything();
  sink_->enterBackground();
}

void SdlEventMapper::comeToForeground() {
  if (!background_) return;
  background_ = false;
  sink_->enterForeground();
}

void SdlEventMapper::releaseEverything() {
  if (mouseDown_) sink_->touchCancel(kMouseTouchId, lastMouse_);
  mouseDown_ = false;
  for (const auto& [id, at] : fingerPositions_) sink_->touchCancel(id, at);
  fingers_.clear();
  fingerPositions_.clear();
  for (EventMouse::Button other : otherButtons_) sink_->mouseCancel(other, lastMouse_);
  otherButtons_.clear();
  for (EventKeyboard::KeyCode key : keysDown_) sink_->keyUp(key);
  keysDown_.clear();
  controllers_.releaseAll();
}

}  // namespace fw
