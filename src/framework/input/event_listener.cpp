// Listener construction and claimed-touch bookkeeping.
#include "framework/input/event_listener.h"

#include <algorithm>

namespace fw {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  auto* listener = new EventListenerTouchOneByOne();
  listener->autorelease();
  return listener;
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
  auto* listener = new EventListenerTouchAllAtOnce();
  listener->autorelease();
  return listener;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
  auto* listener = new EventListenerKeyboard();
  listener->autorelease();
  return listener;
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
