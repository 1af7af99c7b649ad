// The stroke a finger draws: a straight, gap-free run of cells along one row or one column,
// starting at the first cell touched. The first move off that cell locks the line (the row, or
// the column when the finger went further up or down than sideways); from then on every move
// makes the stroke run from its first cell to the cell of the line nearest the finger, however
// far the finger jumped in one event, longer or shorter.
#pragma once

#include <vector>

namespace play {

inline constexpr int kAxisNone = -1;
inline constexpr int kAxisRow = 0;
inline constexpr int kAxisColumn = 1;

struct StrokePath {
  std::vector<int>* cells;  // the stroke so far
  int* axis;                // kAxisNone until the stroke leaves its first cell
  int* selected;            // its last cell, -1 for none
};

// The finger is over `hit` (a cell of a board of side n, or -1 for none, which changes nothing).
// True when the stroke changed (the caller then updates its feedback).
bool advanceStroke(StrokePath stroke, int hit, int side);

}  // namespace play
