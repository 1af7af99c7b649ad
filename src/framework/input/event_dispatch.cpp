// Delivering touch, key, mouse and controller events. Listeners are walked over a retained snapshot, so
// callbacks may add or remove listeners and nodes (a popup closing itself) while an event is delivered.
#include <algorithm>

#include "framework/input/event_dispatcher.h"

namespace fw {
namespace {

void callTouch(const std::function<void(Touch*, Event*)>& fn, Touch* touch, Event* event) {
  if (fn) fn(touch, event);
}

void callTouches(const std::function<void(const std::vector<Touch*>&, Event*)>& fn,
                 const std::vector<Touch*>& touches, Event* event) {
  if (fn) fn(touches, event);
}

}  // namespace

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
  if (!enabled_ || event->getTouches().empty()) return;
  // Keep the touches alive for the whole event: callbacks may drop the last other reference.
  std::vector<RefPtr<Touch>> keepTouches(event->getTouches().begin(), event->getTouches().end());
  std::vector<Touch*> remaining = event->getTouches();
  dispatchOneByOne(event, orderedListeners(EventListener::Type::TouchOneByOne), remaining);
  if (!remaining.empty() && !event->isStopped())
    dispatchAllAtOnce(event, orderedListeners(EventListener::Type::TouchAllAtOnce), remaining);
}

void EventDispatcher::dispatchOneByOne(EventTouch* event, const std::vector<RefPtr<EventListener>>& listeners,
                                       std::vector<Touch*>& remaining) {
  using Code = EventTouch::EventCode;
  Code code = event->getEventCode();
  for (Touch* touch : event->getTouches()) {
    for (const auto& entry : listeners) {
      auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.get());
      bool claimed = false;
      if (code == Code::BEGAN) {
        if (suspended_ || !canReceive(listener) || !listener->onTouchBegan) continue;
        event->setCurrentTarget(listener->getSceneGraphNode());
        claimed = listener->onTouchBegan(touch, event);
        if (claimed && listener->isRegistered()) listener->claim(touch);
      } else if (listener->hasClaimed(touch)) {
        claimed = true;
        bool ends = code == Code::ENDED || code == Code::CANCELLED;
        if (ends) listener->unclaim(touch);
        event->setCurrentTarget(listener->getSceneGraphNode());
        if (canReceive(listener)) {
          if (suspended_) {
            if (ends) callTouch(listener->onTouchCancelled, touch, event);
          } else if (code == Code::MOVED) {
            callTouch(listener->onTouchMoved, touch, event);
          } else {
            callTouch(code == Code::ENDED ? listener->onTouchEnded : listener->onTouchCancelled, touch,
                      event);
          }
        }
      }
      if (claimed && listener->isSwallowTouches()) {
        remaining.erase(std::remove(remaining.begin(), remaining.end(), touch), remaining.end());
        break;
      }
      if (event->isStopped()) return;
    }
  }
}

void EventDispatcher::dispatchAllAtOnce(EventTouch* event,
                                        const std::vector<RefPtr<EventListener>>& listeners,
                                        const std::vector<Touch*>& touches) {
  using Code = EventTouch::EventCode;
  Code code = event->getEventCode();
  if (suspended_ && (code == Code::BEGAN || code == Code::MOVED)) return;
  for (const auto& entry : listeners) {
    auto* listener = static_cast<EventListenerTouchAllAtOnce*>(entry.get());
    if (!canReceive(listener)) continue;
    event->setCurrentTarget(listener->getSceneGraphNode());
    switch (suspended_ ? Code::CANCELLED : code) {
      case Code::BEGAN:
        callTouches(listener->onTouchesBegan, touches, event);
        break;
      case Code::MOVED:
        callTouches(listener->onTouchesMoved, touches, event);
        break;
      case Code::ENDED:
        callTouches(listener->onTouchesEnded, touches, event);
        break;
      case Code::CANCELLED:
        callTouches(listener->onTouchesCancelled, touches, event);
        break;
    }
    if (event->isStopped()) return;
  }
}

// Presses are dropped while input is suspended; releases still come, so a listener that saw a key
// go down during the last frame of a screen also sees it come up.
void EventDispatcher::dispatchKeyboardEvent(EventKeyboard* event) {
  if (!enabled_ || (suspended_ && event->isPressed())) return;
  for (const auto& entry : orderedListeners(EventListener::Type::Keyboard)) {
    auto* listener = static_cast<EventListenerKeyboard*>(entry.get());
    if (!canReceive(listener)) continue;
    event->setCurrentTarget(listener->getSceneGraphNode());
    const auto& fn = event->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
    if (fn) fn(event->getKeyCode(), event);
    if (event->isStopped()) return;
  }
}

// As keys: downs, moves and the wheel are dropped while suspended; ups and cancels come through.
void EventDispatcher::dispatchMouseEvent(EventMouse* event) {
  using Kind = EventMouse::MouseEventType;
  const Kind kind = event->getMouseEventType();
  if (!enabled_ || (suspended_ && kind != Kind::UP && kind != Kind::CANCEL)) return;
  for (const auto& entry : orderedListeners(EventListener::Type::Mouse)) {
    auto* listener = static_cast<EventListenerMouse*>(entry.get());
    if (!canReceive(listener)) continue;
    event->setCurrentTarget(listener->getSceneGraphNode());
    const std::function<void(EventMouse*)>* fn = nullptr;
    switch (kind) {
      case Kind::DOWN:
        fn = &listener->onMouseDown;
        break;
      case Kind::MOVE:
        fn = &listener->onMouseMove;
        break;
      case Kind::UP:
        fn = &listener->onMouseUp;
        break;
      case Kind::CANCEL:
        fn = &listener->onMouseCancel;
        break;
      case Kind::SCROLL:
        fn = &listener->onMouseScroll;
        break;
    }
    if (*fn) (*fn)(event);
    if (event->isStopped()) return;
  }
}

void EventDispatcher::dispatchControllerEvent(EventController* event) {
  if (!enabled_ || (suspended_ && event->isPressed())) return;
  for (const auto& entry : orderedListeners(EventListener::Type::Controller)) {
    auto* listener = static_cast<EventListenerController*>(entry.get());
    if (!canReceive(listener)) continue;
    event->setCurrentTarget(listener->getSceneGraphNode());
    const auto& fn = event->isPressed() ? listener->onButtonPressed : listener->onButtonReleased;
    if (fn) fn(event->getController(), event->getButton(), event);
    if (event->isStopped()) return;
  }
}

}  // namespace fw
