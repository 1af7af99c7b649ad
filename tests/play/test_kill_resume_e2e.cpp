// A play killed with SIGKILL at random moments resumes with every stroke that had ended and the
// clock where it was saved (a few rounds; the long soak carries the slow label).
#include <gtest/gtest.h>

#include "kill_soak.h"

TEST(KillResume, RandomKillsResumeWhatWasSaved) {
  int seen = 0;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    const playtest::KillRound round = playtest::runKillRound({1, 14}, seed, 30, 2.0);
    EXPECT_EQ(round.problem, "") << "seed " << seed;
    seen += round.statesSeen;
  }
  // The kills came while the play was saving, not all before its first save.
  EXPECT_GT(seen, 4);
}
