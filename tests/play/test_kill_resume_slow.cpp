// The kill soak at length: many rounds on a 20 x 20 stage, killed anywhere in the first seconds.
#include <gtest/gtest.h>

#include "kill_soak.h"

TEST(KillResumeSoak, ManyRandomKillsOnALargeBoard) {
  for (unsigned seed = 100; seed < 160; ++seed) {
    const playtest::KillRound round = playtest::runKillRound({3, 18}, seed, 60, 6.0);
    EXPECT_EQ(round.problem, "") << "seed " << seed;
  }
}
