// Scoring a cleared play at and around every limit of every size, submitting it into the stage
// record with its bests and counters, the achievements in their order, the painting bonus and
// the clear queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "records/records_fixture.h"
#include "records/scoring.h"
#include "records/user_data.h"

namespace {

using records::computePlayResult;

// One row of the scoring table. The first four fields go into computePlayResult. Just rank and
// bonus are stored as expectations, because the test derives gold from the rank and the score from
// the time, side and bonus.
struct ScoreCase {
  int side, seconds, wrong, randomItems;
  int rank, bonus;
};

// Names the inputs in a failure message, since rows differ by a single second or a single wrong
// fill.
std::string describe(const ScoreCase& c) {
  return "side " + std::to_string(c.side) + " t " + std::to_string(c.seconds) + " w " +
         std::to_string(c.wrong) + " u " + std::to_string(c.randomItems);
}

// Every size at and around each limit, with and without wrong fills and random items.
std::vector<ScoreCase> limitCases() {
  std::vector<ScoreCase> cases;
  struct Limits {
    int side, fast, normal, slow;
  };
  // Sizes 5 and 10 share their limits and differ in the multiplier.
  for (Limits l :
       {Limits{5, 300, 720, 1200}, {10, 300, 720, 1200}, {15, 420, 900, 1320}, {20, 600, 1080, 1560}}) {
    const int s = l.side;
    // The limits are not all of one kind. Fast and normal are exclusive: on side 15, 419 s gives
    // rank 4 and 420 s rank 3. Slow is inclusive: 1320 s is still rank 2 and 1321 s is rank 1. One
    // wrong fill or one random item is enough to lose rank 4, while rank 3 allows 3 wrong fills
    // and drops to 2 at the fourth.
    cases.insert(cases.end(), {
                                  {s, 0, 0, 0, 4, 400},
                                  {s, l.fast - 1, 0, 0, 4, 400},
                                  {s, l.fast, 0, 0, 3, 200},
                                  {s, l.fast - 1, 1, 0, 3, 200},
                                  {s, l.fast - 1, 0, 1, 3, 200},
                                  {s, l.normal - 1, 3, 0, 3, 200},
                                  {s, l.normal - 1, 4, 0, 2, 50},
                                  {s, 0, 4, 0, 2, 50},
                                  {s, l.normal, 0, 0, 2, 50},
                                  {s, l.slow, 0, 0, 2, 50},
                                  {s, l.slow + 1, 0, 0, 1, 5},
                                  {s, l.slow + 1, 4, 3, 1, 5},
                                  {s, 1800, 0, 0, 1, 5},
                              });
  }
  // Any other size: multiplier 1 and limits 0.
  cases.insert(cases.end(), {{0, 0, 0, 0, 2, 50}, {0, 1, 0, 0, 1, 5}, {12, 100, 0, 0, 1, 5}});
  // With limits of 0, a time of 0 is not below the fast or normal limit but does not exceed the
  // slow one, so it gets rank 2. From 1 s on the rank is 1.
  return cases;
}

// Restates the multipliers independently of the scoring code, so that a changed multiplier there
// fails the table. Sides outside 10, 15 and 20 give 1, which covers 5 as well as the unknown sizes
// 0 and 12.
int multiplier(int side) {
  return side == 10 ? 2 : side == 15 ? 3 : side == 20 ? 4 : 1;
}

class ScoringTable : public ::testing::TestWithParam<ScoreCase> {};

// Runs each row twice, as a first clear and as a repeat. The repeat changes the gold but must
// leave the score alone.
TEST_P(ScoringTable, RankBonusGoldAndScore) {
  const ScoreCase c = GetParam();
  const records::PlayResult r = computePlayResult(c.side, c.seconds, c.wrong, c.randomItems, false);
  EXPECT_EQ(r.rank, c.rank) << describe(c);
  EXPECT_EQ(r.bonus, c.bonus) << describe(c);
  EXPECT_EQ(r.gold, c.rank == 4 ? 350 : c.rank == 3 ? 200 : c.rank == 2 ? 100 : 50) << describe(c);
  // Seconds left of 1800, times the multiplier, plus the bonus. Side 20 at 599 s gives 1201 * 4 +
  // 400 = 5204, and at 1800 s nothing but the bonus of 5 is left.
  EXPECT_EQ(r.score, (1800 - c.seconds) * multiplier(c.side) + c.bonus) << describe(c);
  const records::PlayResult again = computePlayResult(c.side, c.seconds, c.wrong, c.randomItems, true);
  // A repeat pays a flat amount whatever the rank: nothing on side 5 and 10 on the other sides,
  // unknown sizes included.
  EXPECT_EQ(again.gold, c.side == 5 ? 0 : 10) << describe(c);
  EXPECT_EQ(again.score, r.score);
}

// Four sizes with 13 rows each and the 3 rows of unknown sizes make 55 cases.
INSTANTIATE_TEST_SUITE_P(Limits, ScoringTable, ::testing::ValuesIn(limitCases()));

// Written out as 1550 + 400 = 1950 and 1400 * 3 + 400 = 4600, these pin the formula without the
// helper multiplier().
TEST(Scoring, ExamplesOfTheRules) {
  EXPECT_EQ(computePlayResult(5, 250, 0, 0, false).score, (1800 - 250) * 1 + 400);
  EXPECT_EQ(computePlayResult(15, 400, 0, 0, false).score, (1800 - 400) * 3 + 400);
  EXPECT_EQ(computePlayResult(15, 400, 0, 0, false).rank, 4);
}

// The time is limited to 0..1800 before it is used. So -50 scores as 0 s, 7200 + 400 = 7600, and
// 99999 as 1800 s, which leaves the rank 1 bonus of 5. For INT_MIN the order matters, because
// subtracting it from 1800 first would overflow an int.
TEST(Scoring, DamagedTimesCountAsTheNearestEndOfTheClock) {
  EXPECT_EQ(computePlayResult(20, -50, 0, 0, false).score, 1800 * 4 + 400);
  EXPECT_EQ(computePlayResult(20, 99999, 0, 0, false).score, 5);
  EXPECT_EQ(computePlayResult(20, INT_MIN, 0, 0, false).rank, 4);
}

// Drives whole plays through GameData: select a stage, start a play, score it with calcResult,
// then submit it. Tests that need a step in between call startPlay and do the rest themselves.
class ScoringGameTest : public RecordsTest {
 protected:
  // World slots 0..12 of two 5x5 stages, world 13 of two 10x10 stages, and two big worlds.
  std::unique_ptr<QuiltData> catalogue = makeCatalogue({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {2, 3});
  // Holds a raw pointer to the catalogue, so it is declared after it: members are built in this
  // order and destroyed in reverse.
  GameData data{catalogue.get()};
  // Never handed to data, yet the tests read the gold paid by calcResult through it. That makes it
  // an independent check that the payment reached the wallet.
  UserData wallet;

  // Adds world slot 13 with 10x10 stages by changing the catalogue in place. GameData was already
  // built with the pointer and sees the change.
  void SetUp() override {
    RecordsTest::SetUp();
    catalogue->setWorldCount(14);
    catalogue->setWorldOrder(13, 13);
    catalogue->getWorld(13)->setStageCount(2);
    for (unsigned s = 0; s < 2; ++s) {
      // Order equals slot here, so tests may use the same number for both unless they change the
      // order themselves.
      catalogue->getWorld(13)->setStageOrder(s, static_cast<unsigned short>(s));
      catalogue->getWorld(13)->getStage(s)->setCellType(CELL_TYPE_10);
    }
  }

  // A cleared play of the selected stage: scored, paid and submitted.
  bool clearPlay(int seconds, int wrong = 0, int randomItems = 0) {
    // A stage must be selected before this. The order is fixed: calcResult writes rank and score
    // into the current play, and the submit carries them into the stage record. Returns true when
    // at least one best improved.
    startPlay(seconds, wrong, randomItems);
    data.calcResult(false);
    return data.submitCurrentPlayUserData();
  }

  // Clearing comes first because it zeroes the play and counts one play of the selected stage; the
  // fields are filled afterwards and saved. Each full clear therefore adds 2 to the play count,
  // one here and one at the submit.
  void startPlay(int seconds, int wrong = 0, int randomItems = 0) {
    data.clearCurrentPlayUserData();
    _s_quiltPlayDataUser* play = data.getCurrentPlayUserData();
    play->inProgress = true;
    play->stage.time = seconds;
    play->stage.useRandomItem = randomItems;
    // Spreads the wrong marks over cells 0, 7, 14 and so on. With 400 statuses at most 58 fit, the
    // last at 57 * 7 = 399.
    for (int i = 0; i < wrong; ++i) play->cellStatus[i * 7] = CELL_STATUS_WRONG;
    data.saveCurrentPlayUserData();
  }
};

// Rank 4 in 250 s on a 5x5 stage pays 350 and scores 1550 + 400 = 1950.
TEST_F(ScoringGameTest, CalcResultScoresThePlayAndPaysGoldOnlyTheFirstTime) {
  selectWorldStage(catalogue.get(), 0, 0);
  startPlay(250);
  EXPECT_EQ(data.calcResult(false), 350);
  EXPECT_EQ(data.getCurrentPlayUserData()->stage.rank, 4);
  EXPECT_EQ(data.getCurrentPlayUserData()->stage.score, 1950);
  EXPECT_EQ(wallet.getGold(), 350);
  // The submit is what makes the stage count as cleared, so the next calcResult treats the play as
  // a repeat.
  data.submitCurrentPlayUserData();

  startPlay(250);
  EXPECT_EQ(data.calcResult(false), 0);
  EXPECT_EQ(wallet.getGold(), 350);

  // On 10x10, 500 s lies between the fast limit 300 and the normal limit 720: rank 3, 200 gold.
  // The repeat adds 10, where the 5x5 stage added nothing.
  selectWorldStage(catalogue.get(), 13, 1);
  clearPlay(500);
  startPlay(500);
  EXPECT_EQ(data.calcResult(false), 10);
  EXPECT_EQ(wallet.getGold(), 350 + 200 + 10);
}

// The argument true marks a tutorial play. The gold is still computed and returned, and the score
// 1700 + 400 = 2100 is written, but the wallet stays at 0.
TEST_F(ScoringGameTest, TutorialPlayIsScoredButPaysNothing) {
  selectWorldStage(catalogue.get(), 0, 0);
  startPlay(100);
  EXPECT_EQ(data.calcResult(true), 350);
  EXPECT_EQ(data.getCurrentPlayUserData()->stage.score, 2100);
  EXPECT_EQ(wallet.getGold(), 0);
}

// Counting runs over the 400 stored statuses whatever the board size, so the mark in the last cell
// counts on a 5x5 stage too. Crossed cells do not count. Four marks from startPlay plus cell 399
// make 5, above the 3 allowed for rank 3.
TEST_F(ScoringGameTest, WrongFillsAreCountedFromThePlayStatuses) {
  selectWorldStage(catalogue.get(), 0, 0);
  startPlay(100, 4);
  data.getCurrentPlayUserData()->cellStatus[399] = CELL_STATUS_WRONG;
  data.getCurrentPlayUserData()->cellStatus[398] = CELL_STATUS_CROSSED;
  EXPECT_EQ(data.getWrongCount(), 5);
  data.calcResult(false);
  EXPECT_EQ(data.getCurrentPlayUserData()->stage.rank, 2);
}

// A first clear fills both the latest result and the bests, and reports once to the leaderboard of
// the stage's size.
TEST_F(ScoringGameTest, FirstSubmitSetsBestsCountersAndReports) {
  selectWorldStage(catalogue.get(), 1, 1);
  EXPECT_TRUE(clearPlay(250, 0, 0));
  const _s_quiltStageUser* r = data.getUserData()->world(1, 1);
  EXPECT_EQ(r->clearCount, 1);
  EXPECT_EQ(r->score, 1950);
  EXPECT_EQ(r->time, 250);
  EXPECT_EQ(r->rank, 4);
  EXPECT_EQ(r->bestScore, 1950);
  // A best time of 0 means no time yet, so the first clear must replace it although 250 is not
  // lower than 0.
  EXPECT_EQ(r->bestTime, 250);
  EXPECT_EQ(r->bestRank, 4);
  EXPECT_EQ(r->playCount, 2);  // counted at the fresh start and at the submit
  EXPECT_EQ(data.getStageClearCount(), 1);
  EXPECT_EQ(scoreReports(), std::vector<std::string>{"report_score leaderboard5x5 1950"});
  EXPECT_FALSE(data.getCurrentPlayUserData()->inProgress);
  // The default of true makes a missing key fail, so this proves that false was really stored.
  EXPECT_FALSE(sandbox.store()->getBool("_cwmbp", true));
  // One check uses the original key form and the next the form with a separator between the slots,
  // as a save writes both.
  EXPECT_EQ(sandbox.store()->getInt("_wm11bs"), 1950);
  EXPECT_EQ(sandbox.store()->getInt("_wm1_1gp"), 2);
}

// The latest result is overwritten by each clear while the bests move only on improvement. The
// scores are 2800 + 200 = 3000, 2200 + 200 = 2400 and 3400 + 400 = 3800.
TEST_F(ScoringGameTest, LaterClearsKeepTheBestsAndReportWhatImproved) {
  selectWorldStage(catalogue.get(), 13, 0);
  clearPlay(400);                      // rank 3 on 10x10
  EXPECT_FALSE(clearPlay(700, 3, 0));  // slower, lower, same rank: nothing improves
  // This pointer is used across later submits, so the record must be updated in place.
  const _s_quiltStageUser* r = data.getUserData()->world(13, 0);
  EXPECT_EQ(r->bestTime, 400);
  EXPECT_EQ(r->time, 700);
  EXPECT_EQ(r->score, (1800 - 700) * 2 + 200);
  EXPECT_EQ(r->bestScore, (1800 - 400) * 2 + 200);
  EXPECT_TRUE(clearPlay(100));  // faster and rank 4
  EXPECT_EQ(r->bestRank, 4);
  EXPECT_EQ(r->bestTime, 100);
  EXPECT_EQ(r->clearCount, 3);
  EXPECT_EQ(data.getStageClearCount(), 3);  // every successful submit counts
  EXPECT_EQ(scoreReports().back(), "report_score leaderboard10x10 3800");
}

// Each best is compared on its own, strictly: any one of them improving is an improvement, an
// equal result is not.
TEST_F(ScoringGameTest, EachBestImprovesOnItsOwnAndEqualResultsDoNot) {
  // A case is two clears of one stage, and the bests may come from different clears. In the first,
  // 700 s scores 1300 at rank 3 and 690 s with 4 wrong fills scores 1160 at rank 2, so just the
  // time improves. In the second, 1750 and 100 s stay from the first clear while the rank rises
  // from 2 to 3.
  struct Case {
    const char* name;
    int firstSeconds, firstWrong, secondSeconds, secondWrong;
    bool improved;
    int bestScore, bestTime, bestRank;
  };
  // 5 x 5 stages: rank 3 below 720 s with at most 3 wrong fills, else rank 2 up to 1200 s.
  const Case cases[] = {
      {"faster at a lower rank", 700, 0, 690, 4, true, 1300, 690, 3},
      {"higher rank though slower", 100, 4, 710, 0, true, 1750, 100, 3},
      {"same time, higher rank and score", 400, 4, 400, 0, true, 1600, 400, 3},
      {"the same result again", 400, 0, 400, 0, false, 1600, 400, 3},
      {"slower at the same rank", 400, 0, 500, 0, false, 1600, 400, 3},
  };
  // Each case takes the next world, so its stage starts without bests from an earlier case.
  unsigned world = 0;
  for (const Case& c : cases) {
    selectWorldStage(catalogue.get(), world++, 0);
    clearPlay(c.firstSeconds, c.firstWrong);
    EXPECT_EQ(clearPlay(c.secondSeconds, c.secondWrong), c.improved) << c.name;
    const _s_quiltStageUser* r = data.getSelectedStageUserData();
    EXPECT_EQ(r->bestScore, c.bestScore) << c.name;
    EXPECT_EQ(r->bestTime, c.bestTime) << c.name;
    EXPECT_EQ(r->bestRank, c.bestRank) << c.name;
  }
}

// A play that used up the full 1800 s is no clear. The submit adds to the play count and clears
// the play, but leaves score, bests, clear counter and leaderboard untouched.
TEST_F(ScoringGameTest, TimedOutPlayOnlyCountsThePlayAndClosesIt) {
  selectWorldStage(catalogue.get(), 0, 0);
  startPlay(1800, 2);
  // Calls made while starting the play are dropped here, so the empty list below speaks for the
  // submit alone.
  center()->clear_calls();
  EXPECT_FALSE(data.submitCurrentPlayUserData());
  const _s_quiltStageUser* r = data.getUserData()->world(0, 0);
  EXPECT_EQ(r->clearCount, 0);
  EXPECT_EQ(r->score, 0);
  EXPECT_EQ(r->bestTime, 0);
  EXPECT_EQ(r->playCount, 2);
  EXPECT_EQ(data.getStageClearCount(), 0);
  EXPECT_TRUE(center()->calls().empty());
  EXPECT_FALSE(data.getCurrentPlayUserData()->inProgress);
  // startPlay had marked cell 0 as wrong, so a 0 here shows that the statuses were wiped and not
  // just the flag.
  EXPECT_EQ(data.getCurrentPlayUserData()->cellStatus[0], 0);
}

// Ten different stages are cleared once each. That makes the running count of submits equal to the
// number of scored stages a load finds, and both must be 10. The play count is 20, because each
// clear counts at the start and at the submit.
TEST_F(ScoringGameTest, ReviewCountReachesTenAfterTenClearsAndSurvivesRestart) {
  for (int w = 0; w < 5; ++w) {
    for (unsigned s = 0; s < 2; ++s) {
      selectWorldStage(catalogue.get(), w, s);
      clearPlay(500);
    }
  }
  EXPECT_EQ(data.getStageClearCount(), 10);
  sandbox.restart();
  GameData restarted(catalogue.get());
  restarted.init();
  restarted.loadDataFile();  // start-up loads twice
  EXPECT_EQ(restarted.getStageClearCount(), 10);
  EXPECT_EQ(restarted.getTotalPlayCount(), 20);
}

// A score and the unlock calls expected for it, in call order.
struct ScoreAchievementCase {
  int score;
  std::vector<std::string> unlocked;
};

// RecordsTest is already a fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second test base.
class ScoreAchievements : public RecordsTest, public ::testing::WithParamInterface<ScoreAchievementCase> {};

TEST_P(ScoreAchievements, UnlockEveryReachedThresholdInAscendingOrder) {
  // Score achievements depend on nothing but the score, so they work without a catalogue.
  GameData data(nullptr);
  data.unlockScoreAchievements(GetParam().score);
  EXPECT_EQ(achievementCalls(), GetParam().unlocked) << GetParam().score;
}

// Thresholds are inclusive, as 2999 and 3000 show, and a higher score repeats the lower unlocks
// before its own. The ids jump from 10 to 15. Ids 16 to 18 become due above 5500 and by 9999 at
// the latest, and 19 needs the full 10000.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, ScoreAchievements,
    ::testing::Values(ScoreAchievementCase{2999, {}}, ScoreAchievementCase{3000, {"unlock 7"}},
                      ScoreAchievementCase{3999, {"unlock 7"}},
                      ScoreAchievementCase{4000, {"unlock 7", "unlock 8"}},
                      ScoreAchievementCase{4500, {"unlock 7", "unlock 8", "unlock 9"}},
                      ScoreAchievementCase{5000, {"unlock 7", "unlock 8", "unlock 9", "unlock 10"}},
                      ScoreAchievementCase{5500,
                                           {"unlock 7", "unlock 8", "unlock 9", "unlock 10", "unlock 15"}},
                      ScoreAchievementCase{9999,
                                           {"unlock 7", "unlock 8", "unlock 9", "unlock 10", "unlock 15",
                                            "unlock 16", "unlock 17", "unlock 18"}},
                      ScoreAchievementCase{10000,
                                           {"unlock 7", "unlock 8", "unlock 9", "unlock 10", "unlock 15",
                                            "unlock 16", "unlock 17", "unlock 18", "unlock 19"}}));

// World slot 13 has no world achievement, so just the score unlocks for 4000 appear.
TEST_F(ScoringGameTest, AchievementsOfASubmitComeInTheirOrder) {
  selectWorldStage(catalogue.get(), 13, 0);
  center()->clear_calls();
  clearPlay(0);  // 1800 * 2 + 400 = 4000
  EXPECT_EQ(achievementCalls(), (std::vector<std::string>{"unlock 7", "unlock 8"}));
  // Reported before anything is unlocked.
  const auto& calls = center()->calls();
  const auto report = std::find(calls.begin(), calls.end(), "report_score leaderboard10x10 4000");
  const auto unlock = std::find_if(calls.begin(), calls.end(),
                                   [](const std::string& c) { return c.rfind("unlock", 0) == 0; });
  // Both searches run over one vector, so the iterators compare by position. A missing report
  // would yield the end and fail this check.
  EXPECT_LT(report, unlock);
}

// The stage becomes 20x20 so that a rank 3 clear reaches 4200. One submit then triggers both
// kinds: first stage and world first, score thresholds after them.
TEST_F(ScoringGameTest, StageAchievementsOfASubmitComeBeforeItsScoreAchievements) {
  catalogue->getWorld(0)->getStage(0)->setCellType(CELL_TYPE_20);
  selectWorldStage(catalogue.get(), 0, 0);
  center()->clear_calls();
  clearPlay(800);  // rank 3: 1000 * 4 + 200 = 4200
  EXPECT_EQ(achievementCalls(),
            (std::vector<std::string>{"unlock 0", "increment 1 1", "unlock 7", "unlock 8"}));
}

// Slots 0 to 5 use ids from 1 on and slots 6 to 11 ids from 20 on: slot 5 gives 6, slot 6 gives
// 20, slot 11 gives 25. Slot 12 has none. The very first stage unlocks id 0 in addition.
TEST_F(ScoringGameTest, FirstClearsAdvanceTheAchievementOfTheWorldSlot) {
  struct Case {
    unsigned worldOrder;
    std::vector<std::string> expected;
  };
  for (const Case& c : {Case{0, {"unlock 0", "increment 1 1"}}, Case{5, {"increment 6 1"}},
                        Case{6, {"increment 20 1"}}, Case{11, {"increment 25 1"}}, Case{12, {}}}) {
    selectWorldStage(catalogue.get(), c.worldOrder, 0);
    center()->clear_calls();
    // On these 5x5 stages 1000 s scores 800 + 50 = 850, below the first threshold of 3000.
    clearPlay(1000);  // a low score: no score achievement
    EXPECT_EQ(achievementCalls(), c.expected) << "world " << c.worldOrder;
    center()->clear_calls();
    clearPlay(1000);
    // Progress is counted by a stage's first clear, so clearing it again must not advance the
    // world achievement.
    EXPECT_TRUE(achievementCalls().empty()) << "second clear of world " << c.worldOrder;
  }
}

// Selection goes by display order and records by slot. With the orders swapped the two differ,
// which shows which one each achievement uses.
TEST_F(ScoringGameTest, FirstStageAchievementFollowsOrdersWhileWorldAchievementsFollowSlots) {
  // World slot 3 is shown first and its stage slot 1 is its first stage.
  catalogue->setWorldOrder(0, 3);
  catalogue->setWorldOrder(3, 0);
  catalogue->getWorld(3)->setStageOrder(0, 1);
  catalogue->getWorld(3)->setStageOrder(1, 0);
  selectWorldStage(catalogue.get(), 0, 0);
  // Stops at once if the swap did not take effect, because the expectations below would then mean
  // nothing.
  ASSERT_EQ(catalogue->getSelectedWorldIndex(), 3);
  ASSERT_EQ(catalogue->getSelectedWorld()->getSelectedStageIndex(), 1);
  center()->clear_calls();
  clearPlay(1000);
  // Id 0 comes from being shown first in the first world, and id 4 from world slot 3.
  EXPECT_EQ(achievementCalls(), (std::vector<std::string>{"unlock 0", "increment 4 1"}));
  selectWorldStage(catalogue.get(), 0, 1);
  center()->clear_calls();
  clearPlay(1000);
  EXPECT_EQ(achievementCalls(), (std::vector<std::string>{"increment 4 1"}));
}

// Big world 0 has two stages and unlocks id 11 once both are cleared. The last submit belongs to
// big world 1, with one of its three stages cleared, and still sends the unlock for big world 0:
// the check covers the finished big worlds, not just the selected one.
TEST_F(ScoringGameTest, AFullyClearedBigWorldUnlocksItsAchievementOnEverySubmit) {
  selectBigStage(catalogue.get(), 0, 0);
  center()->clear_calls();
  clearPlay(1700);
  EXPECT_TRUE(achievementCalls().empty());
  selectBigStage(catalogue.get(), 0, 1);
  clearPlay(1700);
  EXPECT_EQ(achievementCalls(), std::vector<std::string>{"unlock 11"});
  selectBigStage(catalogue.get(), 1, 0);
  center()->clear_calls();
  clearPlay(1700);
  EXPECT_EQ(achievementCalls(), std::vector<std::string>{"unlock 11"});
}

// Each table colour found in the painting adds 10 once. Here (232, 3, 4) appears twice and counts
// once, two more colours count, and (1, 2, 3) is not in the table, so the bonus is 30 and 850
// becomes 880.
TEST_F(ScoringGameTest, PaintingBonusCountsEachTableColourOnce) {
  selectWorldStage(catalogue.get(), 0, 1);
  clearPlay(1000);  // rank 2: 800 + 50
  _s_quiltStageUser* r = data.getUserData()->world(0, 1);
  EXPECT_FALSE(data.calcColorScore());  // not painted
  r->colorUsed = true;
  EXPECT_FALSE(data.calcColorScore());  // painted black only
  const unsigned char paint[][3] = {{232, 3, 4}, {232, 3, 4}, {0, 166, 77}, {240, 89, 192}, {1, 2, 3}};
  // The cells used are 0, 37, 74, 111 and 148, so the search is not limited to the 25 cells of a
  // 5x5 board.
  for (int i = 0; i < 5; ++i) std::copy(paint[i], paint[i] + 3, r->colorList[i * 37]);
  center()->clear_calls();
  EXPECT_TRUE(data.calcColorScore());
  EXPECT_EQ(r->score, 850 + 30);
  EXPECT_EQ(r->bestScore, 880);
  // A new best from painting reaches the leaderboard too.
  EXPECT_EQ(scoreReports(), std::vector<std::string>{"report_score leaderboard5x5 880"});
  // The result follows painting at once, so the bonus is already stored.
  sandbox.restart();
  GameData restarted(catalogue.get());
  restarted.init();
  EXPECT_EQ(restarted.getUserData()->world(0, 1)->score, 880);
  EXPECT_EQ(restarted.getUserData()->world(0, 1)->bestScore, 880);
}

// With the full table of 12 colours the bonus is 120, which lifts 1650 to 1770. The return value
// tells whether the best improved, so it is false here, but the new score is reported all the
// same.
TEST_F(ScoringGameTest, PaintingBonusBelowTheBestIsReportedAndChecksScoreAchievements) {
  selectWorldStage(catalogue.get(), 13, 1);
  clearPlay(0);     // 4000
  clearPlay(1000);  // 10x10 rank 2: 1600 + 50
  _s_quiltStageUser* r = data.getUserData()->world(13, 1);
  r->colorUsed = true;
  for (int c = 0; c < 12; ++c) {
    const fw::Color3B color = UserData().getColor(c);
    r->colorList[c][0] = color.r;
    r->colorList[c][1] = color.g;
    r->colorList[c][2] = color.b;
  }
  center()->clear_calls();
  EXPECT_FALSE(data.calcColorScore());
  EXPECT_EQ(r->score, 1650 + 120);
  EXPECT_EQ(r->bestScore, 4000);
  EXPECT_EQ(scoreReports(), std::vector<std::string>{"report_score leaderboard10x10 1770"});
}

// Counts take a world directly, while the stage queries look at the currently selected world or
// big world. Numbers outside the catalogue give 0 or false.
TEST_F(ScoringGameTest, ClearQueries) {
  selectWorldStage(catalogue.get(), 2, 1);
  clearPlay(900);
  EXPECT_EQ(data.worldClearCount(2), 1);
  EXPECT_EQ(data.worldClearCount(1), 0);
  EXPECT_EQ(data.worldClearCount(-1), 0);
  EXPECT_EQ(data.worldClearCount(14), 0);
  EXPECT_TRUE(data.isWorldStageClearForOrder(1));
  EXPECT_FALSE(data.isWorldStageClearForOrder(0));
  EXPECT_FALSE(data.isWorldStageClearForOrder(2));
  EXPECT_FALSE(data.isWorldStageClearForOrder(-1));

  selectBigStage(catalogue.get(), 1, 2);
  clearPlay(1700);
  EXPECT_EQ(data.bigClearCount(1), 1);
  EXPECT_EQ(data.bigClearCount(2), 0);
  EXPECT_TRUE(data.isBigStageClear(2));
  EXPECT_FALSE(data.isBigStageClear(0));
  EXPECT_FALSE(data.isBigStageClear(3));
  EXPECT_FALSE(data.isBigStageClear(-1));
  EXPECT_FALSE(data.isBigClearForOrder(1));
  EXPECT_FALSE(data.isBigClearForOrder(2));  // no big world has that order
  EXPECT_FALSE(data.isBigClearForOrder(-1));
  // Nothing is left uncleared in an empty big world, so the query is true without a single clear.
  catalogue->getBigWorld(0)->setStageCount(0);
  EXPECT_TRUE(data.isBigClearForOrder(0));  // a big world without stages counts as cleared
}

// A new GameData starts at 0 and each call adds one, with no stage selected.
TEST_F(ScoringGameTest, PlayCountsAreAddedOneByOne) {
  EXPECT_EQ(data.getTotalPlayCount(), 0);
  data.addPlayCount();
  data.addPlayCount();
  EXPECT_EQ(data.getTotalPlayCount(), 2);
}

}  // namespace
