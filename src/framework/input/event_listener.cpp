// Listener construction and claimed-touch bookkeeping.
#include "framework/input/event_listener.h"

#include <algorithm>

namespace fw {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  return createAutoreleased<EventListenerTouchOneByOne>();
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
  return std::any_of(claimed_.begin(), claimed_.end(),
                     [&](const RefPtr<Touch>& t) { return t.get() == touch; });
}

void EventListenerTouchOneByOne::unclaim(const Touch* touch) {
  claimed_.erase(std::remove_if(claimed_.begin(), claimed_.end(),
                                [&](const RefPtr<Touch>& t) { return t.get() == touch; }),
                 claimed_.end());
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
  return createAutoreleased<EventListenerTouchAllAtOnce>();
}

EventListenerKeyboard* EventListenerKeyboard::create() {
  return createAutoreleased<EventListenerKeyboard>();
}

EventListenerMouse* EventListenerMouse::create() {
  auto* listener = new EventListenerMouse();
  listener->autorelease();
  return listener;
}

EventListenerController* EventListenerController::create() {
  auto* listener = new EventListenerController();
  listener->autorelease();
  return listener;
}

}  // namespace fw
