// The line deduction against brute force over every assignment of short lines.
#include <gtest/gtest.h>

#include <random>

#include "line_solver.h"
#include "nonogram_oracle.h"

namespace {

using quiltc::Cell;
using quiltc::LineOutcome;

std::vector<Cell> lineOf(const std::string& text) {
  std::vector<Cell> line;
  for (char ch : text) line.push_back(ch == '#' ? Cell::Filled : ch == '.' ? Cell::Empty : Cell::Unknown);
  return line;
}

std::string textOf(const std::vector<Cell>& line) {
  std::string text;
  for (Cell c : line) text += c == Cell::Filled ? '#' : c == Cell::Empty ? '.' : '?';
  return text;
}

struct LineCase {
  std::vector<int> runs;
  const char* before;
  const char* after;  // "" for a contradiction
};

class LineDeduction : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineDeduction, FindsExactlyTheForcedCells) {
  const LineCase& c = GetParam();
  std::vector<Cell> line = lineOf(c.before);
  const LineOutcome outcome = quiltc::solveLine(c.runs, line.data(), static_cast<int>(line.size()));
  if (std::string(c.after).empty()) {
    EXPECT_EQ(outcome, LineOutcome::Contradiction) << c.before;
  } else {
    EXPECT_EQ(textOf(line), c.after);
    EXPECT_EQ(outcome, textOf(line) == c.before ? LineOutcome::Unchanged : LineOutcome::Changed);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineDeduction,
    ::testing::Values(LineCase{{3}, "?????", "??#??"}, LineCase{{5}, "?????", "#####"},
                      LineCase{{}, "?????", "....."}, LineCase{{1, 1}, "?????", "?????"},
                      LineCase{{2, 2}, "?????", "##.##"}, LineCase{{1}, "?#???", ".#..."},
                      LineCase{{2}, "?.???", "..?#?"}, LineCase{{3}, "#????", "###.."},
                      LineCase{{1, 3}, "?????", "#.###"}, LineCase{{4}, "??.??", ""},
                      LineCase{{1}, "#.#??", ""}, LineCase{{}, "??#??", ""}, LineCase{{3, 3}, "?????", ""},
                      LineCase{{1, 1}, "#.#..", "#.#.."},
                      LineCase{{9, 10}, "????????????????????", "#########.##########"}));

TEST(LineDeductionProperty, AgreesWithBruteForceOnRandomLines) {
  std::mt19937 random(20261223);
  for (int trial = 0; trial < 4000; ++trial) {
    const int n = 1 + static_cast<int>(random() % 12);
    std::vector<bool> picture(n);
    for (int i = 0; i < n; ++i) picture[i] = random() % 2;
    std::vector<int> runs = oracle::runsOf(picture);
    // Now and then a clue that does not belong to the picture, so contradictions come up too.
    if (trial % 5 == 0 && !runs.empty()) runs[random() % runs.size()] += 1;
    std::string before;
    for (int i = 0; i < n; ++i) before += random() % 3 ? '?' : (picture[i] ? '#' : '.');
    std::vector<Cell> line = lineOf(before);
    const LineOutcome outcome = quiltc::solveLine(runs, line.data(), n);
    const std::string expected = oracle::forcedCells(runs, before);
    if (expected.empty()) {
      EXPECT_EQ(outcome, LineOutcome::Contradiction) << before;
    } else {
      EXPECT_EQ(textOf(line), expected) << before;
    }
  }
}

struct DepthCase {
  std::vector<int> runs;
  const char* before;
  const char* overlap;
  const char* ranges;
  const char* enumeration;
};

class LineDepths : public ::testing::TestWithParam<DepthCase> {};

TEST_P(LineDepths, EachDepthFindsItsCells) {
  const DepthCase& c = GetParam();
  const std::pair<quiltc::LineDepth, const char*> expected[] = {
      {quiltc::LineDepth::Overlap, c.overlap},
      {quiltc::LineDepth::Ranges, c.ranges},
      {quiltc::LineDepth::Enumeration, c.enumeration}};
  for (const auto& [depth, after] : expected) {
    std::vector<Cell> line = lineOf(c.before);
    quiltc::solveLine(c.runs, line.data(), static_cast<int>(line.size()), depth);
    EXPECT_EQ(textOf(line), after) << quiltc::depthName(depth) << " on " << c.before;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineDepths,
    ::testing::Values(
        // Overlap of the two extreme placements, and the gaps both leave empty.
        DepthCase{{3}, "?????", "??#??", "??#??", "??#??"},
        DepthCase{{3}, "?#???", "?##?.", "?##?.", "?##?."}, DepthCase{{2, 1}, "????", "##.#", "##.#", "##.#"},
        // A gap too short for the run between two places it can go: ranges and enumeration.
        DepthCase{{2}, "??.?.??", "??.?.??", "??...??", "??...??"},
        // Only the run of 1 can cover the known cell, so its neighbour is empty: enumeration alone.
        DepthCase{{1, 1}, "???.#???", "???.#???", "???.#???", "???.#.??"}));

// True when every cell known in a is known the same way in b.
bool within(const std::string& a, const std::string& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != '?' && a[i] != b[i]) return false;
  }
  return true;
}

TEST(LineDepthProperty, ShallowDepthsAreSoundAndEachFindsWhatTheOneBeforeFinds) {
  std::mt19937 random(20270104);
  int gains[2] = {};
  for (int trial = 0; trial < 6000; ++trial) {
    const int n = 1 + static_cast<int>(random() % 12);
    std::vector<bool> picture(n);
    for (int i = 0; i < n; ++i) picture[i] = random() % 2;
    const std::vector<int> runs = oracle::runsOf(picture);
    std::string before;
    for (int i = 0; i < n; ++i) before += random() % 3 ? '?' : (picture[i] ? '#' : '.');
    std::string after[3];
    for (int d = 0; d < 3; ++d) {
      std::vector<Cell> line = lineOf(before);
      ASSERT_NE(quiltc::solveLine(runs, line.data(), n, static_cast<quiltc::LineDepth>(d + 1)),
                LineOutcome::Contradiction);
      after[d] = textOf(line);
    }
    ASSERT_EQ(after[2], oracle::forcedCells(runs, before)) << before;
    EXPECT_TRUE(within(before, after[0]) && within(after[0], after[1]) && within(after[1], after[2]))
        << before << " -> " << after[0] << " / " << after[1] << " / " << after[2];
    gains[0] += after[0] != after[1];
    gains[1] += after[1] != after[2];
  }
  EXPECT_GT(gains[0], 0);
  EXPECT_GT(gains[1], 0);
}

TEST(LineDepthProperty, EveryDepthSeesAContradiction) {
  for (int d = 1; d <= 3; ++d) {
    std::vector<Cell> line = lineOf("#.#??");
    EXPECT_EQ(quiltc::solveLine({1}, line.data(), 5, static_cast<quiltc::LineDepth>(d)),
              LineOutcome::Contradiction);
  }
}

}  // namespace
