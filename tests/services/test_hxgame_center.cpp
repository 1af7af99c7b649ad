// The game-services bridge over the local services: sign-in, leaderboards by board size,
// achievements with steps, show requests, durable state and the call record.
#include <gtest/gtest.h>

#include "framework/runtime/config.h"
#include "services/hxgame_center.h"
#include "services/local_game_services.h"
#include "services/store_sandbox.h"

using hxengine::GameServicesShowRequest;
using hxengine::hxgame_center;
using hxengine::LocalGameServices;

namespace {

// The sandbox must exist before the bridge signs in, so members are built in this order.
class FreshGameCenterTest : public ::testing::Test {
 protected:
  StoreSandbox sandbox;
  std::unique_ptr<hxgame_center> center;
  void SetUp() override { center = std::make_unique<hxgame_center>(std::make_unique<LocalGameServices>()); }
  LocalGameServices* local() { return center->local_services(); }
};

struct BoardCase {
  int cellType;
  const char* leaderboard;
};

class LeaderboardBySize : public FreshGameCenterTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(LeaderboardBySize, ReportGoesToTheBoardOfItsSize) {
  const BoardCase c = GetParam();
  center->clear_calls();
  center->report_score(1234, c.cellType);
  EXPECT_EQ(center->calls(),
            std::vector<std::string>{std::string("report_score ") + c.leaderboard + " 1234"});
  EXPECT_EQ(local()->bestScore(c.leaderboard), 1234);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LeaderboardBySize,
                         ::testing::Values(BoardCase{5, "leaderboard5x5"}, BoardCase{10, "leaderboard10x10"},
                                           BoardCase{15, "leaderboard15x15"},
                                           BoardCase{20, "leaderboard20x20"}, BoardCase{0, "leaderboard5x5"},
                                           BoardCase{12, "leaderboard5x5"},
                                           BoardCase{-20, "leaderboard5x5"}));

TEST_F(FreshGameCenterTest, CreationSignsInOnceAndIsReady) {
  EXPECT_TRUE(center->is_ready());
  EXPECT_EQ(center->calls(), std::vector<std::string>{"sign_in"});
  EXPECT_TRUE(local()->isSignedIn());
  // A later start finds the player signed in and asks nothing.
  sandbox.restart();
  hxgame_center again(std::make_unique<LocalGameServices>());
  EXPECT_TRUE(again.calls().empty());
}

TEST_F(FreshGameCenterTest, KeepsBestAndLatestScorePerBoardAcrossRestart) {
  center->report_score(300, 10);
  center->report_score(500, 10);
  center->report_score(200, 10);
  center->report_score(900, 20);
  sandbox.restart();
  LocalGameServices reread;
  EXPECT_EQ(reread.bestScore("leaderboard10x10"), 500);
  EXPECT_EQ(reread.latestScore("leaderboard10x10"), 200);
  EXPECT_EQ(reread.bestScore("leaderboard20x20"), 900);
  EXPECT_EQ(reread.bestScore("leaderboard5x5"), std::nullopt);
}

TEST_F(FreshGameCenterTest, LeaderboardIdentifiersComeFromTheConfiguration) {
  fw::Config::getInstance()->set("gamecenter.leaderboard15x15", "CgkBoard15");
  center->report_score(77, 15);
  EXPECT_EQ(local()->bestScore("CgkBoard15"), 77);
  EXPECT_EQ(local()->bestScore("leaderboard15x15"), std::nullopt);
  EXPECT_EQ(center->calls().back(), "report_score leaderboard15x15 77");
}

TEST_F(FreshGameCenterTest, ScoresOfAnyMagnitudeSurvive) {
  center->report_score(-5, 5);
  EXPECT_EQ(local()->bestScore("leaderboard5x5"), -5);
  center->report_score(9000000000LL, 5);
  EXPECT_EQ(local()->bestScore("leaderboard5x5"), 9000000000LL);
}

TEST_F(FreshGameCenterTest, DamagedStoredScoreReadsAsNoneAndIsReplaced) {
  sandbox.store()->setString("gamesvc.best.leaderboard5x5", "12x");
  sandbox.store()->setString("gamesvc.latest.leaderboard5x5", "");
  sandbox.store()->flush();
  EXPECT_EQ(local()->bestScore("leaderboard5x5"), std::nullopt);
  EXPECT_EQ(local()->latestScore("leaderboard5x5"), std::nullopt);
  center->report_score(40, 5);
  EXPECT_EQ(local()->bestScore("leaderboard5x5"), 40);
  EXPECT_EQ(local()->latestScore("leaderboard5x5"), 40);
}

TEST_F(FreshGameCenterTest, ShowLeaderboardOpensOneBoardOrTheList) {
  std::vector<GameServicesShowRequest> shown;
  local()->setShowHandler([&](const GameServicesShowRequest& r) { shown.push_back(r); });
  center->clear_calls();
  for (int size : {5, 10, 15, 20, 0, 7}) center->show_leaderboard(size);
  center->show_achievement();
  const std::vector<std::string> expected = {"show_leaderboard leaderboard5x5",
                                             "show_leaderboard leaderboard10x10",
                                             "show_leaderboard leaderboard15x15",
                                             "show_leaderboard leaderboard20x20",
                                             "show_leaderboard all",
                                             "show_leaderboard all",
                                             "show_achievement"};
  EXPECT_EQ(center->calls(), expected);
  ASSERT_EQ(shown.size(), 7u);
  EXPECT_EQ(shown[1].kind, GameServicesShowRequest::Kind::Leaderboard);
  EXPECT_EQ(shown[1].leaderboardId, "leaderboard10x10");
  EXPECT_EQ(shown[4].kind, GameServicesShowRequest::Kind::AllLeaderboards);
  EXPECT_EQ(shown[6].kind, GameServicesShowRequest::Kind::Achievements);
  EXPECT_EQ(local()->showRequests().size(), 7u);
}

TEST_F(FreshGameCenterTest, CallsThatNeedASignInRequestOneWhenSignedOut) {
  local()->signOut();
  center->clear_calls();
  center->unlock_achievement("ach_a");
  EXPECT_EQ(center->calls(), (std::vector<std::string>{"sign_in", "unlock_achievement ach_a"}));
  EXPECT_TRUE(local()->isUnlocked("ach_a"));

  for (auto call :
       {+[](hxgame_center* c) { c->report_score(10, 5); }, +[](hxgame_center* c) { c->show_leaderboard(0); },
        +[](hxgame_center* c) { c->show_achievement(); }}) {
    local()->signOut();
    center->clear_calls();
    call(center.get());
    ASSERT_FALSE(center->calls().empty());
    EXPECT_EQ(center->calls().front(), "sign_in");
  }
}

TEST_F(FreshGameCenterTest, IncrementDoesNotSignInAndIsDroppedWhileSignedOut) {
  local()->signOut();
  center->clear_calls();
  center->increment_achievement("ach_steps", 1, 0, 0);
  EXPECT_EQ(center->calls(), std::vector<std::string>{"increment_achievement ach_steps 1"});
  EXPECT_EQ(local()->achievementSteps("ach_steps"), 0);
}

TEST_F(FreshGameCenterTest, UnavailableServicesKeepThePlayerSignedOutAndDropEverything) {
  local()->signOut();
  fw::Config::getInstance()->set("gamecenter.available", "0");
  center->clear_calls();
  center->report_score(100, 5);
  center->unlock_achievement("ach_a");
  EXPECT_FALSE(local()->isSignedIn());
  EXPECT_EQ(local()->bestScore("leaderboard5x5"), std::nullopt);
  EXPECT_FALSE(local()->isUnlocked("ach_a"));
  const std::vector<std::string> expected = {"sign_in", "report_score leaderboard5x5 100", "sign_in",
                                             "unlock_achievement ach_a"};
  EXPECT_EQ(center->calls(), expected);
}

TEST_F(FreshGameCenterTest, IncrementsCountStepsAndUnlockAtTheConfiguredTotal) {
  fw::Config::getInstance()->set("gamecenter.steps.ach_world", "3");
  center->increment_achievement("ach_world", 1, 0, 0);
  center->increment_achievement("ach_world", 1, 0, 0);
  EXPECT_FALSE(local()->isUnlocked("ach_world"));
  center->increment_achievement("ach_world", 1, 0, 0);
  EXPECT_TRUE(local()->isUnlocked("ach_world"));
  EXPECT_EQ(local()->achievementSteps("ach_world"), 3);

  center->increment_achievement("ach_open", 5, 0, 0);
  center->increment_achievement("ach_open", 0, 0, 0);
  center->increment_achievement("ach_open", -4, 0, 0);
  EXPECT_EQ(local()->achievementSteps("ach_open"), 5);
  EXPECT_FALSE(local()->isUnlocked("ach_open"));
  sandbox.restart();
  EXPECT_EQ(LocalGameServices().achievementSteps("ach_open"), 5);
  EXPECT_TRUE(LocalGameServices().isUnlocked("ach_world"));
}

TEST_F(FreshGameCenterTest, MissingIdentifiersAreIgnored) {
  center->clear_calls();
  center->unlock_achievement(nullptr);
  center->increment_achievement(nullptr, 1, 0, 0);
  EXPECT_TRUE(center->calls().empty());
}

TEST(GameCenterSingleton, IsOneReadyBridgeOverLocalServices) {
  StoreSandbox sandbox;
  hxgame_center* center = hxgame_center::get_instance();
  EXPECT_EQ(center, hxgame_center::get_instance());
  EXPECT_TRUE(center->is_ready());
  EXPECT_NE(center->local_services(), nullptr);
}

}  // namespace
