// One move event of a stroke: the direction lock, then one step towards the finger.
#include "play/logic/stroke_path.h"

namespace play {
namespace {

int stepToward(int last, int hit, int axis, int side) {
  if (axis == kAxisColumn) {
    const int lastRow = last / side, hitRow = hit / side;
    return hitRow > lastRow ? last + side : (hitRow < lastRow ? last - side : last);
  }
  const int lastColumn = last % side, hitColumn = hit % side;
  return hitColumn > lastColumn ? last + 1 : (hitColumn < lastColumn ? last - 1 : last);
}

}  // namespace

bool advanceStroke(StrokePath stroke, int hit, int side) {
  std::vector<int>& cells = *stroke.cells;
  if (hit < 0 || side <= 0 || hit == *stroke.selected) return false;
  int next = hit;
  if (!cells.empty()) {
    const int last = cells.back();
    if (cells.size() == 1 && *stroke.axis == kAxisNone) {
      *stroke.axis = (hit / side != last / side) ? kAxisColumn : kAxisRow;
    }
    next = stepToward(last, hit, *stroke.axis, side);
  }
  if (next == *stroke.selected) return false;
  if (cells.size() >= 2 && next == cells[cells.size() - 2]) {
    cells.pop_back();
  } else {
    cells.push_back(next);
  }
  *stroke.selected = next;
  return true;
}

}  // namespace play
