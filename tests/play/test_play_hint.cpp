// The hint item in the play: used from its slot it shows the line with the cells it proves, then
// fills or crosses them, counts as a random item, never confirms a wrong cross, and stays in its
// slot when no line can be advanced.
#include <gtest/gtest.h>

#include "items_fixture.h"

namespace {

using namespace playtest;

constexpr int kHint = 11;

// Row 1 is a whole run; nothing else is certain on an empty board but the empty rows.
const std::vector<std::string> kRowFive = {"#....", "#####", "....#", ".#...", "...#."};

class HintTest : public ItemsPlayTest {
 protected:
  void useSlot(int slot) { tapNode(game()->getItemSlot(slot)); }
};

TEST_F(HintTest, TheHintShowsALineThenFillsWhatItProvesAndIgnoresAWrongCross) {
  useStages({kRowFive});
  setSlots({kHint});
  GameScene* g = open();
  setCrossMode(true);
  tapCell(7);  // a cross on a picture cell: a mistake
  setCrossMode(false);
  useSlot(0);
  ASSERT_TRUE(g->isHintRunning());
  EXPECT_EQ(UserData::getInstance()->getOwnItemId(0), -1) << "the item is used";
  EXPECT_TRUE(g->getHint().row);
  EXPECT_EQ(g->getHint().line, 1);
  EXPECT_EQ(status(5), CELL_STATUS_EMPTY) << "shown first, marked after a moment";
  tapCell(23);
  EXPECT_EQ(status(23), CELL_STATUS_EMPTY) << "the board waits for the hint";
  wait(1.3);
  EXPECT_FALSE(g->isHintRunning());
  for (int cell = 5; cell < 10; ++cell) EXPECT_EQ(status(cell), CELL_STATUS_FILLED) << cell;
  EXPECT_EQ(boardMarks(g)[7], CELL_STATUS_FILLED) << "the wrong cross gave way to the fill";
  EXPECT_EQ(g->getFilledCount(), 5);
  EXPECT_EQ(play().stage.useRandomItem, 1) << "counted as a random item for the rank";
  EXPECT_EQ(play().stage.useTimeItem, 0);
  tapCell(23);
  EXPECT_EQ(status(23), CELL_STATUS_FILLED) << "the play goes on";
}

TEST_F(HintTest, WithNoLineToAdvanceTheHintStaysInItsSlot) {
  // Every line holds one run of 1: no single line decides a cell.
  useStages({{"#....", ".#...", "..#..", "...#.", "....#"}});
  setSlots({kHint});
  GameScene* g = open();
  useSlot(0);
  EXPECT_FALSE(g->isHintRunning());
  EXPECT_EQ(UserData::getInstance()->getOwnItemId(0), kHint);
  EXPECT_EQ(play().stage.useRandomItem, 0);
}

TEST_F(HintTest, AHintThatFillsTheLastCellsClearsThePlay) {
  useStages({kRowFive});
  setSlots({kHint});
  resumeWith(
      {{0, CELL_STATUS_FILLED}, {14, CELL_STATUS_FILLED}, {16, CELL_STATUS_FILLED}, {23, CELL_STATUS_FILLED}},
      100);
  GameScene* g = open();
  useSlot(0);
  wait(1.3);
  EXPECT_EQ(g->getPhase(), GameScene::Phase::Over);
  EXPECT_TRUE(g->isCleared());
}

}  // namespace
