// The event dispatcher: hands touch, key, mouse and controller events to the registered listeners in priority
// order. Fixed priorities below 0 come first (lowest first), then listeners attached to nodes
// (the node drawn on top first), then fixed priorities of 0 and above. Listeners of nodes that
// are not running get nothing; a node's listeners are removed when the node is destroyed.
#pragma once

#include <vector>

#include "framework/core/node.h"
#include "framework/core/ref.h"
#include "framework/input/event.h"
#include "framework/input/event_listener.h"

namespace fw {

class EventDispatcher : public NodeObserver {
 public:
  // The process-wide dispatcher the director and the input feed use.
  static EventDispatcher* getInstance();

  // The dispatcher retains the listener until it is removed. A listener registers once.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* node, bool recursive = false);
  void removeAllEventListeners();
  std::size_t listenerCount() const { return listeners_.size(); }

  // Disabled, nothing is delivered at all.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // Suspended (during a scene transition), new touches, key presses, mouse presses and controller
  // presses are dropped; touches already claimed are cancelled when they end and releases still
  // come, so nothing is left half pressed.
  void setInputSuspended(bool suspended) { suspended_ = suspended; }
  bool isInputSuspended() const { return suspended_; }

  void dispatchTouchEvent(EventTouch* event);
  void dispatchKeyboardEvent(EventKeyboard* event);
  void dispatchMouseEvent(EventMouse* event);
  void dispatchControllerEvent(EventController* event);

  void nodeDestroyed(Node* node) override;

 private:
  EventDispatcher();
  // The registered listeners of one kind that may receive events now, in the order to ask them.
  std::vector<RefPtr<EventListener>> orderedListeners(EventListener::Type type) const;
  bool canReceive(const EventListener* listener) const;
  void dispatchOneByOne(EventTouch* event, const std::vector<RefPtr<EventListener>>& listeners,
                        std::vector<Touch*>& remaining);
  void dispatchAllAtOnce(EventTouch* event, const std::vector<RefPtr<EventListener>>& listeners,
                         const std::vector<Touch*>& touches);

  std::vector<RefPtr<EventListener>> listeners_;
  unsigned long long nextOrder_ = 0;
  bool enabled_ = true;
  bool suspended_ = false;
};

}  // namespace fw
