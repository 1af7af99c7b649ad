// The play board's pictures and whole-board scenes (see board_art.h).
#include "board_art.h"

#include "play/logic/clue_layout.h"

#include <cmath>

#include "fabric.h"
#include "text.h"

namespace assetgen {
namespace {

constexpr double kGridLeft = 128, kGridTop = 843 - 592;  // image coordinates of the grid corner
constexpr double kGridSize = 592;

double cellSize(int n) {
  return kGridSize / n;
}
double lineWidth(int n) {
  return n == 5 ? 2 : 1;
}
Rgb gridLineColour(int n) {
  return n == 5 ? rgb8(0, 97, 218) : rgb8(58, 87, 123);
}
const Rgb kBlockLine = rgb8(192, 23, 0);
const Rgb kFilled = rgb8(31, 31, 31);

// Lane colours: alternate stripes, and for grids of 10 and more a second pair every five lanes so
// the blocks of five read at a glance.
Rgb laneColour(int index, int n) {
  static const Rgb warm[2] = {rgb8(255, 251, 242), rgb8(255, 240, 214)};
  static const Rgb cool[2] = {rgb8(243, 248, 255), rgb8(226, 238, 252)};
  bool coolGroup = n >= 10 && (index / 5) % 2 == 1;
  return coolGroup ? cool[index % 2] : warm[index % 2];
}

void paintLanes(cairo_t* cr, Box panel, int n, bool rows) {
  double c = cellSize(n);
  cairo_save(cr);
  roundedRectPath(cr, panel, 12);
  cairo_clip(cr);
  for (int i = 0; i < n; ++i) {
    setColor(cr, laneColour(i, n));
    if (rows)
      cairo_rectangle(cr, panel.x, kGridTop + c * i, panel.w, c);
    else
      cairo_rectangle(cr, kGridLeft + c * i, panel.y, c, panel.h);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  roundedRectPath(cr, panel.inset(0.75), 12);
  strokeSolid(cr, rgb8(214, 190, 160), 1.5);
  roundedRectPath(cr, panel.inset(5), 8);
  strokeStitches(cr, rgb8(224, 200, 170), 1.5, 4, 3.5, 0.9);
}

void paintGridBackground(cairo_t* cr, int n) {
  setColor(cr, rgb8(255, 253, 248));
  cairo_rectangle(cr, kGridLeft, kGridTop, kGridSize, kGridSize);
  cairo_fill(cr);
  if (n < 10) return;
  // Every other block of 5 x 5 cells carries a faint tint.
  double block = cellSize(n) * 5;
  setColor(cr, rgb8(238, 244, 252));
  for (int j = 0; j < n / 5; ++j)
    for (int i = 0; i < n / 5; ++i)
      if ((i + j) % 2 == 1) cairo_rectangle(cr, kGridLeft + i * block, kGridTop + j * block, block, block);
  cairo_fill(cr);
}

void paintCornerPatch(cairo_t* cr) {
  // The patch under the miniature (which the game draws as a white square at (14, 594)).
  Box patch{4, 4, 119, 243};
  cairo_save(cr);
  roundedRectPath(cr, patch, 14);
  cairo_clip(cr);
  fillFabric(cr, rgb8(150, 126, 180), Print::Dots, 16);
  cairo_restore(cr);
  roundedRectPath(cr, patch.inset(1), 14);
  strokeSolid(cr, pal::plum, 2);
  roundedRectPath(cr, patch.inset(6), 9);
  strokeStitches(cr, pal::cream, 1.6, 4, 3.5, 0.9);
  // A soft shadow where the miniature will sit, so the white square looks set into the patch.
  softShadow(cr, Box{14, 843 - 594 - 112, 112, 112}, 2, 6, 2, 0.5);
}

// The two diagonals of the square from (lo, lo) to (hi, hi): the X of the cross and wrong marks.
void diagonalsPath(cairo_t* cr, double lo, double hi) {
  cairo_move_to(cr, lo, lo);
  cairo_line_to(cr, hi, hi);
  cairo_move_to(cr, hi, lo);
  cairo_line_to(cr, lo, hi);
}

}  // namespace

// The atlases are drawn at the glyph sizes the play screen cuts them by.
GlyphSize digitGlyphSize(int n) {
  const play::GlyphSize size = play::clueGlyphSize(n);
  return {size.width, size.height};
}

void paintBoardPicture(cairo_t* cr, int n) {
  // Linen under everything, then the two clue panels, the corner patch and the grid.
  setColor(cr, pal::linen);
  cairo_paint(cr);
  weave(cr, 4, 0.05);
  paintLanes(cr, Box{2, kGridTop, 121, kGridSize + 6}, n, true);
  paintLanes(cr, Box{kGridLeft, -12, kGridSize + 6, 258}, n, false);
  paintCornerPatch(cr);
  paintGridBackground(cr, n);
}

void paintDigit(cairo_t* cr, char digit, Box box, DigitVariant variant) {
  TextStyle st;
  st.size = box.h * 1.08;
  switch (variant) {
    case DigitVariant::Normal:
      st.fill = rgb8(40, 48, 92);
      break;
    case DigitVariant::TwoDigit:
      st.fill = rgb8(212, 44, 56);
      break;
    case DigitVariant::Satisfied:
      st.fill = rgb8(186, 182, 194);
      break;
  }
  drawText(cr, std::string(1, digit), box.cx(), box.cy(), st, true);
}

void paintCrossMark(cairo_t* cr, double size) {
  double k = size / 105.0, a = 28 * k, b = 77 * k;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  diagonalsPath(cr, a, b);
  cairo_set_line_width(cr, 13 * k);
  setColor(cr, rgb8(255, 255, 255), 0.8);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 9 * k);
  setColor(cr, rgb8(104, 116, 158));
  cairo_stroke(cr);
  cairo_restore(cr);
}

void paintWrongMark(cairo_t* cr, double size) {
  double k = size / 105.0, a = 24 * k, b = 81 * k;
  cairo_save(cr);
  setColor(cr, rgb8(255, 218, 214));
  cairo_rectangle(cr, 0, 0, size, size);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  diagonalsPath(cr, a, b);
  cairo_set_line_width(cr, 15 * k);
  setColor(cr, rgb8(226, 40, 44));
  cairo_stroke(cr);
  cairo_restore(cr);
}

std::vector<int> lineRuns(const std::string& cells) {
  std::vector<int> runs;
  int run = 0;
  for (char ch : cells) {
    if (ch == '#') {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  if (run > 0) runs.push_back(run);
  return runs;
}

Point cellCentre(int n, int row, int column) {
  double c = cellSize(n);
  return Point{kGridLeft + c * column + c / 2, kGridTop + c * row + c / 2};
}

namespace {

std::string columnOf(const BoardScene& s, int k) {
  std::string col;
  for (const std::string& row : s.picture) col += row[k];
  return col;
}

// Width of a clue label: one glyph per character.
double labelWidth(int value, GlyphSize g) {
  return g.w * (value >= 10 ? 2 : 1);
}

}  // namespace

Point rowClueCentre(const BoardScene& s, int row, int fromGrid) {
  int n = static_cast<int>(s.picture.size());
  GlyphSize g = digitGlyphSize(n);
  std::vector<int> runs = lineRuns(s.picture[row]);
  double x = 123;
  for (int i = 0; i < fromGrid; ++i) x -= 1.3 * labelWidth(runs[runs.size() - 1 - i], g);
  int value = runs.empty() ? 0 : runs[runs.size() - 1 - fromGrid];
  return Point{x - labelWidth(value, g) / 2, cellCentre(n, row, 0).y};
}

Point columnClueCentre(const BoardScene& s, int column, int fromGrid) {
  int n = static_cast<int>(s.picture.size());
  GlyphSize g = digitGlyphSize(n);
  double yBoard = 597 + 1.1 * g.h * fromGrid + g.h / 2.0;
  return Point{cellCentre(n, 0, column).x, kBoardHeight - yBoard};
}

namespace {

void paintClueLabel(cairo_t* cr, int value, Point centre, GlyphSize g, bool grey) {
  std::string text = std::to_string(value);
  DigitVariant v =
      grey ? DigitVariant::Satisfied : (text.size() > 1 ? DigitVariant::TwoDigit : DigitVariant::Normal);
  double left = centre.x - g.w * text.size() / 2.0;
  for (size_t i = 0; i < text.size(); ++i)
    paintDigit(cr, text[i], Box{left + g.w * i, centre.y - g.h / 2.0, double(g.w), double(g.h)}, v);
}

void paintClues(cairo_t* cr, const BoardScene& s) {
  int n = static_cast<int>(s.picture.size());
  GlyphSize g = digitGlyphSize(n);
  for (int r = 0; r < n; ++r) {
    std::vector<int> runs = lineRuns(s.picture[r]);
    bool grey = r < static_cast<int>(s.greyRows.size()) && s.greyRows[r];
    if (runs.empty()) paintClueLabel(cr, 0, rowClueCentre(s, r, 0), g, true);
    for (size_t k = 0; k < runs.size(); ++k)
      paintClueLabel(cr, runs[runs.size() - 1 - k], rowClueCentre(s, r, static_cast<int>(k)), g, grey);
  }
  for (int col = 0; col < n; ++col) {
    std::vector<int> runs = lineRuns(columnOf(s, col));
    bool grey = col < static_cast<int>(s.greyColumns.size()) && s.greyColumns[col];
    if (runs.empty()) paintClueLabel(cr, 0, columnClueCentre(s, col, 0), g, true);
    for (size_t k = 0; k < runs.size(); ++k)
      paintClueLabel(cr, runs[runs.size() - 1 - k], columnClueCentre(s, col, static_cast<int>(k)), g, grey);
  }
}

// Marks at the play screen's positions: top-left corner (floor(c*col + 128 - t), floor(t + 592 - c*row))
// in board coordinates, c + t on each side.
void paintMarks(cairo_t* cr, const BoardScene& s) {
  int n = static_cast<int>(s.picture.size());
  double c = cellSize(n), t = lineWidth(n), side = c + t;
  for (int r = 0; r < n; ++r)
    for (int k = 0; k < n; ++k) {
      char m = s.marks[r][k];
      if (m == '.') continue;
      double x = std::floor(c * k + 128 - t), y = kBoardHeight - std::floor(t + 592 - c * r);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      if (m == '#') {
        setColor(cr, kFilled);
        cairo_rectangle(cr, 0, 0, side, side);
        cairo_fill(cr);
      } else if (m == 'X') {
        paintCrossMark(cr, side);
      } else if (m == 'W') {
        paintWrongMark(cr, side);
      }
      cairo_restore(cr);
    }
}

// Grid bars exactly as the play screen's draw node lays them: a node at (128, t), bars at whole
// numbers, red bars every five cells.
void paintGridLines(cairo_t* cr, int n) {
  double c = cellSize(n), t = lineWidth(n);
  auto bar = [&](double x0, double y0, double x1, double y1) {
    // Node coordinates (y up) to image coordinates.
    double bx0 = 128 + x0, bx1 = 128 + x1, by0 = t + y0, by1 = t + y1;
    cairo_rectangle(cr, bx0, kBoardHeight - by1, bx1 - bx0, by1 - by0);
  };
  for (int i = 0; i <= n; ++i) {
    if (i > 0 && i < n && i % 5 == 0) continue;
    double v = std::floor(c * i - t);
    bar(0, v, kGridSize - t, v + t);
    bar(v, 0, v + t, kGridSize - t);
  }
  setColor(cr, gridLineColour(n));
  cairo_fill(cr);
  for (int i = 5; i < n; i += 5) {
    double v = std::floor(c * i - 2);
    bar(0, v, 590, v + 2);
    bar(v, 0, v + 2, 590);
  }
  setColor(cr, kBlockLine);
  cairo_fill(cr);
}

void paintMiniature(cairo_t* cr, const BoardScene& s) {
  int n = static_cast<int>(s.picture.size());
  double ox = 14, oy = kBoardHeight - 594;  // node origin (bottom-left of the square) in the image
  cairo_rectangle(cr, ox, oy - 112, 112, 112);
  setColor(cr, pal::white);
  cairo_fill_preserve(cr);
  strokeSolid(cr, gridLineColour(n), 2);
  double q = 108.0 / n;
  setColor(cr, kFilled);
  for (int r = 0; r < n; ++r)
    for (int k = 0; k < n; ++k)
      if (s.marks[r][k] == '#') cairo_rectangle(cr, ox + q * k + 2, oy - (110 - q * r), q, q);
  cairo_fill(cr);
}

}  // namespace

void paintBoardScene(cairo_t* cr, const BoardScene& s) {
  int n = static_cast<int>(s.picture.size());
  paintBoardPicture(cr, n);
  paintMiniature(cr, s);
  paintClues(cr, s);
  paintMarks(cr, s);
  paintGridLines(cr, n);
}

}  // namespace assetgen
