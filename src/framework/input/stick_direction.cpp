// The stick's dead zone and hysteresis.
#include "framework/input/stick_direction.h"

#include <cmath>

namespace fw {
namespace {

using Direction = StickDirection::Direction;

// How far the stick leans towards `d` (negative when it leans away).
float lean(Direction d, float x, float y) {
  switch (d) {
    case Direction::Up:
      return -y;
    case Direction::Down:
      return y;
    case Direction::Left:
      return -x;
    case Direction::Right:
      return x;
    case Direction::None:
      break;
  }
  return 0;
}

}  // namespace

StickDirection::Direction StickDirection::update(float x, float y) {
  if (current_ != Direction::None && lean(current_, x, y) >= kReleaseThreshold) return current_;
  const bool horizontal = std::fabs(x) >= std::fabs(y);
  const float along = horizontal ? x : y;
  if (std::fabs(along) < kPressThreshold) {
    current_ = Direction::None;
  } else if (horizontal) {
    current_ = along > 0 ? Direction::Right : Direction::Left;
  } else {
    current_ = along > 0 ? Direction::Down : Direction::Up;
  }
  return current_;
}

}  // namespace fw
