// Events handed to listeners: touch events (a phase and its touches) and key events.
#pragma once

#include <vector>

namespace fw {

class Node;
class Touch;

class Event {
 public:
  enum class Type { Touch, Keyboard };

  explicit Event(Type type) : type_(type) {}
  virtual ~Event() = default;
  Type getType() const { return type_; }
  // Listeners after the current one do not get this event.
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }
  // The node of the listener being called (null for fixed-priority listeners).
  Node* getCurrentTarget() const { return currentTarget_; }
  void setCurrentTarget(Node* node) { currentTarget_ = node; }

 private:
  Type type_;
  bool stopped_ = false;
  Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
 public:
  enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

  EventTouch(EventCode code, std::vector<Touch*> touches)
      : Event(Type::Touch), code_(code), touches_(std::move(touches)) {}
  EventCode getEventCode() const { return code_; }
  const std::vector<Touch*>& getTouches() const { return touches_; }

 private:
  EventCode code_;
  std::vector<Touch*> touches_;
};

class EventKeyboard : public Event {
 public:
  // Back is the device back key (Escape on the desktop); KEY_BACK is the same key.
  enum class KeyCode { KEY_NONE, KEY_BACK, KEY_ESCAPE, KEY_MENU, KEY_ENTER, KEY_SPACE, Back = KEY_BACK };
  // The device back key (Escape on the desktop).
  static constexpr KeyCode Back = KeyCode::KEY_BACK;

  EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
  KeyCode getKeyCode() const { return key_; }
  bool isPressed() const { return pressed_; }

 private:
  KeyCode key_;
  bool pressed_;
};

}  // namespace fw
