// The game pad's rules, without drawing: a cursor on an n x n grid moved one cell at a time by
// four direction buttons, and fill and cross buttons that mark the cursor cell. Buttons are held
// by sources (a finger, a key, a controller button, each with its own id). One direction at a time:
// a second direction pressed while one is held is ignored. The first step of a press wraps round
// the grid's edge; held, the direction repeats after 0.5 s and then every 0.1 s, and repeated
// steps stop at the edge. A fill or cross button pressed marks the cursor cell; while one is held,
// every cell the cursor reaches is marked too. One of the two at a time.
//
// The rules only say which cells the cursor visits and which of them to mark; what a mark does
// (a fill, a cross, a wrong fill and its penalty) is the play screen's business.
#pragma once

#include <vector>

namespace pad {

enum class Direction { Top = 0, Bottom = 1, Left = 2, Right = 3 };
enum class MarkButton { None, Fill, Cross };

inline constexpr double kFirstRepeatDelay = 0.5;
inline constexpr double kRepeatInterval = 0.1;

// The cell one step from `cell` on an n x n grid (cell index = row x n + column). A first step
// wraps at the edge (top of row 0 to the same column of the last row, left of column 0 to the end
// of the same row, and so on); a repeated step stays at the edge.
int stepCursor(int cell, int n, Direction direction, bool repeating);

// One cursor step: where the cursor went and whether that cell is to be marked with the held
// mark button. A repeated step at the edge does not move and is not reported: marking the same
// cell again every 0.1 s would switch a cross on and off for as long as the buttons are held.
struct Step {
  int cell = -1;
  MarkButton mark = MarkButton::None;
  bool operator==(const Step&) const = default;
};

// What a release let go of.
struct Released {
  bool direction = false;
  bool mark = false;
};

class PadRules {
 public:
  // A direction pressed by `source` with the cursor at `cursor` on an n x n grid: the first step
  // (wrapping), or nothing when another direction is already held.
  std::vector<Step> pressDirection(Direction direction, int source, int cursor, int n);
  // Fill or cross pressed by `source`: the cursor cell to mark, or nothing while either is held.
  std::vector<Step> pressMark(MarkButton button, int source, int cursor);
  // `source` lifted: releases whatever it held (a direction, a mark button, or nothing).
  Released release(int source);
  void releaseDirection();
  void releaseMark();
  void releaseAll();
  // Time passing with the cursor at `cursor`: the repeated steps that fell due, in order.
  std::vector<Step> advance(double seconds, int cursor, int n);

  bool directionHeld() const { return directionSource_ != kNone; }
  Direction heldDirection() const { return direction_; }
  // True from the first step of a press until its release: every later step is a repeat.
  bool repeating() const { return directionHeld(); }
  int directionSource() const { return directionSource_; }
  MarkButton heldMark() const { return markSource_ != kNone ? mark_ : MarkButton::None; }
  int markSource() const { return markSource_; }
  // Seconds until the next repeat while a direction is held.
  double timeToNextRepeat() const { return nextRepeat_ - heldFor_; }

  // A source id that is no one's.
  static constexpr int kNone = -1000000;

 private:
  Step stepFrom(int cursor, int n, bool repeating) const;

  Direction direction_ = Direction::Top;
  int directionSource_ = kNone;
  double heldFor_ = 0;
  double nextRepeat_ = kFirstRepeatDelay;
  MarkButton mark_ = MarkButton::None;
  int markSource_ = kNone;
};

}  // namespace pad
