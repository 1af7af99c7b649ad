// The one entry for raw input: window backends and the headless driver report touches (by id,
// in design coordinates), keys, the mouse buttons that are not a finger, the wheel and
// game-controller buttons here. Reports are queued and delivered, in the order they came, when
// the director starts the next frame.
#pragma once

#include <cstddef>

#include "framework/core/geometry.h"
#include "framework/input/event.h"

namespace fw {

class EventDispatcher;

class InputFeed {
 public:
  static void touchDown(int id, const Vec2& design);
  static void touchMove(int id, const Vec2& design);
  static void touchUp(int id, const Vec2& design);
  static void touchCancel(int id, const Vec2& design);
  // The device back key: pressed and released at once.
  static void keyBack();
  // One edge of a key. A down for a key that is already down (auto-repeat) and an up for a key
  // that is not down are dropped.
  static void keyDown(EventKeyboard::KeyCode key);
  static void keyUp(EventKeyboard::KeyCode key);
  // A mouse button other than the finger one; moves, ups and cancels of a button that is not down
  // are dropped, as is a down of a button already down.
  static void mouseDown(EventMouse::Button button, const Vec2& design);
  static void mouseMove(EventMouse::Button button, const Vec2& design);
  static void mouseUp(EventMouse::Button button, const Vec2& design);
  static void mouseCancel(EventMouse::Button button, const Vec2& design);
  static void mouseScroll(float notches, const Vec2& design);
  // A controller button edge, with the same rules as keys. The Back button is the back key (at
  // its press) and not a controller event.
  static void controllerButton(int controller, EventController::Button button, bool pressed);

  // Delivers everything queued to the dispatcher. A down for an id that is already down cancels
  // the old touch first; moves, ups and cancels of unknown ids are dropped.
  static void deliver(EventDispatcher* dispatcher);
  // Drops queued reports and ends everything that is down: touches and mouse buttons are
  // cancelled, keys and controller buttons released (listeners are told).
  static void cancelAll(EventDispatcher* dispatcher);
  // Forgets queued reports and everything that is down without telling anyone (between tests).
  static void reset();
  static std::size_t pendingCount();
  static std::size_t activeTouchCount();
  // Keys, mouse buttons and controller buttons that are down, as delivered so far.
  static std::size_t heldButtonCount();
};

}  // namespace fw
