// Cursor steps, holds and the repeat clock of the game pad.
#include "play/pad/pad_rules.h"

namespace pad {
namespace {

// Repeat times are sums of frame times; this much slack keeps a repeat due at 0.5 s from
// slipping a frame when thirty frames of 1/60 s add up to a hair under it.
constexpr double kTimeSlack = 1e-6;

}  // namespace

int stepCursor(int cell, int n, Direction direction, bool repeating) {
  if (n <= 0 || cell < 0 || cell >= n * n) return cell;
  const int row = cell / n, column = cell % n;
  int r = row, c = column;
  switch (direction) {
    case Direction::Top:
      r = row > 0 ? row - 1 : (repeating ? row : n - 1);
      break;
    case Direction::Bottom:
      r = row < n - 1 ? row + 1 : (repeating ? row : 0);
      break;
    case Direction::Left:
      c = column > 0 ? column - 1 : (repeating ? column : n - 1);
      break;
    case Direction::Right:
      c = column < n - 1 ? column + 1 : (repeating ? column : 0);
      break;
  }
  return r * n + c;
}

Step PadRules::stepFrom(int cursor, int n, bool repeating) const {
  return Step{stepCursor(cursor, n, direction_, repeating), heldMark()};
}

std::vector<Step> PadRules::pressDirection(Direction direction, int source, int cursor, int n) {
  if (directionHeld() || source == kNone) return {};
  direction_ = direction;
  directionSource_ = source;
  heldFor_ = 0;
  nextRepeat_ = kFirstRepeatDelay;
  return {stepFrom(cursor, n, false)};
}

std::vector<Step> PadRules::pressMark(MarkButton button, int source, int cursor) {
  if (button == MarkButton::None || markSource_ != kNone || source == kNone) return {};
  mark_ = button;
  markSource_ = source;
  return {Step{cursor, button}};
}

Released PadRules::release(int source) {
  Released released;
  if (source == kNone) return released;
  if (source == directionSource_) {
    releaseDirection();
    released.direction = true;
  }
  if (source == markSource_) {
    releaseMark();
    released.mark = true;
  }
  return released;
}

void PadRules::releaseDirection() {
  directionSource_ = kNone;
  heldFor_ = 0;
  nextRepeat_ = kFirstRepeatDelay;
}

void PadRules::releaseMark() {
  markSource_ = kNone;
  mark_ = MarkButton::None;
}

void PadRules::releaseAll() {
  releaseDirection();
  releaseMark();
}

std::vector<Step> PadRules::advance(double seconds, int cursor, int n) {
  std::vector<Step> steps;
  if (!directionHeld() || seconds <= 0) return steps;
  heldFor_ += seconds;
  while (heldFor_ + kTimeSlack >= nextRepeat_) {
    nextRepeat_ += kRepeatInterval;
    const Step step = stepFrom(cursor, n, true);
    if (step.cell == cursor) continue;  // at the edge: nothing moves
    steps.push_back(step);
    cursor = step.cell;
  }
  return steps;
}

}  // namespace pad
