// A thousand quits at random moments in the first 4 s of real time and of script time.
#include "quit_runs.h"
#include "support/temp_dir.h"

TEST(QuitAtRandomMomentsSoak, AThousandRunsAllExitCleanly) {
  fwtest::TempDir folder("quit-slow");
  const std::filesystem::path root = folder.path();
  quit_runs::Outcome outcome = quit_runs::quitManyTimes(root, 1000, 8, 4000, 4.0, 1818);
  std::printf("quit soak: %s\n", quit_runs::describe(outcome).c_str());
  EXPECT_EQ(outcome.clean, outcome.runs) << quit_runs::describe(outcome);
}
