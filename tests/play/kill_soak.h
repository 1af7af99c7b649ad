// The kill soak: a play of random strokes in a child process killed with SIGKILL at a random
// moment, then a second process that resumes the stage. What the resumed board and clock show
// must be a state the first process had saved: the last one it reported, or the one it was
// saving when it died. So every stroke that had ended is on the board, whole, and the clock
// stands where it was saved.
#pragma once

#include <string>
#include <vector>

namespace playtest {

struct SoakStage {
  unsigned world;
  unsigned stage;
};

struct KillRound {
  std::string problem;  // empty when the round passed
  int statesSeen = 0;   // saved states the child had reported before the kill
};

// One round with its own data folder. `seed` picks the strokes and the moment of the kill.
KillRound runKillRound(const SoakStage& stage, unsigned seed, int strokes, double maxKillSeconds);

}  // namespace playtest
