// Nonogram puzzles as the solver sees them: the clue of every line and a grid of cells that are
// unknown, empty or filled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "play/logic/line_solver.h"

class QuiltStage;

namespace quiltc {

// A line of n cells holds at most (n + 1) / 2 runs; n is at most 20.
constexpr int kMaxLineLength = play::kMaxLineCells;
constexpr int kMaxRuns = play::kMaxLineRuns;

// The cells the line solver works on (shared with the play's hint).
using Cell = play::LineCell;

struct Clues {
  int size = 0;
  std::vector<std::vector<int>> rows;     // run lengths of each row, left to right
  std::vector<std::vector<int>> columns;  // run lengths of each column, top to bottom
};

struct Grid {
  explicit Grid(int n = 0) : size(n), cells(static_cast<size_t>(n) * n, Cell::Unknown) {}
  Cell at(int row, int column) const { return cells[static_cast<size_t>(row) * size + column]; }
  Cell& at(int row, int column) { return cells[static_cast<size_t>(row) * size + column]; }
  bool complete() const;

  int size;
  std::vector<Cell> cells;
};

// The clues of a stage, computed with the game's own clue function.
Clues cluesOf(const QuiltStage& stage);
// The stage's picture as a solved grid.
Grid pictureOf(const QuiltStage& stage);

}  // namespace quiltc
