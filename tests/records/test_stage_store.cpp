// The stage progress store: key formats, stage records and the current play in the store, the
// colliding original keys, damaged stored values and the counters of a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>

#include "records/records_fixture.h"
#include "records/stage_keys.h"
#include "records/stage_record_io.h"

namespace {

using records::originalStageKey;
using records::slotStageKey;

// Slots and affixes with the key each format must give. The two formats differ in the separator
// between the world and the stage slot.
struct KeyCase {
  const char* prefix;
  int world;
  int stage;
  const char* suffix;
  const char* original;
  const char* unambiguous;
};

class StageKeyFormat : public ::testing::TestWithParam<KeyCase> {};

// The original format puts the two numbers side by side and the slot format puts an underscore
// between them. World 2 stage 14 gives _wm214sc and _wm2_14sc.
TEST_P(StageKeyFormat, JoinsPrefixSlotsAndSuffix) {
  const KeyCase c = GetParam();
  EXPECT_EQ(originalStageKey(c.prefix, c.world, c.stage, c.suffix), c.original);
  EXPECT_EQ(slotStageKey(c.prefix, c.world, c.stage, c.suffix), c.unambiguous);
}

// The last two rows show why the second format exists: world 1 stage 11 and world 11 stage 1 both
// become _wm111bt in the original one, but _wm1_11bt and _wm11_1bt in the other.
INSTANTIATE_TEST_SUITE_P(Keys, StageKeyFormat,
                         ::testing::Values(KeyCase{"wm", 2, 14, "sc", "_wm214sc", "_wm2_14sc"},
                                           KeyCase{"cwm", 0, 0, "ti", "_cwm00ti", "_cwm0_0ti"},
                                           KeyCase{"bm", 3, 24, "gp", "_bm324gp", "_bm3_24gp"},
                                           KeyCase{"wm", 199, 199, "cl", "_wm199199cl", "_wm199_199cl"},
                                           KeyCase{"wm", 1, 11, "bt", "_wm111bt", "_wm1_11bt"},
                                           KeyCase{"wm", 11, 1, "bt", "_wm111bt", "_wm11_1bt"}));

// World 1 has 15 stages and there are 12 worlds, so both stages of the colliding pair 1/11 and
// 11/1 exist in this catalogue. Shrinking it would take away the base of the collision tests.
class StageStoreTest : public RecordsTest {
 protected:
  std::unique_ptr<QuiltData> catalogue = makeCatalogue({3, 15, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {25});
  // Held by pointer so that restart() can replace it. It refers to the catalogue, which is
  // declared first and therefore outlives it.
  std::unique_ptr<GameData> data = std::make_unique<GameData>(catalogue.get());

  // A new process over the same store and catalogue.
  void restart() {
    // The store restarts before the new GameData is built, and init() then loads from it. Record
    // and play pointers taken from the old object are invalid afterwards and must be fetched
    // again.
    sandbox.restart();
    data = std::make_unique<GameData>(catalogue.get());
    data->init();
  }
};

// Writes a full record by hand and reads it back after a restart. The suffixes checked are sc for
// the score, gp for the play count and br for the best rank.
TEST_F(StageStoreTest, StageRecordRoundTripsThroughItsKeys) {
  selectWorldStage(catalogue.get(), 2, 1);
  _s_quiltStageUser* r = data->getSelectedStageUserData();
  ASSERT_NE(r, nullptr);
  *r = {3, 2, 1950, 250, 4, 1, 0, 1950, 250, 4, false, {}};
  data->saveDataFileForSelectedStage();
  EXPECT_EQ(sandbox.store()->getInt("_wm21sc"), 1950);
  EXPECT_EQ(sandbox.store()->getInt("_wm21gp"), 3);
  EXPECT_EQ(sandbox.store()->getInt("_wm21br"), 4);
  // An unpainted stage writes no colour list, which would otherwise cost 1200 numbers for each
  // record.
  EXPECT_FALSE(sandbox.store()->has("_wm21cl"));
  restart();
  const _s_quiltStageUser* back = data->getUserData()->world(2, 1);
  EXPECT_EQ(back->playCount, 3);
  EXPECT_EQ(back->clearCount, 2);
  EXPECT_EQ(back->score, 1950);
  EXPECT_EQ(back->time, 250);
  EXPECT_EQ(back->rank, 4);
  EXPECT_EQ(back->useTimeItem, 1);
  EXPECT_EQ(back->bestTime, 250);
}

// Needs its own catalogue, because world 2 of the fixture has just 2 stages and slot 14 could not
// be selected there.
TEST_F(StageStoreTest, WorldSlotTwoStageFourteenScoreIsUnderItsKey) {
  auto two = makeCatalogue({1, 1, 15});
  GameData other(two.get());
  selectWorldStage(two.get(), 2, 14);
  other.getSelectedStageUserData()->score = 321;
  other.saveDataFileForSelectedStage();
  EXPECT_EQ(sandbox.store()->getInt("_wm214sc"), 321);
}

// Missing keys read as 0 and false, and loading such a stage must not create a colour list.
TEST_F(StageStoreTest, NeverPlayedStageIsZeroAndHasNoColourList) {
  data->init();
  const _s_quiltStageUser* r = data->getUserData()->world(0, 0);
  EXPECT_EQ(r->playCount + r->clearCount + r->score + r->time + r->rank + r->bestScore + r->bestTime, 0);
  EXPECT_FALSE(r->colorUsed);
  EXPECT_FALSE(sandbox.store()->has("_wm00cl"));
}

// A painted stage stores 400 cells of three channels each as text, whatever the board size. Each
// number is followed by a space, the last one too, so the 1200 spaces count the numbers.
TEST_F(StageStoreTest, PaintedStageKeepsTwelveHundredNumbers) {
  selectWorldStage(catalogue.get(), 0, 0);
  _s_quiltStageUser* r = data->getSelectedStageUserData();
  r->colorUsed = true;
  r->colorList[0][0] = 232;
  r->colorList[0][1] = 3;
  r->colorList[0][2] = 4;
  r->colorList[399][2] = 255;
  data->saveDataFileForSelectedStage();
  const std::string cl = sandbox.store()->getString("_wm00cl");
  // The fourth number is already the red channel of cell 1, which shows that the cells follow each
  // other without a mark between them.
  EXPECT_EQ(cl.substr(0, 10), "232 3 4 0 ");
  EXPECT_EQ(std::count(cl.begin(), cl.end(), ' '), 1200);
  EXPECT_EQ(cl.substr(cl.size() - 6), "0 255 ");
  restart();
  const _s_quiltStageUser* back = data->getUserData()->world(0, 0);
  EXPECT_TRUE(back->colorUsed);
  EXPECT_EQ(back->colorList[0][0], 232);
  EXPECT_EQ(back->colorList[399][2], 255);
  EXPECT_EQ(back->colorList[200][1], 0);
}

// Each status is stored as one character with the code 20 + status, so the statuses 0, 1 and 3
// used here become the codes 20, 21 and 23.
TEST_F(StageStoreTest, PlayRecordStatusesRoundTripThroughCwmcs) {
  selectWorldStage(catalogue.get(), 1, 11);
  _s_quiltPlayDataUser* play = data->getCurrentPlayUserData();
  play->inProgress = true;
  play->stage.time = 321;
  play->stage.useTimeItem = 2;
  // Mixes three statuses in an uneven pattern, so a shifted or reversed array would not compare
  // equal.
  for (int i = 0; i < 400; ++i) play->cellStatus[i] = (i % 5 == 0) ? 1 : (i % 7 == 0 ? 3 : 0);
  data->saveCurrentPlayUserData();

  const std::string cs = sandbox.store()->getString("_cwmcs");
  ASSERT_EQ(cs.size(), 400u);
  for (int i = 0; i < 400; ++i) ASSERT_EQ(cs[i], static_cast<char>(20 + play->cellStatus[i])) << i;
  EXPECT_TRUE(sandbox.store()->getBool("_cwmbp"));
  EXPECT_EQ(sandbox.store()->getInt("_cwmst"), 1);
  EXPECT_EQ(sandbox.store()->getInt("_cwmsw"), 1);
  EXPECT_EQ(sandbox.store()->getInt("_cwmss"), 11);
  // The record inside the current play has the fixed slots 0 and 0 in its key. The real world and
  // stage are in _cwmsw and _cwmss, here 1 and 11.
  EXPECT_EQ(sandbox.store()->getInt("_cwm00ti"), 321);

  // Copied before the restart, because play points into the GameData that restart() destroys.
  int expected[400];
  std::copy(std::begin(play->cellStatus), std::end(play->cellStatus), expected);
  restart();
  const _s_quiltPlayDataUser* back = data->getCurrentPlayUserData();
  EXPECT_TRUE(back->inProgress);
  EXPECT_EQ(back->selectType, 1);
  EXPECT_EQ(back->worldIndex, 1);
  EXPECT_EQ(back->stageIndex, 11);
  EXPECT_EQ(back->stage.time, 321);
  EXPECT_EQ(back->stage.useTimeItem, 2);
  EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), back->cellStatus));
}

// Saving and clearing need a complete selection, world and stage. Without one the three calls
// return without a single write, even though a play is marked as in progress.
TEST_F(StageStoreTest, SavingWithNoSelectedStageWritesNothing) {
  catalogue->selectWorld(SELECT_TYPE_WORLD, 0);  // a world but no stage
  data->getCurrentPlayUserData()->inProgress = true;
  const long long before = sandbox.store()->writeCount();
  data->saveCurrentPlayUserData();
  data->saveDataFileForSelectedStage();
  data->clearCurrentPlayUserData();
  EXPECT_EQ(sandbox.store()->writeCount(), before);
  EXPECT_FALSE(sandbox.store()->has("_cwmbp"));
}

// Clearing works in place, so the old pointer sees the zeroed play. It also counts a play of the
// selected stage, in memory and in the store at once.
TEST_F(StageStoreTest, ClearingThePlayZeroesItAndCountsAPlayOfTheStage) {
  selectBigStage(catalogue.get(), 0, 7);
  _s_quiltPlayDataUser* play = data->getCurrentPlayUserData();
  play->inProgress = true;
  play->cellStatus[3] = 2;
  data->saveCurrentPlayUserData();
  data->clearCurrentPlayUserData();
  EXPECT_FALSE(play->inProgress);
  EXPECT_EQ(play->cellStatus[3], 0);
  // The default of true makes sure that false was stored and the key is not just missing.
  EXPECT_FALSE(sandbox.store()->getBool("_cwmbp", true));
  // The select type is 2 for a big world, while a normal world stores 1.
  EXPECT_EQ(sandbox.store()->getInt("_cwmst"), 2);
  EXPECT_EQ(sandbox.store()->getInt("_bm07gp"), 1);
  EXPECT_EQ(data->getUserData()->bigWorld(0, 7)->playCount, 1);
  // A play that is not in progress is not restored at the next start.
  restart();
  EXPECT_FALSE(data->getCurrentPlayUserData()->inProgress);
  EXPECT_EQ(data->getCurrentPlayUserData()->cellStatus[3], 0);
}

// --- The colliding original keys

TEST_F(StageStoreTest, CollidingStagesKeepSeparateProgressAcrossRestart) {
  // Both stages are saved, and the second save overwrites the original keys they share. After the
  // restart each must come back from its own unambiguous keys.
  selectWorldStage(catalogue.get(), 1, 11);
  data->getSelectedStageUserData()->score = 111;
  data->getSelectedStageUserData()->bestTime = 60;
  data->saveDataFileForSelectedStage();
  selectWorldStage(catalogue.get(), 11, 1);
  data->getSelectedStageUserData()->score = 999;
  data->saveDataFileForSelectedStage();
  restart();
  EXPECT_EQ(data->getUserData()->world(1, 11)->score, 111);
  EXPECT_EQ(data->getUserData()->world(1, 11)->bestTime, 60);
  EXPECT_EQ(data->getUserData()->world(11, 1)->score, 999);
  // The second stage never had a best time. A value of 60 here would mean it had picked up the
  // other stage's record.
  EXPECT_EQ(data->getUserData()->world(11, 1)->bestTime, 0);
  // The original keys still hold the latest save, for older builds.
  EXPECT_EQ(sandbox.store()->getInt("_wm111sc"), 999);
}

// Only one stage of the pair is saved, so the shared original keys exist while the other stage has
// no keys of its own. A load must not fall back to those original keys for it, not even for the
// colours.
TEST_F(StageStoreTest, PlayingOneOfTwoCollidingStagesLeavesTheOtherUnplayed) {
  selectWorldStage(catalogue.get(), 1, 11);
  data->getSelectedStageUserData()->score = 111;
  data->getSelectedStageUserData()->colorUsed = true;
  data->getSelectedStageUserData()->colorList[0][0] = 9;
  data->saveDataFileForSelectedStage();
  restart();
  EXPECT_EQ(data->getUserData()->world(1, 11)->score, 111);
  EXPECT_EQ(data->getUserData()->world(11, 1)->score, 0);
  EXPECT_FALSE(data->getUserData()->world(11, 1)->colorUsed);
  EXPECT_EQ(data->getUserData()->world(11, 1)->colorList[0][0], 0);
}

TEST_F(StageStoreTest, ProgressOfAnOlderBuildIsReadFromTheOriginalKeys) {
  // An older build wrote only the original keys, without any marker.
  sandbox.store()->setInt("_wm23sc", 1500);
  sandbox.store()->setInt("_wm23gc", 2);
  sandbox.store()->setBool("_wm23cu", true);
  sandbox.store()->setString("_wm23cl", "1 2 3 ");
  sandbox.store()->setInt("_bm024bs", 7000);
  sandbox.store()->flush();
  restart();
  // Loading goes by the catalogue, so a stored record without a stage is passed over, but it stays
  // in the store and is found by the wider catalogue below.
  EXPECT_EQ(data->getUserData()->world(2, 3)->score, 0);  // world 2 has only 2 stages: not loaded
  EXPECT_EQ(data->getUserData()->bigWorld(0, 24)->bestScore, 7000);
  auto wide = makeCatalogue({1, 1, 5});
  GameData old(wide.get());
  old.init();
  EXPECT_EQ(old.getUserData()->world(2, 3)->score, 1500);
  EXPECT_EQ(old.getUserData()->world(2, 3)->clearCount, 2);
  // The text 1 2 3 is cell 0 in red, green and blue order.
  EXPECT_EQ(old.getUserData()->world(2, 3)->colorList[0][2], 3);
  // Saving it again moves it to the unambiguous keys and keeps the original ones current.
  selectWorldStage(wide.get(), 2, 3);
  old.getSelectedStageUserData()->score = 1600;
  old.saveDataFileForSelectedStage();
  EXPECT_EQ(sandbox.store()->getInt("_wm2_3sc"), 1600);
  EXPECT_EQ(sandbox.store()->getInt("_wm23sc"), 1600);
  // The clear count was not changed after loading. Finding it under the new key shows that the
  // whole record is moved and not just the changed score.
  EXPECT_EQ(sandbox.store()->getInt("_wm2_3gc"), 2);
}

TEST_F(StageStoreTest, AnOlderRecordUnderCollidingKeysSurvivesAFreshPlayOfTheOtherStage) {
  // An older build cleared world 1 stage 11; its keys are shared with world 11 stage 1.
  sandbox.store()->setInt("_wm111gp", 3);
  sandbox.store()->setInt("_wm111sc", 1200);
  sandbox.store()->setInt("_wm111bs", 1300);
  sandbox.store()->setInt("_wm111br", 4);
  sandbox.store()->flush();
  // This load comes before the other stage is saved, so the older record is still intact under the
  // shared keys when it is read for world 1 stage 11.
  restart();
  EXPECT_EQ(data->getUserData()->world(1, 11)->bestScore, 1300);
  // A fresh play of the other stage of the pair is saved: the marker now names it.
  selectWorldStage(catalogue.get(), 11, 1);
  *data->getSelectedStageUserData() = {};
  data->getSelectedStageUserData()->playCount = 1;
  data->saveDataFileForSelectedStage();
  // By now the shared original keys hold the fresh play. The 1300 can survive just if the older
  // record was put under its own keys before that save.
  restart();
  EXPECT_EQ(data->getUserData()->world(1, 11)->bestScore, 1300);
  EXPECT_EQ(data->getUserData()->world(1, 11)->score, 1200);
  EXPECT_EQ(data->getUserData()->world(1, 11)->bestRank, 4);
  EXPECT_EQ(data->getUserData()->world(11, 1)->playCount, 1);
  EXPECT_EQ(data->getUserData()->world(11, 1)->bestScore, 0);
}

// --- Damaged stored values

struct StatusCase {
  // Shown in the failure message, because the stored text itself contains control characters.
  const char* name;
  // A std::string with its own length, so a row can hold bytes outside the text range and more
  // than 400 characters.
  std::string stored;
  std::vector<int> expectedFirst;  // statuses 0.. of the restored play
};

class DamagedStatuses : public ::testing::TestWithParam<StatusCase> {};

// A character whose code minus 20 is not a status from 0 to 3 reads as 0, and so does each cell
// past the end of the text. The remaining cells keep their positions.
TEST_P(DamagedStatuses, ReadAsEmptyWhereTheyCannotBeStatuses) {
  const StatusCase c = GetParam();
  int statuses[400];
  // Filled with 9, which is no status, so a cell that the decoder leaves untouched fails.
  std::fill(std::begin(statuses), std::end(statuses), 9);
  records::decodeCellStatuses(c.stored, statuses);
  for (size_t i = 0; i < c.expectedFirst.size(); ++i)
    EXPECT_EQ(statuses[i], c.expectedFirst[i]) << c.name << " " << i;
  for (int i = static_cast<int>(c.expectedFirst.size()); i < 400; ++i)
    ASSERT_EQ(statuses[i], 0) << c.name << " " << i;
}

// The codes 0x14 to 0x17 stand for 0 to 3, so 0x13 and 0x18 lie just outside and read as 0. The
// literal is split after \x15 because a hex escape takes as many hex digits as follow and would
// swallow the A. The long row has 405 characters, of which the first 400 are used.
INSTANTIATE_TEST_SUITE_P(
    Values, DamagedStatuses,
    ::testing::Values(StatusCase{"empty", "", {}}, StatusCase{"short", "\x15\x16\x17", {1, 2, 3}},
                      StatusCase{"outside",
                                 std::string("\x15"
                                             "A\x13\x18\xff\x14\x17",
                                             7),
                                 {1, 0, 0, 0, 0, 0, 3}},
                      StatusCase{"long", std::string(401, '\x17') + "junk", std::vector<int>(400, 3)}));

// The same rule through a whole start: two stored characters give cells 0 and 1 the statuses 1 and
// 3, and the other 398 are empty.
TEST_F(StageStoreTest, ShortStoredStatusesRestoreWithoutReadingPastTheText) {
  sandbox.store()->setBool("_cwmbp", true);
  sandbox.store()->setString("_cwmcs", "\x15\x17");
  sandbox.store()->flush();
  restart();
  EXPECT_EQ(data->getCurrentPlayUserData()->cellStatus[0], 1);
  EXPECT_EQ(data->getCurrentPlayUserData()->cellStatus[1], 3);
  EXPECT_EQ(data->getCurrentPlayUserData()->cellStatus[2], 0);
}

struct ColorCase {
  // Tells which row failed, as the texts can be thousands of characters long.
  const char* name;
  std::string stored;
  std::vector<int> expectedFirst;  // channel values from cell 0 red on
};

class ColorListText : public ::testing::TestWithParam<ColorCase> {};

// A number counts once its space is reached, and its low byte becomes the next channel. Channels
// without a number end at 0.
TEST_P(ColorListText, ReadsSpaceEndedNumbersAsLowBytes) {
  const ColorCase c = GetParam();
  _s_quiltStageUser r;
  // Starts with 77 in each channel, so the zeros expected at the end must have been written by the
  // decoder.
  for (auto& rgb : r.colorList) rgb[0] = rgb[1] = rgb[2] = 77;
  records::decodeColorList(c.stored, &r);
  // Views the 400 triples as one run of 1200 bytes, in the order the text uses.
  const unsigned char* channels = &r.colorList[0][0];
  for (size_t i = 0; i < c.expectedFirst.size(); ++i)
    EXPECT_EQ(channels[i], c.expectedFirst[i]) << c.name << " " << i;
  for (size_t i = c.expectedFirst.size(); i < 1200; ++i) ASSERT_EQ(channels[i], 0) << c.name << " " << i;
}

// Builds the long text, six characters for each triple, with the closing space the format
// requires.
std::string repeatedTriples(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "1 2 3 ";
  return text;
}

// The matching channel values, so the expectation can be cut at 400 triples while the text has
// more.
std::vector<int> triples(int count) {
  std::vector<int> v;
  for (int i = 0; i < count; ++i) v.insert(v.end(), {1, 2, 3});
  return v;
}

// In the low bytes row 300 - 256 = 44, -1 gives 255 and 1000000000000 is a multiple of 256, so 0.
// In the next row abc gives 0, 12x stops at 12, the second of two spaces ends an empty number that
// gives 0, and +7 gives 7. The 30 without a space after it is dropped, and triples past the 400th
// are ignored.
INSTANTIATE_TEST_SUITE_P(
    Values, ColorListText,
    ::testing::Values(ColorCase{"empty", "", {}},
                      ColorCase{"plain", "232 3 4 0 105 250 ", {232, 3, 4, 0, 105, 250}},
                      ColorCase{"no trailing space", "10 20 30", {10, 20}},
                      ColorCase{"low bytes", "256 300 -1 1000000000000 ", {0, 44, 255, 0}},
                      ColorCase{"non numbers", "abc 12x  +7 ", {0, 12, 0, 7}},
                      ColorCase{"more than 400 triples", repeatedTriples(450), triples(400)}));

// Cell 1 has the one channel that is not zero, so 255 must be the fourth number. Decoding the text
// must give back the same 1200 bytes.
TEST(ColorListEncoding, WritesEveryCellAsThreeNumbers) {
  _s_quiltStageUser r;
  r.colorList[1][0] = 255;
  const std::string text = records::encodeColorList(r);
  EXPECT_EQ(text.substr(0, 12), "0 0 0 255 0 ");
  _s_quiltStageUser back;
  records::decodeColorList(text, &back);
  EXPECT_EQ(std::memcmp(back.colorList, r.colorList, sizeof r.colorList), 0);
}

// --- Counters of a load

TEST_F(StageStoreTest, CountersComeFromOneLoadHoweverOftenItRuns) {
  // Stage 1 of world 0 has plays but no score, so it adds to the play count and not to the clear
  // count.
  for (auto [w, s, plays, score] : {std::tuple{0, 0, 3, 100}, {0, 1, 2, 0}, {1, 14, 4, 50}}) {
    sandbox.store()->setInt(originalStageKey("wm", w, s, "gp"), plays);
    sandbox.store()->setInt(originalStageKey("wm", w, s, "sc"), score);
  }
  sandbox.store()->setInt("_bm03gp", 5);
  sandbox.store()->setInt("_bm03sc", 10);
  // The play record's embedded record is not a stage.
  sandbox.store()->setBool("_cwmbp", true);
  sandbox.store()->setInt("_cwm00gp", 40);
  sandbox.store()->setInt("_cwm00sc", 40);
  sandbox.store()->flush();
  restart();
  // The play count sums the four stages to 14. The clear count is the number of stages with a
  // score: 100, 50 and the 10 of the big stage, so 3. The 40 of the current play belongs to no
  // stage and stays out of both.
  EXPECT_EQ(data->getTotalPlayCount(), 3 + 2 + 4 + 5);
  EXPECT_EQ(data->getStageClearCount(), 3);
  data->loadDataFile();  // the splash screen loads once more after the catalogue
  // A load must begin its sums at zero; adding to the old ones would give 28 and 6 here.
  EXPECT_EQ(data->getTotalPlayCount(), 14);
  EXPECT_EQ(data->getStageClearCount(), 3);
  // The current play's own record is still loaded, although the totals leave it out.
  EXPECT_EQ(data->getCurrentPlayUserData()->stage.playCount, 40);
}

// The sums walk through the stages of the catalogue and not through the keys in the store, so
// these leftovers have no effect.
TEST_F(StageStoreTest, RecordsOutsideTheCatalogueAreNotCounted) {
  sandbox.store()->setInt("_wm03gp", 8);  // world 0 has 3 stages: slot 3 does not exist
  sandbox.store()->setInt("_wm03sc", 8);
  sandbox.store()->flush();
  restart();
  EXPECT_EQ(data->getTotalPlayCount(), 0);
  EXPECT_EQ(data->getStageClearCount(), 0);
}

// Lookups answer null instead of a neighbouring record when nothing is selected or the slot is
// outside the selected world, -1 and the stage count included.
TEST_F(StageStoreTest, RecordLookupsOutsideTheSelectionGiveNone) {
  EXPECT_EQ(data->getSelectedStageUserData(), nullptr);
  EXPECT_EQ(data->getStageUserData(0), nullptr);
  EXPECT_EQ(data->getSelectedStage(), nullptr);
  selectWorldStage(catalogue.get(), 0, 2);
  EXPECT_EQ(data->getStageUserData(-1), nullptr);
  EXPECT_EQ(data->getStageUserData(3), nullptr);
  EXPECT_EQ(data->getStageUserData(2), data->getUserData()->world(0, 2));
  EXPECT_EQ(data->getSelectedStage(), catalogue->getWorld(0)->getStage(2));
  // Starts from -5, which is no slot, so the 0 and 2 below prove that the call filled both
  // outputs.
  int w = -5, s = -5;
  EXPECT_EQ(data->getSelectedStageUserData(&w, &s), data->getUserData()->world(0, 2));
  EXPECT_EQ(w, 0);
  EXPECT_EQ(s, 2);
  // The same lookup now follows the big world: slot 24 is the last of its 25 stages and 25 is
  // already outside.
  selectBigStage(catalogue.get(), 0, 24);
  EXPECT_EQ(data->getStageUserData(24), data->getUserData()->bigWorld(0, 24));
  EXPECT_EQ(data->getStageUserData(25), nullptr);
  EXPECT_EQ(data->getUserData()->world(200, 0), nullptr);
  EXPECT_EQ(data->getUserData()->bigWorld(0, 25), nullptr);
}

// GameData keeps the pointers it is given and hands the same ones back. The fakes are locals, so
// the caller has to see to their lifetime.
TEST_F(StageStoreTest, ParkedReferencesAreOnlyStored) {
  struct FakePlay : PlayScreenLink {
    bool pad = false;
    void updateUI(bool p) override { pad = p; }
  } play;
  struct FakeBox : SettingBoxLink {
  } box;
  data->setGameScene(&play);
  data->setSettingBox(&box);
  data->setPrevSceneType(SCENE_TYPE_SHOP);
  EXPECT_EQ(data->getGameScene(), &play);
  EXPECT_EQ(data->getSettingBox(), &box);
  EXPECT_EQ(data->getPrevSceneType(), SCENE_TYPE_SHOP);
  data->getGameScene()->updateUI(true);
  EXPECT_TRUE(play.pad);
  // Null is a valid value and takes the scene away again.
  data->setGameScene(nullptr);
  EXPECT_EQ(data->getGameScene(), nullptr);
}

}  // namespace
