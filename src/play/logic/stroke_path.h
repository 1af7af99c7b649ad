// The stroke a finger draws: a straight, gap-free run of cells along one row or one column,
// starting at the first cell touched. Each move event grows it by one cell towards the finger
// or, when the finger went back, shortens it by one.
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

// The finger is over `hit` (a cell of a board of side n, or -1). Moves the stroke at most one
// cell; true when the stroke changed (the caller then updates its feedback).
bool advanceStroke(StrokePath stroke, int hit, int side);

}  // namespace play
