// The play clock: 30 minutes counted down once a second, penalties and bonus minutes, and the
// elapsed seconds the play record keeps. The remaining time never shows or records below zero.
#pragma once

#include <string>

namespace play {

inline constexpr int kPlaySeconds = 1800;

struct ClockChange {
  int remaining = 0;       // seconds left, 0 to 1800
  int elapsed = 0;         // 1800 - remaining: what the play record keeps
  bool timedOut = false;   // the play ends as a time-out
  bool stopClock = false;  // the clock stops (a time-out, or the tutorial reaching zero)
};

// One tick of the clock. The tutorial play never times out: its clock stops at zero.
ClockChange tickClock(int remaining, bool tutorial);
// A wrong fill's minutes. Below zero the clock stands at zero and the play ends at once (the
// tutorial only stops its clock); exactly zero waits for the next tick.
ClockChange applyPenaltyMinutes(int remaining, int minutes, bool tutorial);
// A time item's minutes, never above 30 minutes.
int addBonusMinutes(int remaining, int minutes);
// Seconds used, 0 to 1800.
int elapsedSeconds(int remaining);
// Seconds left for a play resumed after `elapsed` seconds (damaged values count as the nearest
// end of the range).
int resumedRemaining(int elapsed);
// "MM:SS" of the seconds left, from 00:00 up.
std::string clockText(int remaining);

}  // namespace play
