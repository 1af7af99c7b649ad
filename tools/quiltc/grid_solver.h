// Solving a whole grid: line deduction repeated until nothing changes, and a search that proves
// whether the solution is unique when line deduction stalls.
#pragma once

#include <string>

#include "line_solver.h"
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
LineLogicResult solveByLines(const Clues& clues, Grid* grid, LineDepth depth = LineDepth::Enumeration);

// How hard a stage is for a solver that uses line logic alone.
struct Grade {
  bool solved = false;  // line logic (enumeration) completes the grid
  // Passes: sweeps in which every row and then every column is solved once with full line
  // enumeration, counted up to the one that completes the grid.
  int passes = 0;
  // The shallowest line depth whose fixpoint completes the grid (Enumeration when none does).
  LineDepth depth = LineDepth::Enumeration;
};

Grade gradeOf(const Clues& clues);
// "P7 ranges" (or "unsolved" when line logic stalls).
std::string gradeText(const Grade& grade);

struct SearchResult {
  // 0, 1, or 2 meaning two or more.
  int solutions = 0;
  // Guesses made, and whether the node budget ran out before an answer.
  long guesses = 0;
  bool exhausted = false;
  Grid first;   // the first solution found
  Grid second;  // the second one, when there are several
};

// Counts the solutions that extend grid (up to two), guessing a cell whenever line deduction
// stalls. Stops with exhausted set after maxGuesses guesses.
SearchResult countSolutions(const Clues& clues, const Grid& grid, long maxGuesses = 200000);

enum class Verdict { LineUnique, NeedsGuessing, Multiple, NoSolution, Undecided };

struct StageVerdict {
  Verdict verdict = Verdict::Undecided;
  LineLogicResult lines;
  Grid stalled;  // the grid where line logic stopped (complete when it solved the stage)
  SearchResult search;
};

// Line logic from the empty grid, then the search when it stalls.
StageVerdict judge(const Clues& clues);
const char* verdictText(Verdict verdict);

}  // namespace quiltc
