// Where things lie on the board, in the board picture's own coordinates (origin at its
// bottom-left, y up): the grid spans x 128 to 720 and y 0 to 592, each cell 592 / n points.
#pragma once

#include <vector>

namespace play {

inline constexpr float kGridLeft = 128;
inline constexpr float kGridSize = 592;
inline constexpr float kRowClueRight = 123;
inline constexpr float kColumnClueBottom = 597;
inline constexpr float kThumbnailX = 14;
inline constexpr float kThumbnailY = 594;
inline constexpr float kThumbnailSize = 112;
inline constexpr float kThumbnailCells = 108;
// A finger further than this from the stroke's line (either axis) drops the stroke.
inline constexpr float kDragOffDistance = 180;

struct BoardPoint {
  float x = 0;
  float y = 0;
};

// An axis-aligned rectangle by two corners (left <= right, bottom <= top).
struct BoardRect {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

enum class GridBarColor { Line, Red };

struct GridBar {
  BoardRect rect;  // in the grid draw node's coordinates (placed at (128, t))
  GridBarColor color;
};

class BoardGeometry {
 public:
  BoardGeometry() = default;
  // A board of side n (5, 10, 15 or 20; any other positive side works the same way).
  explicit BoardGeometry(int side);

  int side() const { return side_; }
  int cellCount() const { return side_ * side_; }
  float cellSize() const { return cell_; }
  // 2 for 5 x 5, else 1.
  float lineThickness() const { return thickness_; }
  bool contains(int index) const { return index >= 0 && index < cellCount(); }
  int rowOf(int index) const { return index / side_; }
  int columnOf(int index) const { return index % side_; }

  // The top-left corner of a cell's mark: floor(c x column + 128 - t), floor(t + 592 - c x row).
  BoardPoint markOrigin(int index) const;
  // The cell a point lies on, -1 for none (outside the grid or on the 2-point band along the
  // right and bottom edge of each cell). The first cell in index order wins.
  int hitCell(float x, float y) const;
  // Whether the point is far enough from the centre of `selected` to drop the stroke. Row and
  // column come from truncating division, so -1 means row 0, column -1.
  bool isDragOff(float x, float y, int selected) const;
  // Whether the point strays far enough from a stroke begun on `start` to drop it: before the
  // stroke has a line (`axis` neither 0, row, nor 1, column) from the start cell's centre, after
  // that from the whole row or column through it, end cell to end cell.
  bool isOffStrokeLine(float x, float y, int start, int axis) const;
  // The miniature square of a cell, inside the miniature's draw node.
  BoardRect thumbnailSquare(int index) const;
  // The grid's bars: the thin lines (skipping inner multiples of five), then the red lines.
  std::vector<GridBar> gridBars() const;
  // The box over a stroke of `length` cells that started at `first`, now at `current`, along
  // `axis` (0 row, else column): its top-left corner and size.
  BoardRect selectionBox(int first, int current, int length, int axis) const;

 private:
  BoardPoint cellCentre(int row, int column) const;

  int side_ = 0;
  float cell_ = 0;
  float thickness_ = 1;
};

}  // namespace play
