// Board geometry: cell rectangles, the hit test, the drag-off distance, the miniature and the
// grid lines.
#include "play/logic/board_geometry.h"

#include <algorithm>
#include <cmath>

namespace play {

BoardGeometry::BoardGeometry(int side)
    : side_(side > 0 ? side : 0),
      cell_(side > 0 ? kGridSize / static_cast<float>(side) : 0),
      thickness_(side == 5 ? 2.0f : 1.0f) {}

BoardPoint BoardGeometry::markOrigin(int index) const {
  const float column = static_cast<float>(columnOf(index));
  const float row = static_cast<float>(rowOf(index));
  return {std::floor(cell_ * column + kGridLeft - thickness_),
          std::floor(thickness_ + kGridSize - cell_ * row)};
}

int BoardGeometry::hitCell(float x, float y) const {
  if (side_ <= 0) return -1;
  // Candidates from the arithmetic, confirmed with the exact band test; a neighbour is tried
  // too because the division can round across a cell boundary.
  const int column = static_cast<int>(std::floor((x - kGridLeft) / cell_));
  const int row = static_cast<int>(std::floor((kGridSize - y) / cell_));
  for (int r = row - 1; r <= row + 1; ++r) {
    if (r < 0 || r >= side_) continue;
    const float top = kGridSize - cell_ * static_cast<float>(r);
    if (!(top - (cell_ - 2) <= y && y < top)) continue;
    for (int k = column - 1; k <= column + 1; ++k) {
      if (k < 0 || k >= side_) continue;
      const float left = cell_ * static_cast<float>(k) + kGridLeft;
      if (left <= x && x < left + cell_ - 2) return r * side_ + k;
    }
  }
  return -1;
}

BoardPoint BoardGeometry::cellCentre(int row, int column) const {
  const float half = (cell_ - thickness_) / 2;
  return {std::floor(cell_ * static_cast<float>(column) + kGridLeft - thickness_) + half,
          std::floor(thickness_ + kGridSize - cell_ * static_cast<float>(row)) - half};
}

bool BoardGeometry::isDragOff(float x, float y, int selected) const {
  if (side_ <= 0) return true;
  const BoardPoint c = cellCentre(selected / side_, selected % side_);
  return x < c.x - kDragOffDistance || x > c.x + kDragOffDistance || y < c.y - kDragOffDistance ||
         y > c.y + kDragOffDistance;
}

bool BoardGeometry::isOffStrokeLine(float x, float y, int start, int axis) const {
  if (side_ <= 0 || !contains(start)) return isDragOff(x, y, start);
  if (axis != 0 && axis != 1) return isDragOff(x, y, start);
  const int row = rowOf(start), column = columnOf(start);
  // The line's two end cells: the first and last of the row, or the top and bottom of the column.
  const BoardPoint a = axis == 0 ? cellCentre(row, 0) : cellCentre(0, column);
  const BoardPoint b = axis == 0 ? cellCentre(row, side_ - 1) : cellCentre(side_ - 1, column);
  return x < std::min(a.x, b.x) - kDragOffDistance || x > std::max(a.x, b.x) + kDragOffDistance ||
         y < std::min(a.y, b.y) - kDragOffDistance || y > std::max(a.y, b.y) + kDragOffDistance;
}

BoardRect BoardGeometry::thumbnailSquare(int index) const {
  const float s = kThumbnailCells / static_cast<float>(side_);
  const float column = static_cast<float>(columnOf(index));
  const float row = static_cast<float>(rowOf(index));
  const float left = s * column + 2;
  const float top = 110 - s * row;
  return {left, top - s, left + s, top};
}

std::vector<GridBar> BoardGeometry::gridBars() const {
  std::vector<GridBar> bars;
  const float t = thickness_;
  const float length = kGridSize - t;
  for (int i = 0; i <= side_; ++i) {
    if (i > 0 && i < side_ && i % 5 == 0) continue;
    const float v = std::floor(cell_ * static_cast<float>(i) - t);
    bars.push_back({{0, v, length, v + t}, GridBarColor::Line});
    bars.push_back({{v, 0, v + t, length}, GridBarColor::Line});
  }
  for (int i = 5; i < side_; i += 5) {
    const float v = std::floor(cell_ * static_cast<float>(i) - 2);
    bars.push_back({{0, v, kGridSize - 2, v + 2}, GridBarColor::Red});
    bars.push_back({{v, 0, v + 2, kGridSize - 2}, GridBarColor::Red});
  }
  return bars;
}

BoardRect BoardGeometry::selectionBox(int first, int current, int length, int axis) const {
  const float c = cell_;
  const float t = thickness_;
  const float span = t + c * static_cast<float>(length);
  const BoardPoint here = markOrigin(current);
  const BoardPoint start = markOrigin(first);
  if (axis == 0) {
    const float left = columnOf(current) > columnOf(first) ? start.x : here.x;
    return {left, here.y - (c + t), left + span, here.y};
  }
  const float top = rowOf(current) > rowOf(first) ? start.y : here.y;
  return {here.x, top - span, here.x + c + t, top};
}

}  // namespace play
