// How strokes feel on a big board, by headless script lines on the play screen: a fast swipe
// that jumps many cells in one move event, a finger straying from the stroke's line, a second
// finger on the board while the first draws, and the counter of the stroke's length.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "framework/headless/script_runner.h"
#include "play_fixture.h"

namespace {

using playtest::PlayTest;

// Rows 3 and 6 are whole picture rows; row 5 misses its column 4.
const std::vector<std::string> kTen = {
    "#.........", "..........", "..........", "##########", "..........",
    "####.#####", "##########", "..........", "..........", ".........#",
};

int cell(int row, int column) {
  return row * 10 + column;
}

class PlayFeelTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    useStages({kTen});
    ASSERT_TRUE(open());
  }
  // "x y" of a cell's centre, moved by (dx, dy) design points.
  std::string point(int index, float dx = 0, float dy = 0) const {
    const fw::Vec2 p = at(index);
    std::ostringstream out;
    out << std::lround(p.x + dx) << " " << std::lround(p.y + dy);
    return out.str();
  }
  // Runs the script lines; a frame passes after each.
  void run(const std::vector<std::string>& lines) {
    std::ostringstream out;
    fw::ScriptRunner runner(driver_, out);
    for (const std::string& line : lines) {
      std::string reason;
      ASSERT_TRUE(runner.runLine(line, &reason)) << line << ": " << reason;
      ASSERT_TRUE(runner.runLine("wait 0.02", &reason)) << reason;
    }
  }
  std::vector<int> statuses(int row) const {
    std::vector<int> out;
    for (int k = 0; k < 10; ++k) out.push_back(status(cell(row, k)));
    return out;
  }
};

const std::vector<int> kWholeRow(10, 1);
const std::vector<int> kEmptyRow(10, 0);

TEST_F(PlayFeelTest, ARowSwipedInOneMoveFillsAsOneMovePerCellDoes) {
  run({"down " + point(cell(3, 0)), "move " + point(cell(3, 9)), "up " + point(cell(3, 9))});
  EXPECT_EQ(statuses(3), kWholeRow) << "one move from (3,0) to (3,9)";
  std::vector<std::string> slow{"down " + point(cell(6, 0))};
  for (int k = 1; k < 10; ++k) slow.push_back("move " + point(cell(6, k)));
  slow.push_back("up " + point(cell(6, 9)));
  run(slow);
  EXPECT_EQ(statuses(6), kWholeRow) << "one move per cell";
  EXPECT_EQ(game()->getFilledCount(), 20);
}

TEST_F(PlayFeelTest, AJumpAlongTheLineStillStopsAtTheFirstWrongFill) {
  run({"down " + point(cell(5, 0)), "move " + point(cell(5, 9)), "up " + point(cell(5, 9))});
  EXPECT_EQ(statuses(5), (std::vector<int>{1, 1, 1, 1, 3, 0, 0, 0, 0, 0}));
}

TEST_F(PlayFeelTest, AJumpOffTheLineGrowsTheStrokeLevelWithTheFinger) {
  // Locked on the row by a sideways first move, then two rows down and far right: the stroke runs
  // to column 8 of row 3, 2 x 59 points from the line.
  run({"down " + point(cell(3, 0)), "move " + point(cell(3, 2)), "move " + point(cell(5, 8)),
       "up " + point(cell(5, 8))});
  EXPECT_EQ(statuses(3), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(statuses(5), kEmptyRow);
}

TEST_F(PlayFeelTest, TheStrokeIsDroppedOnlyWhenTheFingerStraysFromItsLine) {
  // Far along the row past its end cell (more than 180 points from the cell the stroke reached
  // last) but on the line: kept.
  run({"down " + point(cell(3, 0)), "move " + point(cell(3, 9)), "move " + point(cell(3, 9), 150, 0),
       "up " + point(cell(3, 9), 150, 0)});
  EXPECT_EQ(statuses(3), kWholeRow);
  // 200 points off row 6: dropped, nothing marked.
  run({"down " + point(cell(6, 0)), "move " + point(cell(6, 5)), "move " + point(cell(6, 5), 0, 200),
       "up " + point(cell(6, 5), 0, 200)});
  EXPECT_EQ(statuses(6), kEmptyRow);
}

TEST_F(PlayFeelTest, ASecondFingerNeitherExtendsNorEndsTheStroke) {
  run({"down " + point(cell(3, 0)) + " 0", "down " + point(cell(6, 0)) + " 1",
       "move " + point(cell(6, 5)) + " 1"});
  EXPECT_EQ(game()->getTouchPath(), std::vector<int>{cell(3, 0)}) << "the second finger's moves are ignored";
  run({"up " + point(cell(6, 5)) + " 1"});
  EXPECT_EQ(statuses(3), kEmptyRow) << "the second finger's lift applies nothing";
  EXPECT_EQ(statuses(6), kEmptyRow);
  run({"move " + point(cell(3, 2)) + " 0", "up " + point(cell(3, 2)) + " 0"});
  EXPECT_EQ(statuses(3), (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(statuses(6), kEmptyRow);
  EXPECT_TRUE(game()->getTouchPath().empty());
}

TEST_F(PlayFeelTest, TheCounterShowsTheStrokesLengthAboveTheFingerWhileItIsDrawn) {
  EXPECT_EQ(game()->getStrokeCounter(), nullptr);
  run({"down " + point(cell(3, 0)), "move " + point(cell(3, 1)), "move " + point(cell(3, 2))});
  fw::Label* counter = game()->getStrokeCounter();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->getString(), "3");
  const fw::Vec2 shown = counter->getParent()->getPosition();
  EXPECT_GT(shown.y, at(cell(3, 2)).y + 60) << "above the finger, not under it";
  run({"move " + point(cell(3, 8))});
  EXPECT_EQ(game()->getStrokeCounter()->getString(), "9");
  run({"up " + point(cell(3, 8))});
  EXPECT_EQ(game()->getStrokeCounter(), nullptr);
}

TEST_F(PlayFeelTest, TheCounterFollowsAHeldKeyboardMark) {
  // The first arrow shows the cursor on cell 0; Z held while the cursor moves marks a stroke.
  run({"key right", "keydown z"});
  ASSERT_NE(game()->getStrokeCounter(), nullptr);
  EXPECT_EQ(game()->getStrokeCounter()->getString(), "1");
  run({"key down", "key down"});
  EXPECT_EQ(game()->getStrokeCounter()->getString(), "3");
  run({"keyup z"});
  EXPECT_EQ(game()->getStrokeCounter(), nullptr);
}

}  // namespace
