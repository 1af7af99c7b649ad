// Grid fixpoint of the line deduction, and the uniqueness search.
#include "grid_solver.h"

#include "line_solver.h"

namespace quiltc {
namespace {

// Row lines are 0..n-1, column lines n..2n-1.
struct LineView {
  const Clues& clues;
  Grid* grid;

  int size() const { return clues.size; }
  const std::vector<int>& runs(int line) const {
    return line < size() ? clues.rows[line] : clues.columns[line - size()];
  }
  Cell& cell(int line, int i) const { return line < size() ? grid->at(line, i) : grid->at(i, line - size()); }
};

// Solves one line; marks the crossing lines of every new cell dirty.
LineOutcome deduceLine(const LineView& view, int line, LineDepth depth, std::vector<bool>* dirty) {
  const int n = view.size();
  Cell cells[kMaxLineLength];
  for (int i = 0; i < n; ++i) cells[i] = view.cell(line, i);
  const LineOutcome outcome = solveLine(view.runs(line), cells, n, depth);
  if (outcome != LineOutcome::Changed) return outcome;
  for (int i = 0; i < n; ++i) {
    if (view.cell(line, i) == cells[i]) continue;
    view.cell(line, i) = cells[i];
    if (dirty != nullptr) (*dirty)[line < n ? n + i : i] = true;
  }
  return outcome;
}

// Full passes (every row, then every column) until the grid is complete or a pass changes
// nothing; returns how many passes it took to complete it, or 0 when it stalls.
int passesToSolve(const Clues& clues) {
  Grid grid(clues.size);
  const LineView view{clues, &grid};
  for (int passes = 1;; ++passes) {
    bool changed = false;
    for (int line = 0; line < 2 * clues.size; ++line) {
      const LineOutcome outcome = deduceLine(view, line, LineDepth::Enumeration, nullptr);
      if (outcome == LineOutcome::Contradiction) return 0;
      changed = changed || outcome == LineOutcome::Changed;
    }
    if (grid.complete()) return passes;
    if (!changed) return 0;
  }
}

// The unknown cell to guess: the first unknown in the line with the fewest unknown cells, where a
// guess is most likely to settle something.
int guessCell(const Grid& grid) {
  int best = -1, bestUnknown = kMaxLineLength + 1;
  for (int r = 0; r < grid.size; ++r) {
    int unknown = 0, first = -1;
    for (int c = 0; c < grid.size; ++c) {
      if (grid.at(r, c) != Cell::Unknown) continue;
      if (first < 0) first = r * grid.size + c;
      ++unknown;
    }
    if (unknown > 0 && unknown < bestUnknown) best = first, bestUnknown = unknown;
  }
  return best;
}

void search(const Clues& clues, Grid grid, long maxGuesses, SearchResult* result) {
  const LineLogicResult lines = solveByLines(clues, &grid);
  if (lines.contradiction) return;
  if (lines.complete) {
    if (++result->solutions == 1) result->first = grid;
    if (result->solutions == 2) result->second = grid;
    return;
  }
  const int cell = guessCell(grid);
  for (Cell guess : {Cell::Filled, Cell::Empty}) {
    if (result->solutions >= 2 || result->exhausted) return;
    if (++result->guesses > maxGuesses) {
      result->exhausted = true;
      return;
    }
    Grid next = grid;
    next.cells[cell] = guess;
    search(clues, next, maxGuesses, result);
  }
}

}  // namespace

LineLogicResult solveByLines(const Clues& clues, Grid* grid, LineDepth depth) {
  LineLogicResult result;
  const LineView view{clues, grid};
  std::vector<bool> dirty(2 * clues.size, true);
  for (bool anyDirty = true; anyDirty;) {
    anyDirty = false;
    for (int line = 0; line < 2 * clues.size; ++line) {
      if (!dirty[line]) continue;
      dirty[line] = false;
      anyDirty = true;
      const LineOutcome outcome = deduceLine(view, line, depth, &dirty);
      if (outcome == LineOutcome::Contradiction) {
        result.contradiction = true;
        return result;
      }
      if (outcome == LineOutcome::Changed) ++result.steps;
    }
    if (anyDirty) ++result.sweeps;
  }
  result.complete = grid->complete();
  return result;
}

SearchResult countSolutions(const Clues& clues, const Grid& grid, long maxGuesses) {
  SearchResult result;
  search(clues, grid, maxGuesses, &result);
  return result;
}

Grade gradeOf(const Clues& clues) {
  Grade grade;
  grade.passes = passesToSolve(clues);
  grade.solved = grade.passes > 0;
  for (LineDepth depth : {LineDepth::Overlap, LineDepth::Ranges}) {
    Grid grid(clues.size);
    if (solveByLines(clues, &grid, depth).complete) {
      grade.depth = depth;
      break;
    }
  }
  return grade;
}

std::string gradeText(const Grade& grade) {
  if (!grade.solved) return "unsolved";
  return "P" + std::to_string(grade.passes) + " " + depthName(grade.depth);
}

StageVerdict judge(const Clues& clues) {
  StageVerdict verdict;
  Grid grid(clues.size);
  verdict.lines = solveByLines(clues, &grid);
  verdict.stalled = grid;
  if (verdict.lines.contradiction) {
    verdict.verdict = Verdict::NoSolution;
  } else if (verdict.lines.complete) {
    verdict.verdict = Verdict::LineUnique;
  } else {
    verdict.search = countSolutions(clues, grid);
    if (verdict.search.exhausted && verdict.search.solutions < 2) {
      verdict.verdict = Verdict::Undecided;
    } else {
      const Verdict byCount[] = {Verdict::NoSolution, Verdict::NeedsGuessing, Verdict::Multiple};
      verdict.verdict = byCount[verdict.search.solutions];
    }
  }
  return verdict;
}

const char* verdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::LineUnique:
      return "unique by line logic";
    case Verdict::NeedsGuessing:
      return "unique but needs guessing";
    case Verdict::Multiple:
      return "several solutions";
    case Verdict::NoSolution:
      return "no solution";
    case Verdict::Undecided:
      return "undecided (search budget spent)";
  }
  return "?";
}

}  // namespace quiltc
