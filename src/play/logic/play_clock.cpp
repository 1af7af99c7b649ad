// Clock arithmetic of a play.
#include "play/logic/play_clock.h"

#include <cstdio>

namespace play {
namespace {

int clampSeconds(int seconds) {
  return seconds < 0 ? 0 : (seconds > kPlaySeconds ? kPlaySeconds : seconds);
}

ClockChange changeTo(int remaining) {
  ClockChange change;
  change.remaining = clampSeconds(remaining);
  change.elapsed = kPlaySeconds - change.remaining;
  return change;
}

}  // namespace

ClockChange tickClock(int remaining, bool tutorial) {
  ClockChange change = changeTo(remaining - 1);
  if (change.remaining < 1) {
    change.stopClock = true;
    change.timedOut = !tutorial;
  }
  return change;
}

ClockChange applyPenaltyMinutes(int remaining, int minutes, bool tutorial) {
  const int after = remaining - 60 * minutes;
  ClockChange change = changeTo(after);
  if (after < 0) {
    change.stopClock = true;
    change.timedOut = !tutorial;
  }
  return change;
}

int addBonusMinutes(int remaining, int minutes) {
  return clampSeconds(remaining + 60 * minutes);
}

int elapsedSeconds(int remaining) {
  return kPlaySeconds - clampSeconds(remaining);
}

int resumedRemaining(int elapsed) {
  return kPlaySeconds - clampSeconds(elapsed);
}

std::string clockText(int remaining) {
  const int seconds = clampSeconds(remaining);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

}  // namespace play
