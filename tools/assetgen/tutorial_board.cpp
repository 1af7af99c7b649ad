// The tutorial's board (see tutorial_board.h).
#include "tutorial_board.h"

#include <algorithm>

#include "draw.h"

namespace assetgen::tutorial {
namespace {

// The first stage of the first world ("Toy Castle", world order 0, stage order 0 of the shipped
// catalogue): the GO button of the tutorial screen starts the guided play on it, so the pictures
// explain the rules on exactly this board. Every clue the pictures show is worked out from these rows.
// clang-format off
const std::vector<std::string> kStageRows = {
    "#.#.#",
    "#####",
    "#####",
    "##.##",
    "##.##",
};
// clang-format on

// Where the board crop lands in the picture: board image rows 123..843 (the part below the bar,
// with the miniature and the column clues), scaled by kScale.
constexpr double kCropTop = 123, kScale = 0.8, kLeft = 32, kTop = 22;

BoardScene bareScene() {
  BoardScene s;
  s.picture = kStageRows;
  return s;
}

bool lineDone(const std::string& picture, const std::string& marks) {
  for (size_t i = 0; i < picture.size(); ++i)
    if (picture[i] == '#' && marks[i] != '#') return false;
  return true;
}

std::string columnOf(const std::vector<std::string>& rows, int column) {
  std::string out;
  for (const std::string& row : rows) out += row[column];
  return out;
}

}  // namespace

const std::vector<std::string>& stageRows() {
  return kStageRows;
}
int stageSide() {
  return static_cast<int>(kStageRows.size());
}
std::string stageColumn(int column) {
  return columnOf(kStageRows, column);
}

Marks::Marks() : rows_(kStageRows.size(), std::string(kStageRows.size(), '.')) {}

Marks& Marks::set(int r0, int c0, int r1, int c1, char mark, bool onPicture) {
  int n = stageSide();
  for (int r = std::max(r0, 0); r <= std::min(r1, n - 1); ++r)
    for (int c = std::max(c0, 0); c <= std::min(c1, n - 1); ++c)
      if ((kStageRows[r][c] == '#') == onPicture) rows_[r][c] = mark;
  return *this;
}

Marks& Marks::fill(int r0, int c0, int r1, int c1) {
  return set(r0, c0, r1, c1, '#', true);
}
Marks& Marks::cross(int r0, int c0, int r1, int c1) {
  return set(r0, c0, r1, c1, 'X', false);
}
Marks& Marks::wrong(int r, int c) {
  return set(r, c, r, c, 'W', false);
}

BoardScene Marks::scene() const {
  BoardScene s = bareScene();
  s.marks = rows_;
  int n = stageSide();
  for (int i = 0; i < n; ++i) {
    s.greyRows.push_back(lineDone(kStageRows[i], rows_[i]));
    s.greyColumns.push_back(lineDone(columnOf(kStageRows, i), columnOf(rows_, i)));
  }
  return s;
}

Point toPicture(Point p) {
  return Point{kLeft + p.x * kScale, kTop + (p.y - kCropTop) * kScale};
}
Point cellAt(int row, int column) {
  return toPicture(cellCentre(stageSide(), row, column));
}
Point rowClueAt(int row, int fromGrid) {
  return toPicture(rowClueCentre(bareScene(), row, fromGrid));
}
Point columnClueAt(int column, int fromGrid) {
  return toPicture(columnClueCentre(bareScene(), column, fromGrid));
}
int rowClueCount(int row) {
  return static_cast<int>(lineRuns(kStageRows[row]).size());
}
int columnClueCount(int column) {
  return static_cast<int>(lineRuns(stageColumn(column)).size());
}
double cellPixels() {
  return 592.0 / stageSide() * kScale;
}
Box boardBounds() {
  return Box{kLeft, kTop, kBoardWidth * kScale, (kBoardHeight - kCropTop) * kScale};
}

void paintCard(cairo_t* cr, int w, int h) {
  Box b{12, 8, w - 24.0, h - 18.0};
  softShadow(cr, b, 26, 6, 4, 0.35);
  roundedRectPath(cr, b, 26);
  fillVertical(cr, b.y, b.y + b.h, pal::cream, pal::linen);
  roundedRectPath(cr, b.inset(1.5), 24.5);
  strokeSolid(cr, rgb8(196, 160, 120), 3);
  roundedRectPath(cr, b.inset(8), 18);
  strokeStitches(cr, rgb8(214, 186, 150), 2, 5, 4);
}

void paintBoardCrop(cairo_t* cr, const BoardScene& s) {
  cairo_surface_t* board = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kBoardWidth, kBoardHeight);
  cairo_t* b = cairo_create(board);
  paintBoardScene(b, s);
  cairo_destroy(b);
  Box crop = boardBounds();
  softShadow(cr, crop, 14, 5, 3, 0.4);
  cairo_save(cr);
  roundedRectPath(cr, crop, 14);
  cairo_clip(cr);
  cairo_translate(cr, crop.x, crop.y);
  cairo_scale(cr, kScale, kScale);
  cairo_set_source_surface(cr, board, 0, -kCropTop);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  cairo_restore(cr);
  roundedRectPath(cr, crop, 14);
  strokeSolid(cr, pal::plum, 3);
  cairo_surface_destroy(board);
}

}  // namespace assetgen::tutorial
