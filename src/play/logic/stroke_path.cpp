// One move event of a stroke: the direction lock, then the run from the first cell to the
// finger's cell of the locked line.
#include "play/logic/stroke_path.h"

#include <cstdlib>

namespace play {
namespace {

int lockAxis(int start, int hit, int side) {
  const int rows = std::abs(hit / side - start / side);
  const int columns = std::abs(hit % side - start % side);
  return rows != 0 && rows >= columns ? kAxisColumn : kAxisRow;
}

// The cell of the locked line through `start` that lies level with `hit`.
int onLine(int start, int hit, int axis, int side) {
  if (axis == kAxisColumn) return (hit / side) * side + start % side;
  return (start / side) * side + hit % side;
}

void fillRun(std::vector<int>& cells, int start, int end, int axis, int side) {
  const int unit = axis == kAxisColumn ? side : 1;
  const int step = end >= start ? unit : -unit;
  cells.clear();
  for (int cell = start;; cell += step) {
    cells.push_back(cell);
    if (cell == end) break;
  }
}

}  // namespace

bool advanceStroke(StrokePath stroke, int hit, int side) {
  std::vector<int>& cells = *stroke.cells;
  if (hit < 0 || side <= 0 || hit >= side * side || hit == *stroke.selected) return false;
  if (cells.empty()) {
    cells.push_back(hit);
    *stroke.selected = hit;
    return true;
  }
  const int start = cells.front();
  if (*stroke.axis == kAxisNone) *stroke.axis = lockAxis(start, hit, side);
  const int end = onLine(start, hit, *stroke.axis, side);
  if (end == *stroke.selected) return false;
  fillRun(cells, start, end, *stroke.axis, side);
  *stroke.selected = end;
  return true;
}

}  // namespace play
