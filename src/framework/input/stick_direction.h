// StickDirection: an analog stick read as four direction buttons. A direction goes down when the
// stick leans past the press threshold along one axis, the axis it leans along most; it stays down
// while the stick stays past the lower release threshold on that side, so a stick resting near
// the threshold does not chatter. Only one direction is down at a time.
#pragma once

namespace fw {

class StickDirection {
 public:
  enum class Direction { None, Up, Down, Left, Right };

  // Fractions of full deflection.
  static constexpr float kPressThreshold = 0.5f;
  static constexpr float kReleaseThreshold = 0.3f;

  // x and y from -1 to 1, x to the right and y downwards (as SDL reports the stick). Returns the
  // direction that is down afterwards.
  Direction update(float x, float y);
  Direction current() const { return current_; }
  void reset() { current_ = Direction::None; }

 private:
  Direction current_ = Direction::None;
};

}  // namespace fw
