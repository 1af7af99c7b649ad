// Events handed to listeners: touch events (a phase and its touches), key events, mouse events
// (the buttons other than the one that acts as a finger, and the wheel) and game-controller
// button events.
#pragma once

#include <vector>

#include "framework/core/geometry.h"

namespace fw {

class Node;
class Touch;

class Event {
 public:
  enum class Type { Touch, Keyboard, Mouse, Controller };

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
  // Back is the device back key (Escape on the desktop); KEY_BACK is the same key. The letters
  // and digits are the keys of a US layout, whatever the layout prints on them.
  enum class KeyCode {
    KEY_NONE,
    KEY_BACK,
    KEY_ESCAPE,
    KEY_MENU,
    KEY_ENTER,
    KEY_SPACE,
    KEY_TAB,
    KEY_BACKSPACE,
    KEY_LEFT_ARROW,
    KEY_RIGHT_ARROW,
    KEY_UP_ARROW,
    KEY_DOWN_ARROW,
    KEY_PAGE_UP,
    KEY_PAGE_DOWN,
    KEY_HOME,
    KEY_END,
    KEY_0,
    KEY_1,
    KEY_2,
    KEY_3,
    KEY_4,
    KEY_5,
    KEY_6,
    KEY_7,
    KEY_8,
    KEY_9,
    KEY_A,
    KEY_B,
    KEY_C,
    KEY_D,
    KEY_E,
    KEY_F,
    KEY_G,
    KEY_H,
    KEY_I,
    KEY_J,
    KEY_K,
    KEY_L,
    KEY_M,
    KEY_N,
    KEY_O,
    KEY_P,
    KEY_Q,
    KEY_R,
    KEY_S,
    KEY_T,
    KEY_U,
    KEY_V,
    KEY_W,
    KEY_X,
    KEY_Y,
    KEY_Z,
    KEY_CTRL,  // either Control key (held for shortcuts such as Ctrl+Z)
    Back = KEY_BACK
  };
  // The device back key (Escape on the desktop).
  static constexpr KeyCode Back = KeyCode::KEY_BACK;

  EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
  KeyCode getKeyCode() const { return key_; }
  bool isPressed() const { return pressed_; }

 private:
  KeyCode key_;
  bool pressed_;
};

// A mouse button other than the left one (which is touch 0) going down, moving while down, going
// up or being cancelled (the window lost it), or the wheel. Locations are design points, y up.
class EventMouse : public Event {
 public:
  enum class MouseEventType { DOWN, MOVE, UP, CANCEL, SCROLL };
  enum class Button { NONE, RIGHT, MIDDLE };

  EventMouse(MouseEventType kind, Button button, const Vec2& location, float scrollY = 0)
      : Event(Type::Mouse), kind_(kind), button_(button), location_(location), scrollY_(scrollY) {}
  MouseEventType getMouseEventType() const { return kind_; }
  Button getButton() const { return button_; }
  const Vec2& getLocation() const { return location_; }
  // Wheel notches, positive when the wheel turns away from the player (up).
  float getScrollY() const { return scrollY_; }

 private:
  MouseEventType kind_;
  Button button_;
  Vec2 location_;
  float scrollY_;
};

// A game-controller button going down or up. The directions of the left stick arrive as the
// D-pad buttons; the controller's Back button is delivered as the back key instead.
class EventController : public Event {
 public:
  enum class Button {
    A,
    B,
    X,
    Y,
    BACK,
    START,
    LEFT_SHOULDER,
    RIGHT_SHOULDER,
    DPAD_UP,
    DPAD_DOWN,
    DPAD_LEFT,
    DPAD_RIGHT,
  };
  static constexpr int kButtonCount = 12;

  EventController(int controller, Button button, bool pressed)
      : Event(Type::Controller), controller_(controller), button_(button), pressed_(pressed) {}
  // Which controller: a small number, stable while it stays plugged in.
  int getController() const { return controller_; }
  Button getButton() const { return button_; }
  bool isPressed() const { return pressed_; }

 private:
  int controller_;
  Button button_;
  bool pressed_;
};

}  // namespace fw
