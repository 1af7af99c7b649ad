// Painters of the four full-screen backgrounds (960 x 1280, so a 3:4 tablet crops nothing; a
// 9:16 phone shows the middle 720). Patchwork for the menus, a calm quilted blanket for play; a
// cream wash keeps them behind the cards and texts.
#include <cmath>

#include "draw.h"
#include "fabric.h"
#include "painters.h"

namespace assetgen {
namespace {

void wash(cairo_t* cr, int w, int h, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2.0, h * 0.42, h * 0.1, w / 2.0, h * 0.45, h * 0.75);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.98, 0.94, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.96, 0.9, alpha * 0.55);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void vignette(cairo_t* cr, int w, int h) {
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2.0, h / 2.0, h * 0.35, w / 2.0, h / 2.0, h * 0.8);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.28, 0.2, 0.32, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.28, 0.2, 0.32, 0.28);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void patchworkBackground(cairo_t* cr, int w, int h, const QuiltStyle& q, uint32_t seed, double washAlpha) {
  // Patches line up with the middle of the picture, so the 720 wide middle shows whole patches.
  double cell = 120, x0 = w / 2.0 - cell * 4;
  quiltPatches(cr, Box{x0 - cell, 0, w + 2 * cell, double(h)}, cell, q, seed);
  wash(cr, w, h, washAlpha);
  vignette(cr, w, h);
}

// A quilted blanket: one cloth puffed between two sets of diagonal stitch lines, x - y = a and
// x + y = b, both every spacing pixels (along x).
void quiltedBlanket(cairo_t* cr, int w, int h, Rgb cloth, double spacing) {
  setColor(cr, cloth);
  cairo_paint(cr);
  weave(cr, 3, 0.05);
  double half = spacing / 2;
  for (double a = -h - spacing + half; a < w + spacing; a += spacing)
    for (double b = -spacing + half; b < w + h + spacing; b += spacing) {
      double cx = (a + b) / 2, cy = (b - a) / 2;
      if (cx < -spacing || cx > w + spacing || cy < -spacing || cy > h + spacing) continue;
      cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy - spacing * 0.12, 0, cx, cy, spacing * 0.5);
      cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.26);
      cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.08);
      cairo_move_to(cr, cx, cy - half);
      cairo_line_to(cr, cx + half, cy);
      cairo_line_to(cr, cx, cy + half);
      cairo_line_to(cr, cx - half, cy);
      cairo_close_path(cr);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    }
  for (double d = -h - spacing; d < w + h + spacing; d += spacing) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + h, h);
    cairo_move_to(cr, d + h, 0);
    cairo_line_to(cr, d, h);
  }
  strokeStitches(cr, darker(cloth, 0.22), 2, 6, 5, 0.7);
}

void paintHome(cairo_t* cr, int w, int h) {
  QuiltStyle q;
  q.colours = {pal::rose, pal::blush, pal::lavender, pal::butter, pal::peach, pal::sky};
  q.prints = {Print::Dots, Print::Hearts, Print::Gingham, Print::Flowers, Print::Plain, Print::Crosses};
  q.printScale = 18;
  q.stitchInset = 8;
  patchworkBackground(cr, w, h, q, 3, 0.45);
  // A plum border low down, behind the maker's notice (white text at y 150 from the bottom).
  double top = h - 196;
  cairo_rectangle(cr, 0, top, w, h - top);
  cairo_save(cr);
  cairo_clip(cr);
  fillFabric(cr, rgb8(120, 92, 132), Print::Dots, 22);
  cairo_restore(cr);
  cairo_rectangle(cr, 0, top - 14, w, 14);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, top - 14, 0, top);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0.28, 0.21, 0.33, 0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0.28, 0.21, 0.33, 0.3);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  cairo_move_to(cr, 0, top + 1.5);
  cairo_line_to(cr, w, top + 1.5);
  strokeSolid(cr, pal::deepPlum, 3);
  cairo_move_to(cr, 0, top + 10);
  cairo_line_to(cr, w, top + 10);
  strokeStitches(cr, pal::cream, 2.2, 7, 5);
}

void paintWorld(cairo_t* cr, int w, int h) {
  QuiltStyle q;
  q.colours = {pal::sky, pal::mint, pal::lavender, rgb8(176, 222, 236), rgb8(206, 232, 190), pal::blush};
  q.prints = {Print::Gingham, Print::Dots, Print::Crosses, Print::Stripes, Print::Flowers, Print::Plain};
  q.printScale = 18;
  q.stitchInset = 8;
  patchworkBackground(cr, w, h, q, 11, 0.5);
}

void paintStage(cairo_t* cr, int w, int h) {
  QuiltStyle q;
  q.colours = {pal::peach, pal::butter, pal::blush, rgb8(255, 226, 180), rgb8(236, 206, 240), pal::mint};
  q.prints = {Print::Flowers, Print::Checks, Print::Dots, Print::Gingham, Print::Hearts, Print::Plain};
  q.printScale = 18;
  q.stitchInset = 8;
  patchworkBackground(cr, w, h, q, 19, 0.5);
}

void paintPlay(cairo_t* cr, int w, int h) {
  quiltedBlanket(cr, w, h, rgb8(206, 228, 214), 96);
  vignette(cr, w, h);
}

}  // namespace

void addBackgroundPainters(PainterMap& map) {
  map["bg_01.jpg"] = paintWorld;
  map["bg_02.jpg"] = paintStage;
  map["bg_03.jpg"] = paintHome;
  map["bg_04.jpg"] = paintPlay;
}

}  // namespace assetgen
