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

// Forced cells from every assignment that fits: the answer line deduction must give.
std::string bruteForce(const std::vector<int>& runs, const std::string& before) {
  const int n = static_cast<int>(before.size());
  std::string forced;
  bool any = false;
  for (const std::vector<bool>& line : oracle::placements(runs, n)) {
    bool agrees = true;
    for (int i = 0; i < n; ++i) agrees = agrees && (before[i] == '?' || (before[i] == '#') == line[i]);
    if (!agrees) continue;
    std::string text;
    for (bool filled : line) text += filled ? '#' : '.';
    if (!any) forced = text;
    for (int i = 0; i < n; ++i) forced[i] = forced[i] == text[i] ? forced[i] : '?';
    any = true;
  }
  return any ? forced : "";
}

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
    const std::string expected = bruteForce(runs, before);
    if (expected.empty()) {
      EXPECT_EQ(outcome, LineOutcome::Contradiction) << before;
    } else {
      EXPECT_EQ(textOf(line), expected) << before;
    }
  }
}

}  // namespace
