// A thousand quits at random moments in the first 4 s of real time and of script time, and along
// routes to every screen and popup; each of them must have been where some quit came.
#include "quit_runs.h"
#include "support/temp_dir.h"

TEST(QuitAtRandomMomentsSoak, AThousandRunsAllExitCleanlyOnEveryScreen) {
  fwtest::TempDir folder("quit-slow");
  const quit_runs::Outcome outcome = quit_runs::quitManyTimes(folder.path(), 1000, 8, 4000, 4.0, 1818);
  std::printf("quit soak: %s\n", quit_runs::describe(outcome).c_str());
  EXPECT_EQ(outcome.clean, outcome.runs) << quit_runs::describe(outcome);
  for (const char* screen : {"SplashScene", "HomeScene", "WorldScene", "StageScene", "GameScene", "ShopScene",
                             "TutorialScene", "ColorDrawBox", "ResultPopupBox", "QuestionPopupBox",
                             "SettingBox", "GameCenterBox", "ShopPopupBox", "MessagePopupBox"})
    EXPECT_GT(outcome.screens.count(screen) ? outcome.screens.at(screen) : 0, 5) << screen;
}
