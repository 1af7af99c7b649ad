// A short run of quits at random moments of the first seconds (the long one is the slow test).
#include "quit_runs.h"

TEST(QuitAtRandomMoments, EveryRunExitsCleanly) {
  auto root = std::filesystem::path(::testing::TempDir()) / "quiltopia_quit_e2e";
  std::filesystem::remove_all(root);
  quit_runs::Outcome outcome = quit_runs::quitManyTimes(root, 40, 4, 1500, 4.0, 18);
  std::filesystem::remove_all(root);
  EXPECT_EQ(outcome.clean, outcome.runs) << quit_runs::describe(outcome);
}
