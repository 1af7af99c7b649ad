// Pointers of the tutorial pictures (see tutorial_pointers.h).
#include "tutorial_pointers.h"

#include <algorithm>
#include <cmath>

namespace assetgen::tutorial {
namespace {

const Rgb kRingRed = rgb8(236, 70, 60);

// Strokes the current path twice: a wide white edge under a narrower red line.
void edgedStroke(cairo_t* cr, double edge, double line) {
  cairo_path_t* p = cairo_copy_path(cr);
  strokeSolid(cr, pal::white, edge);
  cairo_append_path(cr, p);
  strokeSolid(cr, kRingRed, line);
  cairo_path_destroy(p);
}

}  // namespace

void ring(cairo_t* cr, Point c, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  edgedStroke(cr, 9, 5);
}

void ringClues(cairo_t* cr, Point a, Point b, double pad) {
  double rx = std::abs(b.x - a.x) / 2 + pad, ry = std::abs(b.y - a.y) / 2 + pad;
  ring(cr, Point{(a.x + b.x) / 2, (a.y + b.y) / 2}, std::max(rx, ry), ry);
}

void boxRing(cairo_t* cr, Box b) {
  roundedRectPath(cr, b, 14);
  cairo_path_t* p = cairo_copy_path(cr);
  setColor(cr, pal::coral, 0.16);
  cairo_fill(cr);
  cairo_append_path(cr, p);
  cairo_path_destroy(p);
  edgedStroke(cr, 8, 4);
}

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

void skippedCell(cairo_t* cr, Point c, double cell) {
  roundedRectPath(cr, Box{c.x - cell / 2 + 6, c.y - cell / 2 + 6, cell - 12, cell - 12}, 8);
  double dash[2] = {8, 6};
  cairo_set_dash(cr, dash, 2, 0);
  strokeSolid(cr, kRingRed, 4);
  cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace assetgen::tutorial
