// Painters of the tutorial pictures. Each page shows the tutorial board as the play screen draws it
// (board picture, clues, marks, grid lines, miniature) with marks and pointers for that page's text,
// plus the clock marker shown over the navigation bar on the time pages.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "board_art.h"
#include "draw.h"
#include "icons.h"
#include "painters.h"
#include "shadow.h"
#include "text.h"

namespace assetgen {
namespace {

// The tutorial's puzzle: a heart; row 0 has two runs, rows 1 and 2 five cells, column 0 three.
const std::vector<std::string> kHeart = {"##.##", "#####", "#####", ".###.", "..#.."};

BoardScene scene(const std::vector<std::string>& marks) {
  BoardScene s;
  s.picture = kHeart;
  s.marks = marks;
  s.greyRows.assign(5, false);
  s.greyColumns.assign(5, false);
  return s;
}
const std::vector<std::string> kEmpty = {".....", ".....", ".....", ".....", "....."};

// Where the board crop lands in the picture: board image rows 123..843 (the part below the bar,
// with the miniature and the column clues), scaled by kScale.
constexpr double kCropTop = 123, kScale = 0.8, kLeft = 32, kTop = 22;

Point toPicture(Point p) {
  return Point{kLeft + p.x * kScale, kTop + (p.y - kCropTop) * kScale};
}

void card(cairo_t* cr, int w, int h) {
  Box b{12, 8, w - 24.0, h - 18.0};
  softShadow(cr, b, 26, 6, 4, 0.35);
  roundedRectPath(cr, b, 26);
  fillVertical(cr, b.y, b.y + b.h, pal::cream, pal::linen);
  roundedRectPath(cr, b.inset(1.5), 24.5);
  strokeSolid(cr, rgb8(196, 160, 120), 3);
  roundedRectPath(cr, b.inset(8), 18);
  strokeStitches(cr, rgb8(214, 186, 150), 2, 5, 4);
}

void boardCrop(cairo_t* cr, const BoardScene& s) {
  cairo_surface_t* board = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kBoardWidth, kBoardHeight);
  cairo_t* b = cairo_create(board);
  paintBoardScene(b, s);
  cairo_destroy(b);
  double w = kBoardWidth * kScale, h = (kBoardHeight - kCropTop) * kScale;
  softShadow(cr, Box{kLeft, kTop, w, h}, 14, 5, 3, 0.4);
  cairo_save(cr);
  roundedRectPath(cr, Box{kLeft, kTop, w, h}, 14);
  cairo_clip(cr);
  cairo_translate(cr, kLeft, kTop);
  cairo_scale(cr, kScale, kScale);
  cairo_set_source_surface(cr, board, 0, -kCropTop);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  cairo_restore(cr);
  roundedRectPath(cr, Box{kLeft, kTop, w, h}, 14);
  strokeSolid(cr, pal::plum, 3);
  cairo_surface_destroy(board);
}

// Pointers drawn over the board, in picture coordinates.
void ring(cairo_t* cr, Point c, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_path_t* p = cairo_copy_path(cr);
  strokeSolid(cr, pal::white, 9);
  cairo_append_path(cr, p);
  strokeSolid(cr, rgb8(236, 70, 60), 5);
  cairo_path_destroy(p);
}

void boxRing(cairo_t* cr, Box b) {
  roundedRectPath(cr, b, 14);
  cairo_path_t* p = cairo_copy_path(cr);
  setColor(cr, rgb8(236, 116, 61), 0.16);
  cairo_fill(cr);
  cairo_append_path(cr, p);
  strokeSolid(cr, pal::white, 8);
  cairo_append_path(cr, p);
  strokeSolid(cr, rgb8(236, 70, 60), 4);
  cairo_path_destroy(p);
}

// A drag from a to b: a bold arrow with a white edge.
void dragArrow(cairo_t* cr, Point a, Point b) {
  double ang = std::atan2(b.y - a.y, b.x - a.x), head = 26;
  Point e{b.x - std::cos(ang) * head * 0.6, b.y - std::sin(ang) * head * 0.6};
  for (int pass = 0; pass < 2; ++pass) {
    Rgb c = pass == 0 ? pal::white : pal::coral;
    double wid = pass == 0 ? 18 : 10;
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, e.x, e.y);
    strokeSolid(cr, c, wid);
    cairo_save(cr);
    cairo_translate(cr, b.x, b.y);
    cairo_rotate(cr, ang);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, -head, -head * 0.62);
    cairo_line_to(cr, -head, head * 0.62);
    cairo_close_path(cr);
    cairo_restore(cr);
    setColor(cr, c);
    if (pass == 0) {
      cairo_set_line_width(cr, 8);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
  }
}

Point cellAt(int r, int c) {
  return toPicture(cellCentre(5, r, c));
}
Point rowClue(const BoardScene& s, int r, int k) {
  return toPicture(rowClueCentre(s, r, k));
}
double cellPx() {
  return 592.0 / 5 * kScale;
}

using Page = std::function<void(cairo_t*, int, int)>;

Page boardPage(BoardScene s, std::function<void(cairo_t*, const BoardScene&)> extras) {
  return [s, extras](cairo_t* cr, int w, int h) {
    card(cr, w, h);
    boardCrop(cr, s);
    if (extras) extras(cr, s);
  };
}

// Page 2: two strips of cells beside the two captions the screen writes on this picture.
void paintCaptionPage(cairo_t* cr, int w, int h) {
  card(cr, w, h);
  double cell = 64;
  auto strip = [&](double x, double y, int count, bool vertical) {
    for (int i = 0; i < count; ++i) {
      double cx = vertical ? x : x + i * cell, cy = vertical ? y + i * cell : y;
      cairo_rectangle(cr, cx, cy, cell, cell);
      setColor(cr, rgb8(31, 31, 31));
      cairo_fill(cr);
      cairo_rectangle(cr, cx + 1, cy + 1, cell - 2, cell - 2);
      strokeSolid(cr, rgb8(0, 97, 218), 2);
    }
  };
  // Three down, on the left of the first caption (kept clear: 148..628 x 115..215).
  GlyphSize g = digitGlyphSize(5);
  paintDigit(cr, '3', Box{75 - g.w * 0.75, 36, g.w * 1.5, g.h * 1.5}, DigitVariant::Normal);
  strip(43, 92, 3, true);
  dragArrow(cr, Point{75, 104}, Point{75, 270});
  // Five across, below the second caption (kept clear: 118..598 x 250..350).
  paintDigit(cr, '5', Box{58, 388, g.w * 1.5, g.h * 1.5}, DigitVariant::Normal);
  strip(118, 376, 5, false);
  dragArrow(cr, Point{134, 408}, Point{420, 408});
  iconHand(cr, 430, 424, 96);
  (void)w;
  (void)h;
}

// The clock marker over the navigation bar: a ring round the clock (right half of the title
// plate) and an arrow pointing up at it from below the bar.
void paintClockMarker(cairo_t* cr, int w, int h) {
  // Centred at (cx, 1193) in the game; the clock's middle is at (cx + 88, 1221), i.e. (268, 32) here.
  ring(cr, Point{268, 32}, 66, 24);
  // The arrow starts just below the bar (y 1157), clear of the page dots at 1138.
  dragArrow(cr, Point{212, 100}, Point{246, 62});
  (void)w;
  (void)h;
}

std::vector<std::string> withMarks(std::initializer_list<std::string> rows) {
  return std::vector<std::string>(rows);
}

}  // namespace

void addTutorialPainters(PainterMap& map) {
  map["tutorial/tuto_01.png"] = boardPage(scene(kEmpty), [](cairo_t* cr, const BoardScene&) {
    iconSparkle(cr, 600, 60, 34, pal::butter);
    iconSparkle(cr, 574, 94, 18, pal::coral);
  });
  map["tutorial/tuto_02.png"] = boardPage(scene(kEmpty), [](cairo_t* cr, const BoardScene&) {
    // The row clues (left) and the column clues (above the grid).
    Point a = toPicture(Point{2, 843 - 592}), b = toPicture(Point{123, 843});
    boxRing(cr, Box{a.x - 2, a.y - 2, b.x - a.x + 4, b.y - a.y + 4});
    Point c = toPicture(Point{128, 843 - 640}), d = toPicture(Point{720, 843 - 596});
    boxRing(cr, Box{c.x - 2, c.y - 2, d.x - c.x, d.y - c.y + 4});
  });
  map["tutorial/tuto_03.png"] = paintCaptionPage;
  map["tutorial/tuto_04.png"] = boardPage(scene(withMarks({".....", "#####", ".....", ".....", "....."})),
                                          [](cairo_t* cr, const BoardScene& s) {
                                            ring(cr, rowClue(s, 1, 0), 24, 24);
                                            dragArrow(cr, cellAt(1, 0), cellAt(1, 4));
                                            iconHand(cr, cellAt(1, 4).x + 10, cellAt(1, 4).y + 14, 90);
                                          });
  BoardScene grey = scene(withMarks({".....", "#####", "#####", ".....", "....."}));
  grey.greyRows = {false, true, true, false, false};
  map["tutorial/tuto_05.png"] = boardPage(grey, [](cairo_t* cr, const BoardScene& s) {
    ring(cr, rowClue(s, 1, 0), 24, 24);
    ring(cr, rowClue(s, 2, 0), 24, 24);
  });
  map["tutorial/tuto_06.png"] = boardPage(scene(kEmpty), [](cairo_t* cr, const BoardScene& s) {
    Point a = rowClue(s, 0, 1), b = rowClue(s, 0, 0);
    ring(cr, Point{(a.x + b.x) / 2, a.y}, 44, 24);
  });
  map["tutorial/tuto_07.png"] = boardPage(
      scene(withMarks({"##.##", ".....", ".....", ".....", "....."})), [](cairo_t* cr, const BoardScene&) {
        dragArrow(cr, cellAt(0, 0), cellAt(0, 1));
        dragArrow(cr, cellAt(0, 3), cellAt(0, 4));
        Point m = cellAt(0, 2);
        double c = cellPx();
        roundedRectPath(cr, Box{m.x - c / 2 + 6, m.y - c / 2 + 6, c - 12, c - 12}, 8);
        double dash[2] = {8, 6};
        cairo_set_dash(cr, dash, 2, 0);
        strokeSolid(cr, rgb8(236, 70, 60), 4);
        cairo_set_dash(cr, nullptr, 0, 0);
      });
  BoardScene crosses = scene(withMarks({"##X##", "#####", "#####", "X...X", "XX.XX"}));
  crosses.greyRows = {true, true, true, false, false};
  map["tutorial/tuto_08.png"] = boardPage(crosses, [](cairo_t* cr, const BoardScene&) {
    ring(cr, cellAt(0, 2), 40, 40);
    iconHand(cr, cellAt(4, 4).x + 4, cellAt(4, 4).y + 8, 90);
  });
  BoardScene done = scene(withMarks({"##X##", "#####", "#####", "X###X", "XX#XX"}));
  done.greyRows.assign(5, true);
  done.greyColumns.assign(5, true);
  map["tutorial/tuto_09.png"] = boardPage(done, [](cairo_t* cr, const BoardScene&) {
    Point m = toPicture(Point{70, 843 - 650});
    ring(cr, m, 58, 58);
    for (int i = 0; i < 4; ++i)
      iconSparkle(cr, 430 + i * 50, 80 + (i % 2) * 30, 30 - i * 4, i % 2 ? pal::coral : pal::butter);
  });
  map["tutorial/tuto_10.png"] = boardPage(
      scene(withMarks({"##...", "##...", ".....", ".....", "....."})), [](cairo_t* cr, const BoardScene&) {
        // A big clock with the time limit, over the right of the board.
        Box b{418, 430, 190, 150};
        softShadow(cr, b, 28, 5, 4, 0.4);
        roundedRectPath(cr, b, 28);
        fillVertical(cr, b.y, b.y + b.h, rgb8(255, 246, 230), rgb8(255, 222, 196));
        roundedRectPath(cr, b.inset(1.5), 26.5);
        strokeSolid(cr, pal::coral, 3);
        iconClock(cr, b.cx(), b.y + 52, 74, pal::cream, pal::coral);
        TextStyle st;
        st.size = 40;
        st.outline = rgb8(255, 98, 38);
        st.outlineWidth = 3;
        drawText(cr, "30:00", b.cx(), b.y + 118, st, true);
      });
  map["tutorial/tuto_11.png"] = boardPage(scene(withMarks({"##W..", ".....", ".....", ".....", "....."})),
                                          [](cairo_t* cr, const BoardScene&) {
                                            Point p = cellAt(0, 2);
                                            iconHand(cr, p.x + 8, p.y + 10, 90);
                                            // The penalty badge, as it floats up by the clock.
                                            Box b{420, 470, 170, 64};
                                            cairo_save(cr);
                                            cairo_translate(cr, b.x, b.y);
                                            PatchStyle st;
                                            st.face = rgb8(232, 70, 70);
                                            st.seam = darker(st.face, 0.35);
                                            st.thread = lighter(st.face, 0.6);
                                            st.radius = 28;
                                            st.stitchInset = 5;
                                            sewnPatch(cr, Box{0, 0, b.w, b.h}, st);
                                            iconClock(cr, 32, b.h / 2, 40, pal::cream, lighter(st.face, 0.5));
                                            TextStyle ts;
                                            ts.size = 30;
                                            ts.outline = darker(st.face, 0.45);
                                            ts.outlineWidth = 2.5;
                                            drawText(cr, "-1 min", 108, b.h / 2, ts, true);
                                            cairo_restore(cr);
                                            dragArrow(cr, Point{p.x + 60, p.y + 40}, Point{440, 462});
                                          });
  map["tutorial/tuto_01_3.png"] = paintClockMarker;
}

}  // namespace assetgen
