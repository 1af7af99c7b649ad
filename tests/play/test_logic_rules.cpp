// The rules of a play without the screen: geometry and hit test, clue slots and layout, the
// stroke path, applying strokes, worked-out clues, the clock, restoring a record, the stars.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogue/quilt_stage.h"
#include "play/logic/board_geometry.h"
#include "play/logic/cell_marking.h"
#include "play/logic/cell_status.h"
#include "play/logic/clue_layout.h"
#include "play/logic/line_check.h"
#include "play/logic/play_clock.h"
#include "play/logic/play_restore.h"
#include "play/logic/result_rules.h"
#include "play/logic/stroke_path.h"

namespace {

using namespace play;

QuiltStage stageOf(const std::vector<std::string>& rows) {
  QuiltStage stage;
  stage.setCellType(static_cast<_e_cellType>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) stage.setCellEnabled(r, c, rows[r][c] == '#');
  }
  return stage;
}

// The hit test as the rule reads: every cell in index order, the first whose band holds the point.
int hitByScan(int n, float x, float y) {
  const float c = 592.0f / static_cast<float>(n);
  for (int i = 0; i < n * n; ++i) {
    const float left = c * static_cast<float>(i % n) + 128;
    const float top = 592 - c * static_cast<float>(i / n);
    if (left <= x && x < left + c - 2 && top - (c - 2) <= y && y < top) return i;
  }
  return -1;
}

TEST(BoardGeometry, HitTestAgreesWithTheCellScanEverywhere) {
  for (int n : {5, 10, 15, 20}) {
    const BoardGeometry g(n);
    for (float x = 100; x <= 730; x += 0.25f) {
      for (float y = -10; y <= 600; y += 1.75f)
        ASSERT_EQ(g.hitCell(x, y), hitByScan(n, x, y)) << n << " " << x << " " << y;
    }
  }
}

TEST(BoardGeometry, GridLinesPerSize) {
  struct Case {
    int side;
    std::size_t lineBars;
    std::size_t redBars;
  };
  for (const Case& c : {Case{5, 12, 0}, Case{10, 20, 2}, Case{15, 28, 4}, Case{20, 36, 6}}) {
    std::size_t lines = 0, red = 0;
    for (const GridBar& bar : BoardGeometry(c.side).gridBars())
      (bar.color == GridBarColor::Red ? red : lines) += 1;
    EXPECT_EQ(lines, c.lineBars) << c.side;
    EXPECT_EQ(red, c.redBars) << c.side;
  }
  EXPECT_EQ(BoardGeometry(5).lineThickness(), 2);
  EXPECT_EQ(BoardGeometry(20).lineThickness(), 1);
}

TEST(BoardGeometry, MarksMiniatureAndDragOff) {
  const BoardGeometry g(15);
  // c = 39.4666..., t = 1: column 14 starts at floor(552.53 + 127) and row 14 at floor(1 + 39.46).
  EXPECT_EQ(g.markOrigin(14).x, 679);
  EXPECT_EQ(g.markOrigin(14).y, 593);
  EXPECT_EQ(g.markOrigin(14 * 15).y, 40);
  // The miniature squares are 108 / 15 = 7.2 points: the last ends at exactly 2 + 108.
  EXPECT_FLOAT_EQ(g.thumbnailSquare(14).right, 110);
  EXPECT_NEAR(g.thumbnailSquare(14 * 15).bottom, 2, 1e-4);
  // 180 points from the centre of the cell, on either axis.
  const BoardGeometry five(5);
  const float cx = 126 + (118.4f - 2) / 2, cy = 594 - (118.4f - 2) / 2;
  EXPECT_FALSE(five.isDragOff(cx + 180, cy, 0));
  EXPECT_TRUE(five.isDragOff(cx + 180.5f, cy, 0));
  EXPECT_TRUE(five.isDragOff(cx, cy - 181, 0));
}

TEST(BoardGeometry, AStrokeWithALineIsDroppedByStrayingFromTheLineNotFromItsEnd) {
  const BoardGeometry five(5);
  const float cx = 126 + (118.4f - 2) / 2, cy = 594 - (118.4f - 2) / 2;  // cell 0
  const float step = 118.4f;
  // Without a line yet: from the start cell, as the drag-off test.
  EXPECT_TRUE(five.isOffStrokeLine(cx + 181, cy, 0, -1));
  // Along row 0: anywhere between its end cells, up to 180 points beyond them or off the row
  // (cell edges are whole points, so centres lie up to a point off the multiples of 118.4).
  EXPECT_FALSE(five.isOffStrokeLine(cx + 4 * step + 178, cy, 0, 0));
  EXPECT_TRUE(five.isOffStrokeLine(cx + 4 * step + 182, cy, 0, 0));
  EXPECT_FALSE(five.isOffStrokeLine(cx + 2 * step, cy - 180, 0, 0));
  EXPECT_TRUE(five.isOffStrokeLine(cx + 2 * step, cy - 181, 0, 0));
  // Down column 0, begun on its second cell.
  EXPECT_FALSE(five.isOffStrokeLine(cx, cy - 4 * step - 150, 5, 1));
  EXPECT_TRUE(five.isOffStrokeLine(cx + 181, cy - 2 * step, 5, 1));
}

TEST(ClueLayout, EveryClueOfEveryLineHasItsOwnSlot) {
  std::set<int> slots;
  for (int line = 0; line < 20; ++line) {
    for (int k = 0; k < kCluesPerLine; ++k) {
      EXPECT_TRUE(slots.insert(rowClueSlot(line, k)).second);
      EXPECT_TRUE(slots.insert(columnClueSlot(line, k)).second);
    }
  }
  EXPECT_EQ(*slots.begin(), 0);
  EXPECT_EQ(*slots.rbegin(), kClueSlotCount - 1);
  EXPECT_EQ(rowClueSlot(0, kCluesPerLine), -1);
  EXPECT_EQ(columnClueSlot(20, 0), -1);
}

TEST(ClueLayout, RunsOfCrowdedLinesAndEmptyLines) {
  std::vector<std::string> rows(20, std::string(20, '.'));
  rows[0] = "#.#.#.#.#.#.#.#.#.#.";  // ten runs closed by a non-picture cell
  rows[1] = "#.#.#.#.#.#.#...####";  // eight runs, the last at the end
  const QuiltStage stage = stageOf(rows);
  LineClues clues;
  ASSERT_TRUE(rowClues(stage, 0, &clues));
  EXPECT_EQ(clues.count, 10);
  ASSERT_TRUE(rowClues(stage, 1, &clues));
  EXPECT_EQ(clues.count, 8);
  EXPECT_EQ(clues.runs[7], 4);
  ASSERT_TRUE(rowClues(stage, 2, &clues));
  EXPECT_EQ(clues.count, 0);
  EXPECT_FALSE(rowClues(stage, 20, &clues));
}

TEST(ClueLayout, ImagesAndGlyphs) {
  EXPECT_EQ(clueImage(10, false, "7"), "number/number_10_size_a.png");
  EXPECT_EQ(clueImage(10, false, "10"), "number/number_10_size_red.png");
  EXPECT_EQ(clueImage(10, true, "10"), "number/number_10_size_b.png");
  EXPECT_EQ(clueImage(20, true, "0"), "number/number_20_size_b.png");
  EXPECT_EQ(clueGlyphSize(5).width, 26);
  EXPECT_EQ(clueGlyphSize(15).height, 18);
  EXPECT_EQ(clueGlyphSize(7).width, 25);
}

TEST(ClueLayout, LabelsStepOutwardsAndShrinkOnlyWhenTheyWouldLeaveTheBoard) {
  const LineLayout three = layoutLine({13, 13, 13}, 1.3f, 121);
  EXPECT_FLOAT_EQ(three.scale, 1);
  EXPECT_FLOAT_EQ(three.offsets[2], 2 * 1.3f * 13);
  const LineLayout ten = layoutLine(std::vector<float>(10, 13), 1.3f, 121);
  EXPECT_LT(ten.scale, 1);
  EXPECT_FLOAT_EQ(ten.offsets.back() + 13 * ten.scale, 121);
}

struct StrokeCase {
  const char* name;
  std::vector<int> hits;  // cells under the finger, one move event each (-1 off the grid)
  std::vector<int> path;
  int axis;
};

TEST(StrokePath, DirectionLockGrowthAndShortening) {
  const int n = 5;
  const StrokeCase cases[] = {
      {"tap", {7}, {7}, kAxisNone},
      {"row to the right", {7, 8, 9}, {7, 8, 9}, kAxisRow},
      {"a far cell is reached in one move", {5, 9}, {5, 6, 7, 8, 9}, kAxisRow},
      {"a jump back past the start", {7, 9, 5}, {7, 6, 5}, kAxisRow},
      {"a far jump down locks the column", {2, 18}, {2, 7, 12, 17}, kAxisColumn},
      {"mostly sideways with a row change locks the row", {0, 8}, {0, 1, 2, 3}, kAxisRow},
      {"a locked column follows the finger's row", {2, 7, 24}, {2, 7, 12, 17, 22}, kAxisColumn},
      {"diagonal in the same row locks the row", {12, 14, 19}, {12, 13, 14}, kAxisRow},
      {"diagonal into another row locks the column", {12, 18, 24}, {12, 17, 22}, kAxisColumn},
      {"locked row ignores moves straight up", {12, 13, 8, 3}, {12, 13}, kAxisRow},
      {"going back shortens", {7, 8, 9, 8, 7}, {7}, kAxisRow},
      {"back past the start grows the other way", {7, 8, 7, 6}, {7, 6}, kAxisRow},
      {"upwards along a column", {22, 17, 12}, {22, 17, 12}, kAxisColumn},
      {"off the grid changes nothing", {7, -1, 8}, {7, 8}, kAxisRow},
      {"begun off the grid", {-1, 3, 4}, {3, 4}, kAxisRow},
  };
  for (const StrokeCase& c : cases) {
    std::vector<int> path;
    int axis = kAxisNone, selected = -1;
    for (int hit : c.hits) advanceStroke({&path, &axis, &selected}, hit, n);
    EXPECT_EQ(path, c.path) << c.name;
    EXPECT_EQ(axis, c.axis) << c.name;
    EXPECT_EQ(selected, path.empty() ? -1 : path.back()) << c.name;
  }
}

struct MarkCase {
  int status;
  bool picture;
  bool fill;
  CellAction action;
  int after;
  bool ends;
};

TEST(CellMarking, OneCellByStatusPictureAndMode) {
  const MarkCase cases[] = {
      {kEmpty, true, true, CellAction::AddFill, kFilled, false},
      {kEmpty, false, true, CellAction::AddWrong, kWrong, true},
      {kEmpty, true, false, CellAction::AddCross, kCrossed, false},
      {kEmpty, false, false, CellAction::AddCross, kCrossed, false},
      {kCrossed, true, true, CellAction::RemoveCross, kEmpty, false},
      {kCrossed, false, false, CellAction::RemoveCross, kEmpty, false},
      {kFilled, true, true, CellAction::None, kFilled, false},
      {kFilled, true, false, CellAction::None, kFilled, false},
      {kWrong, false, true, CellAction::None, kWrong, true},
      {kWrong, false, false, CellAction::None, kWrong, true},
  };
  for (const MarkCase& c : cases) {
    // Two picture cells, so one fill never solves the board.
    QuiltStage stage = stageOf({"#....", ".....", ".....", ".....", "....#"});
    stage.setCellEnabled(0, 0, c.picture);
    int status[25] = {};
    status[0] = c.status;
    StrokeMarker marker({5, status, &stage}, c.fill, c.status == kFilled ? 1 : 0, 0);
    const CellStep step = marker.mark(0);
    EXPECT_EQ(step.action, c.action) << c.status << c.picture << c.fill;
    EXPECT_EQ(status[0], c.after) << c.status << c.picture << c.fill;
    EXPECT_EQ(step.endsStroke, c.ends) << c.status << c.picture << c.fill;
  }
}

TEST(CellMarking, SoundsOncePenaltiesRiseAndTheLastFillSolves) {
  const QuiltStage stage = stageOf({"###..", ".....", ".....", ".....", "....."});
  int status[25] = {};
  int filled = 0;
  // A cross stroke over five cells: one cross sound.
  std::vector<CellStep> steps = applyStroke({5, status, &stage}, {5, 6, 7, 8, 9}, false, &filled, 0);
  int crossSounds = 0;
  for (const CellStep& s : steps) crossSounds += s.playCross ? 1 : 0;
  EXPECT_EQ(crossSounds, 1);
  // Fills over the crosses remove them, one cross sound again, nothing filled.
  steps = applyStroke({5, status, &stage}, {5, 6, 7}, true, &filled, 0);
  EXPECT_EQ(status[6], kEmpty);
  EXPECT_EQ(filled, 0);
  // The third picture cell solves the board; the stroke stops there.
  steps = applyStroke({5, status, &stage}, {0, 1, 2, 3, 4}, true, &filled, 0);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_TRUE(steps.back().solved);
  EXPECT_TRUE(steps[0].playPen);
  EXPECT_FALSE(steps[1].playPen);
  EXPECT_EQ(status[3], kEmpty);
  for (int wrong = 1; wrong <= 7; ++wrong) EXPECT_EQ(penaltyMinutes(wrong), wrong < 5 ? wrong : 5);
  // The penalty counts the wrong cells already on the board.
  int fresh[25] = {};
  fresh[24] = kWrong;
  steps = applyStroke({5, fresh, &stage}, {10, 11}, true, &filled, 1);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].penaltyMinutes, 2);
  EXPECT_TRUE(steps[0].playMiss);
}

struct LineCase {
  const char* picture;  // '#' picture cell
  const char* marks;    // '.' empty, 'f' filled, 'x' crossed, 'w' wrong
  const char* greyed;   // one character per clue: 'g' greyed, '-' not
};

TEST(LineCheck, RunsClosedFromEitherEdgeOrTheWholeLineFilled) {
  const LineCase cases[] = {
      {"##.#.", ".....", "--"},  {"##.#.", "ff...", "--"},   // open at the right: not closed
      {"##.#.", "ffx..", "g-"},  {"##.#.", "ffw..", "g-"},   // a red mark closes like a cross
      {"##.#.", "...fx", "--"},                              // from the right the run is not closed yet
      {"##.#.", "..xfx", "-g"},                              // closed from the right
      {"##.#.", "ffxf.", "gg"},                              // every picture cell filled
      {"#.#.#", "fx...", "g--"}, {"#.#.#", "f...f", "---"},  // edge runs need the next cell inward
      {"#.#.#", "fx.xf", "g-g"}, {"#.###", "x....", "--"},   // a crossed picture cell stops the scan
      {".....", "x.x..", ""},
  };
  for (const LineCase& c : cases) {
    LineCells line;
    for (const char* p = c.picture; *p; ++p) line.picture.push_back(*p == '#');
    for (const char* m = c.marks; *m; ++m)
      line.status.push_back(*m == 'f' ? kFilled : *m == 'x' ? kCrossed : *m == 'w' ? kWrong : kEmpty);
    const int clues = static_cast<int>(std::string(c.greyed).size());
    const auto satisfied = satisfiedClues(line, clues);
    std::string got;
    for (int k = 0; k < clues; ++k) got += satisfied[k] ? 'g' : '-';
    EXPECT_EQ(got, c.greyed) << c.picture << " " << c.marks;
  }
}

TEST(LineCheck, UnsolvedAgainWhenTheClosingCrossGoes) {
  LineCells line{{kFilled, kCrossed, kEmpty, kEmpty, kEmpty}, {true, false, true, false, true}};
  EXPECT_TRUE(satisfiedClues(line, 3)[0]);
  line.status[1] = kEmpty;
  EXPECT_FALSE(satisfiedClues(line, 3)[0]);
}

TEST(PlayClock, TicksPenaltiesBonusesAndTheirFloorAtZero) {
  EXPECT_EQ(clockText(1800), "30:00");
  EXPECT_EQ(clockText(tickClock(1800, false).remaining), "29:59");
  EXPECT_EQ(clockText(-1), "00:00");
  const ClockChange last = tickClock(1, false);
  EXPECT_TRUE(last.timedOut);
  EXPECT_EQ(last.elapsed, 1800);
  // A tick at zero (after a penalty left exactly zero) ends the play at zero, never below.
  const ClockChange atZero = tickClock(0, false);
  EXPECT_TRUE(atZero.timedOut);
  EXPECT_EQ(atZero.remaining, 0);
  EXPECT_EQ(atZero.elapsed, 1800);
  EXPECT_FALSE(tickClock(0, true).timedOut);
  EXPECT_TRUE(tickClock(0, true).stopClock);
  const ClockChange exact = applyPenaltyMinutes(60, 1, false);
  EXPECT_EQ(exact.remaining, 0);
  EXPECT_FALSE(exact.timedOut);
  const ClockChange below = applyPenaltyMinutes(59, 1, false);
  EXPECT_TRUE(below.timedOut);
  EXPECT_EQ(below.elapsed, 1800);
  EXPECT_FALSE(applyPenaltyMinutes(59, 1, true).timedOut);
  EXPECT_EQ(applyPenaltyMinutes(1000, 5, false).elapsed, 1100);
  EXPECT_EQ(addBonusMinutes(29 * 60, 5), 1800);
  EXPECT_EQ(addBonusMinutes(100, 3), 280);
  EXPECT_EQ(resumedRemaining(65), 1735);
  EXPECT_EQ(resumedRemaining(1801), 0);
  EXPECT_EQ(resumedRemaining(-5), 1800);
}

TEST(PlayRestore, KeepsOnlyStatusesTheBoardStillAllows) {
  const QuiltStage stage = stageOf({"##...", ".....", ".....", ".....", "....."});
  int status[400] = {};
  status[0] = kFilled;   // still a picture cell: kept
  status[2] = kFilled;   // no longer a picture cell: dropped
  status[1] = kWrong;    // now a picture cell: dropped, it could never be filled
  status[3] = kWrong;    // kept
  status[4] = kCrossed;  // kept
  status[5] = 7;         // not a status
  status[30] = kWrong;   // beyond a 5 x 5 board
  const RestoredPlay restored = restoreStatuses({5, status, &stage}, 400);
  EXPECT_EQ(restored.filledCount, 1);
  EXPECT_EQ(restored.wrongCount, 1);
  EXPECT_EQ(restored.droppedCount, 4);
  EXPECT_EQ(status[0], kFilled);
  EXPECT_EQ(status[1], kEmpty);
  EXPECT_EQ(status[2], kEmpty);
  EXPECT_EQ(status[3], kWrong);
  EXPECT_EQ(status[4], kCrossed);
  EXPECT_EQ(status[5], kEmpty);
  EXPECT_EQ(status[30], kEmpty);
}

TEST(ResultRules, StarsByRank) {
  const std::pair<int, std::string> cases[] = {
      {1, "caa"}, {2, "baa"}, {3, "bba"}, {4, "bbb"}, {0, "aaa"}, {5, "aaa"}, {-1, "aaa"},
  };
  for (const auto& [rank, expected] : cases) {
    std::string got;
    for (const char* image : starImages(rank)) got += std::string(image).substr(11, 1);
    EXPECT_EQ(got, expected) << rank;
  }
  EXPECT_EQ(secondsText(65), "01:05");
  EXPECT_EQ(secondsText(-3), "00:00");
}

}  // namespace
