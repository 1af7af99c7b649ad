// Solving a whole grid: line deduction repeated until nothing changes, and a search that proves
// whether the solution is unique when line deduction stalls.
#pragma once

#include "nonogram.h"

namespace quiltc {

struct LineLogicResult {
  bool contradiction = false;
  bool complete = false;
  // The grade: how many line deductions found at least one new cell.
  int steps = 0;
  // How many passes over the dirty lines it took.
  int sweeps = 0;
};

// Applies line deduction to every row and column until a fixpoint; grid is updated in place.
LineLogicResult solveByLines(const Clues& clues, Grid* grid);

struct SearchResult {
  // 0, 1, or 2 meaning two or more.
  int solutions = 0;
  // Guesses made, and whether the node budget ran out before an answer.
  long guesses = 0;
  bool exhausted = false;
  Grid first;  // the first solution found
};

// Counts the solutions that extend grid (up to two), guessing a cell whenever line deduction
// stalls. Stops with exhausted set after maxGuesses guesses.
SearchResult countSolutions(const Clues& clues, const Grid& grid, long maxGuesses = 200000);

enum class Verdict { LineUnique, NeedsGuessing, Multiple, NoSolution, Undecided };

struct StageVerdict {
  Verdict verdict = Verdict::Undecided;
  LineLogicResult lines;
  SearchResult search;
};

// Line logic from the empty grid, then the search when it stalls.
StageVerdict judge(const Clues& clues);
const char* verdictText(Verdict verdict);

}  // namespace quiltc
