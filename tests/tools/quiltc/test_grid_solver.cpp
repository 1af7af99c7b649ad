// Whole-grid solving and the uniqueness verdict, on known puzzles and against brute force.
#include <gtest/gtest.h>

#include <random>

#include "grid_solver.h"
#include "nonogram_oracle.h"

namespace {

using quiltc::Verdict;

std::vector<std::string> picture(const quiltc::Grid& grid) {
  std::vector<std::string> rows(grid.size);
  for (int r = 0; r < grid.size; ++r) {
    for (int c = 0; c < grid.size; ++c) rows[r] += grid.at(r, c) == quiltc::Cell::Filled ? '#' : '.';
  }
  return rows;
}

TEST(GridSolver, LineLogicSolvesAHeartAndCountsItsSteps) {
  const std::vector<std::string> heart = {".#.#.", "#####", "#####", ".###.", "..#.."};
  const quiltc::StageVerdict verdict = quiltc::judge(oracle::cluesOfRows(heart));
  EXPECT_EQ(verdict.verdict, Verdict::LineUnique);
  EXPECT_GT(verdict.lines.steps, 0);

  quiltc::Grid grid(5);
  const quiltc::LineLogicResult lines = quiltc::solveByLines(oracle::cluesOfRows(heart), &grid);
  EXPECT_TRUE(lines.complete);
  EXPECT_EQ(picture(grid), heart);
}

TEST(GridSolver, StalledLineLogicThatOnlyAGuessResolves) {
  // Line logic cannot start on this grid, yet only one picture fits the clues.
  const std::vector<std::string> rows = {"#....", "#...#", "...##", "..###", ".#..."};
  const quiltc::Clues clues = oracle::cluesOfRows(rows);
  ASSERT_EQ(oracle::countSolutions(clues), 1);
  const quiltc::StageVerdict verdict = quiltc::judge(clues);
  EXPECT_EQ(verdict.verdict, Verdict::NeedsGuessing);
  EXPECT_GT(verdict.search.guesses, 0);
  EXPECT_EQ(picture(verdict.search.first), rows);
}

TEST(GridSolver, TwoPicturesWithTheSameClues) {
  const quiltc::Clues clues = oracle::cluesOfRows({"#....", ".#...", ".....", ".....", "....."});
  ASSERT_EQ(oracle::countSolutions(clues), 2);
  EXPECT_EQ(quiltc::judge(clues).verdict, Verdict::Multiple);
}

TEST(GridSolver, CluesNoPictureMeets) {
  quiltc::Clues clues = oracle::cluesOfRows({"#####", ".....", ".....", ".....", "....."});
  clues.columns[0] = {2};
  EXPECT_EQ(quiltc::judge(clues).verdict, Verdict::NoSolution);
}

TEST(GridSolver, VerdictAgreesWithBruteForceOnRandomPictures) {
  std::mt19937 random(42);
  int seen[5] = {};
  for (int trial = 0; trial < 600; ++trial) {
    std::vector<std::string> rows(5, std::string(5, '.'));
    const unsigned density = 35 + random() % 40;
    for (auto& row : rows) {
      for (char& cell : row) cell = random() % 100 < density ? '#' : '.';
    }
    const quiltc::Clues clues = oracle::cluesOfRows(rows);
    const int solutions = oracle::countSolutions(clues);
    const quiltc::StageVerdict verdict = quiltc::judge(clues);
    seen[static_cast<int>(verdict.verdict)] += 1;
    switch (verdict.verdict) {
      case Verdict::LineUnique:
      case Verdict::NeedsGuessing:
        EXPECT_EQ(solutions, 1);
        break;
      case Verdict::Multiple:
        EXPECT_EQ(solutions, 2);
        break;
      default:
        ADD_FAILURE() << "a picture always has a solution";
    }
    const quiltc::Grade grade = quiltc::gradeOf(clues);
    EXPECT_EQ(grade.solved, verdict.verdict == Verdict::LineUnique);
    EXPECT_EQ(grade.passes, oracle::passesToSolve(clues));
    if (verdict.verdict == Verdict::LineUnique) {
      quiltc::Grid grid(5);
      quiltc::solveByLines(clues, &grid);
      EXPECT_EQ(picture(grid), rows);
    }
  }
  // The sample must exercise every verdict a picture can get.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
}

struct GradeCase {
  std::vector<std::string> rows;
  quiltc::LineDepth depth;
  int passes;
};

class GridGrade : public ::testing::TestWithParam<GradeCase> {};

// Each picture needs exactly its depth: the shallower depths stall on it.
TEST_P(GridGrade, ShallowestDepthThatSolvesAndThePassesItTakes) {
  const GradeCase& c = GetParam();
  const quiltc::Clues clues = oracle::cluesOfRows(c.rows);
  const quiltc::Grade grade = quiltc::gradeOf(clues);
  EXPECT_TRUE(grade.solved);
  EXPECT_EQ(grade.depth, c.depth);
  EXPECT_EQ(grade.passes, c.passes);
  EXPECT_EQ(oracle::passesToSolve(clues), c.passes);
  for (int d = 1; d < static_cast<int>(c.depth); ++d) {
    quiltc::Grid grid(clues.size);
    EXPECT_FALSE(quiltc::solveByLines(clues, &grid, static_cast<quiltc::LineDepth>(d)).complete);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, GridGrade,
    ::testing::Values(GradeCase{{"..####", ".##...", ".#.###", "#....#", "#.#...", ".#..##"},
                                quiltc::LineDepth::Overlap,
                                4},
                      GradeCase{{".....##", "#...#..", "#..###.", ".#.#..#", "#..#..#", "###.#.#", "#.#...."},
                                quiltc::LineDepth::Ranges,
                                6},
                      GradeCase{{"#...##", ".#.#..", "##.###", "...#.#", "#.##..", ".#...."},
                                quiltc::LineDepth::Enumeration,
                                5}));

TEST(GridSolver, SearchBudgetEndsUndecided) {
  // A diagonal of single cells has the clues of every permutation grid (20! solutions); with a
  // budget of one guess the search cannot settle it.
  std::vector<std::string> rows(20, std::string(20, '.'));
  for (int r = 0; r < 20; ++r) rows[r][r] = '#';
  const quiltc::Clues clues = oracle::cluesOfRows(rows);
  quiltc::Grid grid(20);
  const quiltc::SearchResult result = quiltc::countSolutions(clues, grid, 1);
  EXPECT_TRUE(result.exhausted);
  EXPECT_LT(result.solutions, 2);
}

}  // namespace
