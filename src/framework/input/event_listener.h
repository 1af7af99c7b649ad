// Event listeners. A listener is registered with the event dispatcher either with a node
// (scene-graph priority: the node drawn on top is asked first) or with a fixed priority.
#pragma once

#include <functional>
#include <vector>

#include "framework/core/ref.h"
#include "framework/input/event.h"
#include "framework/input/touch.h"

namespace fw {

class Node;

class EventListener : public Ref {
 public:
  enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard, Mouse, Controller };

  Type getType() const { return type_; }
  // A disabled listener gets no events (touches it already claimed still end quietly).
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // With this set, the listener is asked before the listeners of its node's descendants rather
  // than after them. A scroll view sets it to see drags that begin on its content.
  void setAskedBeforeDescendants(bool before) { beforeDescendants_ = before; }
  bool isAskedBeforeDescendants() const { return beforeDescendants_; }

  // Dispatcher bookkeeping.
  Node* getSceneGraphNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }
  bool isRegistered() const { return registered_; }

 protected:
  explicit EventListener(Type type) : type_(type) {}

 private:
  friend class EventDispatcher;
  Type type_;
  bool enabled_ = true;
  bool beforeDescendants_ = false;
  bool registered_ = false;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
  unsigned long long order_ = 0;
};

// One touch at a time: onTouchBegan returns true to claim the touch; the claimer alone gets its
// moves, end or cancel. A swallowing claimer keeps the touch from every later listener.
class EventListenerTouchOneByOne : public EventListener {
  friend struct fw::CreateAccess;

 public:
  static EventListenerTouchOneByOne* create();

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }
  bool hasClaimed(const Touch* touch) const;

 private:
  friend class EventDispatcher;
  EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
  void claim(Touch* touch) { claimed_.emplace_back(touch); }
  void unclaim(const Touch* touch);
  bool swallow_ = false;
  std::vector<RefPtr<Touch>> claimed_;
};

// Every touch that no one-by-one listener swallowed, as a set.
class EventListenerTouchAllAtOnce : public EventListener {
  friend struct fw::CreateAccess;

 public:
  static EventListenerTouchAllAtOnce* create();

  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

 private:
  EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}
};

class EventListenerKeyboard : public EventListener {
  friend struct fw::CreateAccess;

 public:
  static EventListenerKeyboard* create();

  std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
  std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

 private:
  EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

// The mouse buttons that are not a finger (the right and middle ones) and the wheel. Every
// running listener is told, in priority order, until one stops the event; a button's up or cancel
// comes even when its down was not seen here.
class EventListenerMouse : public EventListener {
 public:
  static EventListenerMouse* create();

  std::function<void(EventMouse*)> onMouseDown;
  std::function<void(EventMouse*)> onMouseMove;
  std::function<void(EventMouse*)> onMouseUp;
  std::function<void(EventMouse*)> onMouseCancel;
  std::function<void(EventMouse*)> onMouseScroll;

 private:
  EventListenerMouse() : EventListener(Type::Mouse) {}
};

// Game-controller buttons, delivered like keys.
class EventListenerController : public EventListener {
 public:
  static EventListenerController* create();

  std::function<void(int controller, EventController::Button, Event*)> onButtonPressed;
  std::function<void(int controller, EventController::Button, Event*)> onButtonReleased;

 private:
  EventListenerController() : EventListener(Type::Controller) {}
};

}  // namespace fw
