// The hint's choice of a line, with the shared line solver.
#include "play/logic/hint.h"

#include "play/logic/cell_status.h"
#include "play/logic/line_solver.h"

namespace play {
namespace {

LineCell knownCell(const HintBoard& board, int cell) {
  const int status = board.status[cell];
  if (status == kFilled) return LineCell::Filled;
  if (status == kWrong) return LineCell::Empty;
  if (status == kCrossed && !board.picture[cell]) return LineCell::Empty;
  return LineCell::Unknown;
}

// What the line proves beyond the known cells; found stays false when nothing.
Hint lineHint(const HintBoard& board, bool row, int line, LineDepth depth) {
  const int n = board.side;
  const std::vector<int>& runs = row ? (*board.rows)[line] : (*board.columns)[line];
  std::vector<int> cells;
  std::vector<LineCell> known;
  for (int i = 0; i < n; ++i) {
    const int cell = row ? line * n + i : i * n + line;
    cells.push_back(cell);
    known.push_back(knownCell(board, cell));
  }
  std::vector<LineCell> solved = known;
  Hint hint;
  if (solveLine(runs, solved.data(), n, depth) != LineOutcome::Changed) return hint;
  hint.row = row;
  hint.line = line;
  for (int i = 0; i < n; ++i) {
    if (known[i] != LineCell::Unknown) continue;
    // A cross the player already put on a cell outside the picture needs no hint; any other
    // proven cell does.
    const int status = board.status[cells[i]];
    if (solved[i] == LineCell::Filled) hint.fills.push_back(cells[i]);
    if (solved[i] == LineCell::Empty && status != kCrossed) hint.crosses.push_back(cells[i]);
  }
  hint.found = !hint.fills.empty() || !hint.crosses.empty();
  return hint;
}

bool better(const Hint& a, const Hint& b) {
  if (!b.found) return a.found;
  if (a.fills.size() != b.fills.size()) return a.fills.size() > b.fills.size();
  return a.fills.size() + a.crosses.size() > b.fills.size() + b.crosses.size();
}

}  // namespace

Hint findHint(const HintBoard& board) {
  Hint best;
  if (board.side <= 0 || board.side > kMaxLineCells || !board.status || !board.picture || !board.rows ||
      !board.columns || static_cast<int>(board.rows->size()) != board.side ||
      static_cast<int>(board.columns->size()) != board.side)
    return best;
  // The simplest reasoning that works: a line the overlap of its runs advances is shown before
  // one that needs the ranges of the runs, and that before one that needs every placement.
  for (LineDepth depth : {LineDepth::Overlap, LineDepth::Ranges, LineDepth::Enumeration}) {
    for (bool row : {true, false}) {
      for (int line = 0; line < board.side; ++line) {
        Hint hint = lineHint(board, row, line, depth);
        if (better(hint, best)) best = std::move(hint);
      }
    }
    if (best.found) return best;
  }
  return best;
}

}  // namespace play
