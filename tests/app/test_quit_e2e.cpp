// A short run of quits at random moments of the first seconds (the long one is the slow test).
#include "quit_runs.h"
#include "support/temp_dir.h"

TEST(QuitAtRandomMoments, EveryRunExitsCleanly) {
  fwtest::TempDir folder("quit-e2e");
  const std::filesystem::path root = folder.path();
  quit_runs::Outcome outcome = quit_runs::quitManyTimes(root, 40, 4, 1500, 4.0, 18);
  EXPECT_EQ(outcome.clean, outcome.runs) << quit_runs::describe(outcome);
}
