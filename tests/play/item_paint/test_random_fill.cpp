// The random item's choice of cells and its run: only unfilled picture cells, every one of them
// reachable, 64-bit arithmetic on the largest board, and a run that always ends.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "catalogue/quilt_stage.h"
#include "play/item_paint/random_fill.h"
#include "records/records_types.h"

namespace {

using play::kRandomDrawRange;

// A stage of side n whose picture is the listed cells (row * n + column).
QuiltStage makeStage(int n, const std::vector<int>& picture) {
  QuiltStage stage;
  stage.setCellType(static_cast<_e_cellType>(n));
  for (int cell : picture) stage.setCellEnabled(cell / n, cell % n, true);
  return stage;
}

std::vector<int> everyCell(int n) {
  std::vector<int> all;
  for (int i = 0; i < n * n; ++i) all.push_back(i);
  return all;
}

TEST(RandomFillPick, ChoosesOnlyUnfilledPictureCellsInIndexOrderOfTheDraw) {
  const QuiltStage stage = makeStage(5, {1, 3, 7, 12, 24});
  int status[records::kPlayCells] = {};
  status[3] = CELL_STATUS_FILLED;
  status[12] = CELL_STATUS_CROSSED;  // a crossed picture cell can still be filled
  status[0] = CELL_STATUS_WRONG;
  // Candidates are 1, 7, 12, 24: the draw range is cut into four equal parts.
  struct Case {
    long long draw;
    int cell;
  } cases[] = {
      {0, 1},
      {kRandomDrawRange / 4 - 1, 1},
      {kRandomDrawRange / 4, 7},
      {kRandomDrawRange / 2, 12},
      {kRandomDrawRange - 1, 24},
      {kRandomDrawRange, 1},  // folded back into the range
      {-1, 24},               // a negative draw folds to the top of the range
      {5 * kRandomDrawRange + 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(play::pickRandomFillCell(stage, status, c.draw), c.cell) << "draw " << c.draw;
  }
  EXPECT_EQ(play::countUnfilledPictureCells(stage, status), 4);
}

TEST(RandomFillPick, LargestBoardUsesSixtyFourBitsAndReachesEveryCell) {
  const QuiltStage stage = makeStage(20, everyCell(20));
  int status[records::kPlayCells] = {};
  // 400 x (2^31 - 1) does not fit 32 bits: the last draw must still give the last cell.
  EXPECT_EQ(play::pickRandomFillCell(stage, status, kRandomDrawRange - 1), 399);
  std::set<int> reached;
  for (int k = 0; k < 400; ++k) {
    reached.insert(play::pickRandomFillCell(stage, status, (k * kRandomDrawRange + 399) / 400));
  }
  EXPECT_EQ(reached.size(), 400u);
  EXPECT_EQ(*reached.begin(), 0);
}

TEST(RandomFillPick, NoCandidateGivesNoneInsteadOfLooping) {
  int status[records::kPlayCells] = {};
  const QuiltStage empty = makeStage(10, {});
  EXPECT_EQ(play::pickRandomFillCell(empty, status, 12345), -1);
  const QuiltStage full = makeStage(5, {0, 6, 18});
  status[0] = status[6] = status[18] = CELL_STATUS_FILLED;
  EXPECT_EQ(play::pickRandomFillCell(full, status, 0), -1);
  const QuiltStage noGrid;  // a stage without a grid has no cells at all
  EXPECT_EQ(play::pickRandomFillCell(noGrid, status, 0), -1);
}

// Runs an item of `cells` on the stage, filling what each step picks; returns the steps.
std::vector<play::RandomItemRun::Step> runItem(const QuiltStage& stage, int* status, int cells) {
  play::RandomItemRun run;
  run.start(cells);
  std::vector<play::RandomItemRun::Step> steps;
  long long draw = 987654321;
  for (int guard = 0; guard < 1000 && run.isRunning(); ++guard) {
    steps.push_back(run.step(stage, status, draw));
    if (steps.back().cell >= 0) status[steps.back().cell] = CELL_STATUS_FILLED;
    draw = (draw * 48271) % (kRandomDrawRange - 1);
  }
  EXPECT_FALSE(run.isRunning());
  return steps;
}

TEST(RandomItemRun, EndsAfterItsCellsOrAsAClearWhenThePictureCompletes) {
  const QuiltStage stage = makeStage(5, {0, 1, 2, 3, 4, 10});
  struct Case {
    int alreadyFilled;  // picture cells filled before the item
    int itemCells;
    size_t steps;
    bool cleared;
  } cases[] = {
      {0, 3, 3, false},  // fewer cells than remain: three fills, the play goes on
      {3, 5, 3, true},   // more cells than remain: the last fill clears
      {3, 3, 3, true},   // exactly what remains: the last fill is the clear
      {6, 5, 1, true},   // nothing left: one empty step ends the play as a clear
      {0, 0, 1, false},  // an item worth nothing ends at once without a fill
  };
  const int picture[] = {0, 1, 2, 3, 4, 10};
  for (const Case& c : cases) {
    int status[records::kPlayCells] = {};
    for (int i = 0; i < c.alreadyFilled; ++i) status[picture[i]] = CELL_STATUS_FILLED;
    const auto steps = runItem(stage, status, c.itemCells);
    ASSERT_EQ(steps.size(), c.steps) << c.alreadyFilled << " filled, item " << c.itemCells;
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
      EXPECT_FALSE(steps[i].finished);
      EXPECT_FALSE(steps[i].cleared);
      EXPECT_GE(steps[i].cell, 0);
    }
    EXPECT_TRUE(steps.back().finished);
    EXPECT_EQ(steps.back().cleared, c.cleared) << c.alreadyFilled << " filled, item " << c.itemCells;
    std::set<int> filled;
    for (const auto& s : steps) {
      if (s.cell >= 0) {
        EXPECT_TRUE(filled.insert(s.cell).second) << "a cell was filled twice";
      }
    }
  }
}

TEST(RandomItemRun, StepsOutsideARunDoNothing) {
  const QuiltStage stage = makeStage(5, {0});
  int status[records::kPlayCells] = {};
  play::RandomItemRun run;
  const auto idle = run.step(stage, status, 0);
  EXPECT_EQ(idle.cell, -1);
  EXPECT_TRUE(idle.finished);
  EXPECT_FALSE(idle.cleared);
  run.start(4);
  run.stop();
  EXPECT_FALSE(run.isRunning());
  EXPECT_EQ(run.step(stage, status, 0).cell, -1);
}

}  // namespace
