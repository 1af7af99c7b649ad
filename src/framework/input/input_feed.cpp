// The input queue and what is down: touches, keys, mouse buttons, controller buttons.
#include "framework/input/input_feed.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "framework/input/event_dispatcher.h"
#include "framework/input/touch.h"

namespace fw {
namespace {

enum class Kind {
  Down,
  Move,
  Up,
  Cancel,
  Back,
  KeyDown,
  KeyUp,
  MouseDown,
  MouseMove,
  MouseUp,
  MouseCancel,
  MouseScroll,
  ButtonDown,
  ButtonUp
};

struct Report {
  Kind kind;
  int id = 0;  // touch id, key code, mouse button or controller
  Vec2 location;
  int button = 0;    // controller button
  float amount = 0;  // wheel notches
};

using ControllerButton = std::pair<int, EventController::Button>;

struct FeedState {
  std::vector<Report> queue;
  std::map<int, RefPtr<Touch>> down;
  std::set<EventKeyboard::KeyCode> keys;
  std::map<EventMouse::Button, Vec2> mouseButtons;
  std::set<ControllerButton> controllerButtons;
};

FeedState& state() {
  static FeedState* s = new FeedState();  // never destroyed; touches may outlive static teardown
  return *s;
}

void dispatchTouch(EventDispatcher* dispatcher, EventTouch::EventCode code, Touch* touch) {
  EventTouch event(code, {touch});
  dispatcher->dispatchTouchEvent(&event);
}

void endTouch(EventDispatcher* dispatcher, int id, EventTouch::EventCode code, const Vec2* location) {
  auto it = state().down.find(id);
  if (it == state().down.end()) return;
  RefPtr<Touch> touch = it->second;
  state().down.erase(it);
  if (location) touch->moveTo(*location);
  dispatchTouch(dispatcher, code, touch);
}

void deliverTouch(EventDispatcher* dispatcher, const Report& r) {
  using Code = EventTouch::EventCode;
  switch (r.kind) {
    case Kind::Down: {
      endTouch(dispatcher, r.id, Code::CANCELLED, nullptr);
      RefPtr<Touch> touch(new Touch(r.id, r.location));
      touch->release();  // the handle holds the only reference
      state().down[r.id] = touch;
      dispatchTouch(dispatcher, Code::BEGAN, touch);
      break;
    }
    case Kind::Move: {
      auto it = state().down.find(r.id);
      if (it == state().down.end()) break;
      RefPtr<Touch> touch = it->second;
      touch->moveTo(r.location);
      dispatchTouch(dispatcher, Code::MOVED, touch);
      break;
    }
    case Kind::Up:
      endTouch(dispatcher, r.id, Code::ENDED, &r.location);
      break;
    default:
      endTouch(dispatcher, r.id, Code::CANCELLED, &r.location);
      break;
  }
}

void dispatchKey(EventDispatcher* dispatcher, EventKeyboard::KeyCode key, bool pressed) {
  EventKeyboard event(key, pressed);
  dispatcher->dispatchKeyboardEvent(&event);
}

void deliverBack(EventDispatcher* dispatcher) {
  // Both edges or neither: a release alone would act on a screen that never saw the press.
  if (dispatcher->isInputSuspended()) return;
  dispatchKey(dispatcher, EventKeyboard::KeyCode::KEY_BACK, true);
  dispatchKey(dispatcher, EventKeyboard::KeyCode::KEY_BACK, false);
}

void deliverKey(EventDispatcher* dispatcher, const Report& r) {
  const auto key = static_cast<EventKeyboard::KeyCode>(r.id);
  const bool pressed = r.kind == Kind::KeyDown;
  if (pressed ? !state().keys.insert(key).second : state().keys.erase(key) == 0) return;
  dispatchKey(dispatcher, key, pressed);
}

void dispatchMouse(EventDispatcher* dispatcher, EventMouse::MouseEventType type, EventMouse::Button button,
                   const Vec2& at, float notches = 0) {
  EventMouse event(type, button, at, notches);
  dispatcher->dispatchMouseEvent(&event);
}

void deliverMouse(EventDispatcher* dispatcher, const Report& r) {
  using Type = EventMouse::MouseEventType;
  const auto button = static_cast<EventMouse::Button>(r.id);
  auto& held = state().mouseButtons;
  switch (r.kind) {
    case Kind::MouseDown:
      if (!held.emplace(button, r.location).second) return;
      dispatchMouse(dispatcher, Type::DOWN, button, r.location);
      break;
    case Kind::MouseMove:
      if (!held.count(button)) return;
      held[button] = r.location;
      dispatchMouse(dispatcher, Type::MOVE, button, r.location);
      break;
    case Kind::MouseScroll:
      dispatchMouse(dispatcher, Type::SCROLL, EventMouse::Button::NONE, r.location, r.amount);
      break;
    default:
      if (held.erase(button) == 0) return;
      dispatchMouse(dispatcher, r.kind == Kind::MouseUp ? Type::UP : Type::CANCEL, button, r.location);
      break;
  }
}

void deliverControllerButton(EventDispatcher* dispatcher, const Report& r) {
  const auto button = static_cast<EventController::Button>(r.button);
  const bool pressed = r.kind == Kind::ButtonDown;
  if (button == EventController::Button::BACK) {
    if (pressed) deliverBack(dispatcher);
    return;
  }
  const ControllerButton key{r.id, button};
  auto& held = state().controllerButtons;
  if (pressed ? !held.insert(key).second : held.erase(key) == 0) return;
  EventController event(r.id, button, pressed);
  dispatcher->dispatchControllerEvent(&event);
}

void deliverReport(EventDispatcher* dispatcher, const Report& r) {
  switch (r.kind) {
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
    case Kind::Cancel:
      deliverTouch(dispatcher, r);
      break;
    case Kind::Back:
      deliverBack(dispatcher);
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
      deliverKey(dispatcher, r);
      break;
    case Kind::ButtonDown:
    case Kind::ButtonUp:
      deliverControllerButton(dispatcher, r);
      break;
    default:
      deliverMouse(dispatcher, r);
      break;
  }
}

void enqueue(Report report) {
  state().queue.push_back(report);
}

}  // namespace

void InputFeed::touchDown(int id, const Vec2& design) {
  enqueue({Kind::Down, id, design});
}
void InputFeed::touchMove(int id, const Vec2& design) {
  enqueue({Kind::Move, id, design});
}
void InputFeed::touchUp(int id, const Vec2& design) {
  enqueue({Kind::Up, id, design});
}
void InputFeed::touchCancel(int id, const Vec2& design) {
  enqueue({Kind::Cancel, id, design});
}
void InputFeed::keyBack() {
  enqueue({Kind::Back, 0, Vec2()});
}
void InputFeed::keyDown(EventKeyboard::KeyCode key) {
  enqueue({Kind::KeyDown, static_cast<int>(key), Vec2()});
}
void InputFeed::keyUp(EventKeyboard::KeyCode key) {
  enqueue({Kind::KeyUp, static_cast<int>(key), Vec2()});
}
void InputFeed::mouseDown(EventMouse::Button button, const Vec2& design) {
  enqueue({Kind::MouseDown, static_cast<int>(button), design});
}
void InputFeed::mouseMove(EventMouse::Button button, const Vec2& design) {
  enqueue({Kind::MouseMove, static_cast<int>(button), design});
}
void InputFeed::mouseUp(EventMouse::Button button, const Vec2& design) {
  enqueue({Kind::MouseUp, static_cast<int>(button), design});
}
void InputFeed::mouseCancel(EventMouse::Button button, const Vec2& design) {
  enqueue({Kind::MouseCancel, static_cast<int>(button), design});
}
void InputFeed::mouseScroll(float notches, const Vec2& design) {
  enqueue({Kind::MouseScroll, 0, design, 0, notches});
}
void InputFeed::controllerButton(int controller, EventController::Button button, bool pressed) {
  enqueue({pressed ? Kind::ButtonDown : Kind::ButtonUp, controller, Vec2(), static_cast<int>(button)});
}

void InputFeed::deliver(EventDispatcher* dispatcher) {
  // Reports made by callbacks during delivery wait for the next frame.
  std::vector<Report> reports;
  reports.swap(state().queue);
  for (const Report& r : reports) deliverReport(dispatcher, r);
}

void InputFeed::cancelAll(EventDispatcher* dispatcher) {
  FeedState& s = state();
  s.queue.clear();
  std::vector<int> ids;
  for (const auto& [id, touch] : s.down) ids.push_back(id);
  for (int id : ids) endTouch(dispatcher, id, EventTouch::EventCode::CANCELLED, nullptr);
  const auto keys = std::exchange(s.keys, {});
  for (EventKeyboard::KeyCode key : keys) dispatchKey(dispatcher, key, false);
  const auto buttons = std::exchange(s.mouseButtons, {});
  for (const auto& [button, at] : buttons)
    dispatchMouse(dispatcher, EventMouse::MouseEventType::CANCEL, button, at);
  const auto pressed = std::exchange(s.controllerButtons, {});
  for (const auto& [controller, button] : pressed) {
    EventController event(controller, button, false);
    dispatcher->dispatchControllerEvent(&event);
  }
}

void InputFeed::reset() {
  FeedState& s = state();
  s.queue.clear();
  s.down.clear();
  s.keys.clear();
  s.mouseButtons.clear();
  s.controllerButtons.clear();
}

std::size_t InputFeed::pendingCount() {
  return state().queue.size();
}

std::size_t InputFeed::activeTouchCount() {
  return state().down.size();
}

std::size_t InputFeed::heldButtonCount() {
  const FeedState& s = state();
  return s.keys.size() + s.mouseButtons.size() + s.controllerButtons.size();
}

}  // namespace fw
