// The one entry for raw input: window backends and the headless driver report touches (by id,
// in design coordinates) and the back key here. Reports are queued and delivered, in the order
// they came, when the director starts the next frame.
#pragma once

#include <cstddef>

#include "framework/core/geometry.h"

namespace fw {

class EventDispatcher;

class InputFeed {
 public:
  static void touchDown(int id, const Vec2& design);
  static void touchMove(int id, const Vec2& design);
  static void touchUp(int id, const Vec2& design);
  static void touchCancel(int id, const Vec2& design);
  // The device back key: pressed and released.
  static void keyBack();

  // Delivers everything queued to the dispatcher. A down for an id that is already down cancels
  // the old touch first; moves, ups and cancels of unknown ids are dropped.
  static void deliver(EventDispatcher* dispatcher);
  // Drops queued reports and cancels every touch that is down (listeners are told).
  static void cancelAll(EventDispatcher* dispatcher);
  // Forgets queued reports and touches without telling anyone (between tests).
  static void reset();
  static std::size_t pendingCount();
  static std::size_t activeTouchCount();
};

}  // namespace fw
