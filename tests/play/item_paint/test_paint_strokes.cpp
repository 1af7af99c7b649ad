// Paint strokes: only filled cells take colour, colours land in the 20-wide colour list with the
// painted flag, undo goes back by whole strokes, the eraser paints black, and no tag or cell
// reaches outside the palette or the list.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "play/item_paint/paint_strokes.h"
#include "records/color_table.h"

namespace {

using play::PaintStrokes;

fw::Color3B listColor(const _s_quiltStageUser& r, int listIndex) {
  return fw::Color3B(r.colorList[listIndex][0], r.colorList[listIndex][1], r.colorList[listIndex][2]);
}

bool sameColor(const fw::Color3B& a, const fw::Color3B& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

// A 10 x 10 board whose first row and cell (3, 4) are filled; (1, 0) is crossed and (2, 0) wrong.
class PaintTest : public ::testing::Test {
 protected:
  static std::vector<int> boardStatus() {
    std::vector<int> status(records::kPlayCells, CELL_STATUS_EMPTY);
    for (int c = 0; c < 10; ++c) status[c] = CELL_STATUS_FILLED;
    status[34] = CELL_STATUS_FILLED;
    status[10] = CELL_STATUS_CROSSED;
    status[20] = CELL_STATUS_WRONG;
    return status;
  }
  _s_quiltStageUser record;
  PaintStrokes strokes{10, play::paintableCells(10, boardStatus().data())};
};

TEST_F(PaintTest, StrokePaintsOnlyFilledCellsIntoTheTwentyWideListWithTheFlag) {
  const auto changes = strokes.paintStroke(record, {0, 10, 20, 30}, 3);  // down the first column
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].cell, 0);
  EXPECT_TRUE(record.colorUsed);
  strokes.paintStroke(record, {34}, 7);
  // Board cell (3, 4) of a 10 x 10 stage is list entry 3 * 20 + 4, not 34.
  EXPECT_TRUE(sameColor(listColor(record, 64), records::colorTableEntry(7)));
  EXPECT_TRUE(sameColor(listColor(record, 34), fw::Color3B(0, 0, 0)));
  EXPECT_TRUE(sameColor(play::storedCellColor(record, 10, 34), records::colorTableEntry(7)));
  EXPECT_EQ(strokes.strokeCount(), 2);
}

TEST_F(PaintTest, StrokesThatPaintNothingLeaveNothingToUndoAndNoFlag) {
  EXPECT_TRUE(strokes.paintStroke(record, {10, 20, 30, 40}, 5).empty());
  EXPECT_TRUE(strokes.paintStroke(record, {0, 1}, 13).empty());  // undo is not a colour
  EXPECT_TRUE(strokes.paintStroke(record, {0, 1}, -1).empty());
  EXPECT_TRUE(strokes.paintStroke(record, {-5, 100, 400, 1000}, 2).empty());  // off the board
  EXPECT_FALSE(strokes.canUndo());
  EXPECT_FALSE(record.colorUsed);
  _s_quiltStageUser untouched;
  EXPECT_EQ(std::memcmp(record.colorList, untouched.colorList, sizeof record.colorList), 0);
}

TEST_F(PaintTest, UndoRestoresWholeStrokesLastFirst) {
  strokes.paintStroke(record, {0, 1, 2, 3, 4}, 3);  // five cells in one stroke
  strokes.paintStroke(record, {2}, 4);
  strokes.paintStroke(record, {2}, play::kEraserTag);  // the eraser paints black
  EXPECT_TRUE(sameColor(listColor(record, 2), fw::Color3B(0, 0, 0)));

  auto undone = strokes.undo(record);
  ASSERT_EQ(undone.size(), 1u);
  EXPECT_TRUE(sameColor(listColor(record, 2), records::colorTableEntry(4)));
  strokes.undo(record);
  EXPECT_TRUE(sameColor(listColor(record, 2), records::colorTableEntry(3)));
  EXPECT_TRUE(strokes.canUndo());
  undone = strokes.undo(record);  // one press takes back the whole five-cell stroke
  EXPECT_EQ(undone.size(), 5u);
  EXPECT_EQ(undone.front().cell, 4);
  for (int c = 0; c < 5; ++c) EXPECT_TRUE(sameColor(listColor(record, c), fw::Color3B(0, 0, 0))) << c;
  EXPECT_FALSE(strokes.canUndo());
  EXPECT_TRUE(strokes.undo(record).empty());
}

TEST_F(PaintTest, UndoBringsBackColoursOfAnEarlierPainting) {
  const fw::Color3B earlier = records::colorTableEntry(9);
  record.colorList[5][0] = earlier.r;
  record.colorList[5][1] = earlier.g;
  record.colorList[5][2] = earlier.b;
  strokes.paintStroke(record, {5}, 11);
  strokes.undo(record);
  EXPECT_TRUE(sameColor(listColor(record, 5), earlier));
}

TEST(PaintButtons, EachColourSetOffersItsThreeColoursEraserAndUndo) {
  struct Case {
    int colorSet;
    std::vector<int> palette;
  } cases[] = {
      {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {1, {0, 1, 2}},
      {2, {3, 4, 5}},
      {3, {6, 7, 8}},
      {4, {9, 10, 11}},
      {5, {}},
      {-1, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> usable;
    for (int tag = 0; tag < 12; ++tag)
      if (play::paintButtonInSet(c.colorSet, tag)) usable.push_back(tag);
    EXPECT_EQ(usable, c.palette) << "set " << c.colorSet;
    EXPECT_TRUE(play::paintButtonInSet(c.colorSet, play::kEraserTag));
    EXPECT_TRUE(play::paintButtonInSet(c.colorSet, play::kUndoTag));
    EXPECT_FALSE(play::paintButtonInSet(c.colorSet, 14));
  }
  EXPECT_FALSE(play::paintColorForTag(12 + 1));
  EXPECT_FALSE(play::paintColorForTag(-1));
  EXPECT_TRUE(sameColor(*play::paintColorForTag(11), records::colorTableEntry(11)));
}

TEST(PaintList, CellsOutsideTheBoardHaveNoListEntry) {
  EXPECT_EQ(play::colorListIndex(20, 399), 399);
  EXPECT_EQ(play::colorListIndex(5, 24), 84);
  EXPECT_EQ(play::colorListIndex(5, 25), -1);
  EXPECT_EQ(play::colorListIndex(21, 0), -1);
  EXPECT_EQ(play::colorListIndex(0, 0), -1);
  EXPECT_EQ(play::colorListIndex(10, -1), -1);
}

}  // namespace
