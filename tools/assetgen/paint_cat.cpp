// The mascot: a patchwork plush cat lying as a loaf. Its face is centred on the picture so the
// eye pictures (120 x 44, placed at the same point) land on it; the body carries no eyes.
#include <cmath>
#include <initializer_list>

#include "draw.h"
#include "fabric.h"
#include "painters.h"
#include "shadow.h"

namespace assetgen {
namespace {

const Rgb kFur = rgb8(250, 186, 124);  // head and body; the eyelids use it too
const Rgb kSeam = rgb8(170, 98, 52);
const Rgb kCream = rgb8(255, 240, 220);  // muzzle and paws
const Rgb kInk = pal::ink;
// Eye centres in the eye pictures (their box is 40..160 x 73..117 of the body).
constexpr double kEyeLeft = 32, kEyeRight = 88, kEyeY = 22;

void headPath(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 100, 94);
  cairo_scale(cr, 66, 54);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_close_path(cr);
}

void ear(cairo_t* cr, double side, Rgb fabric, Print print) {
  double x = 100 + side * 40;
  cairo_move_to(cr, x - side * 24, 58);
  cairo_curve_to(cr, x - side * 18, 34, x - side * 8, 20, x + side * 6, 12);
  cairo_curve_to(cr, x + side * 16, 26, x + side * 22, 44, x + side * 22, 64);
  cairo_close_path(cr);
  cairo_path_t* p = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  fillFabric(cr, fabric, print, 9);
  cairo_restore(cr);
  cairo_append_path(cr, p);
  strokeSolid(cr, kSeam, 3);
  cairo_path_destroy(p);
  cairo_move_to(cr, x - side * 12, 54);
  cairo_curve_to(cr, x - side * 8, 40, x - side * 2, 30, x + side * 5, 24);
  cairo_curve_to(cr, x + side * 10, 34, x + side * 12, 46, x + side * 12, 58);
  cairo_close_path(cr);
  setColor(cr, pal::blush);
  cairo_fill(cr);
}

void body(cairo_t* cr) {
  // Tail curling up the right side, striped.
  cairo_move_to(cr, 150, 176);
  cairo_curve_to(cr, 196, 176, 200, 130, 178, 112);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 20);
  setColor(cr, kSeam);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 15);
  setColor(cr, kFur);
  cairo_stroke_preserve(cr);
  double dash[2] = {6, 9};
  cairo_set_dash(cr, dash, 2, 0);
  setColor(cr, rgb8(214, 128, 70));
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  // The loaf.
  Box loaf{20, 100, 160, 84};
  roundedRectPath(cr, loaf, 40);
  cairo_path_t* p = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  fillFabric(cr, kFur, Print::Plain, 10);
  // A sewn-on patch of another cloth on the flank.
  cairo_rectangle(cr, 132, 128, 40, 40);
  cairo_clip(cr);
  fillFabric(cr, pal::sky, Print::Gingham, 8);
  cairo_restore(cr);
  cairo_rectangle(cr, 132, 128, 40, 40);
  strokeStitches(cr, pal::cream, 1.8, 4, 3);
  cairo_append_path(cr, p);
  strokeSolid(cr, kSeam, 3);
  cairo_path_destroy(p);
  // Front paws.
  for (double x : {72.0, 118.0}) {
    roundedRectPath(cr, Box{x - 18, 166, 36, 22}, 11);
    setColor(cr, kCream);
    cairo_fill_preserve(cr);
    strokeSolid(cr, kSeam, 2.5);
    cairo_move_to(cr, x - 5, 176);
    cairo_line_to(cr, x - 5, 186);
    cairo_move_to(cr, x + 5, 176);
    cairo_line_to(cr, x + 5, 186);
    strokeSolid(cr, kSeam, 2);
  }
}

void face(cairo_t* cr) {
  ear(cr, -1, kFur, Print::Plain);
  ear(cr, 1, pal::rose, Print::Dots);
  paintBlurredShape(
      cr, [](cairo_t* m) { headPath(m); }, 4, pal::deepPlum, 0.25);
  headPath(cr);
  setColor(cr, kFur);
  cairo_fill_preserve(cr);
  strokeSolid(cr, kSeam, 3);
  // A stitched seam down the forehead and a round muzzle.
  cairo_move_to(cr, 100, 42);
  cairo_line_to(cr, 100, 66);
  strokeStitches(cr, kSeam, 2, 4, 3, 0.7);
  cairo_save(cr);
  cairo_translate(cr, 100, 126);
  cairo_scale(cr, 30, 17);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  setColor(cr, kCream);
  cairo_fill(cr);
  // Nose, mouth, whiskers, blush.
  cairo_move_to(cr, 93, 117);
  cairo_line_to(cr, 107, 117);
  cairo_line_to(cr, 100, 125);
  cairo_close_path(cr);
  setColor(cr, rgb8(232, 110, 130));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_move_to(cr, 100, 125);
  cairo_curve_to(cr, 100, 133, 90, 134, 88, 128);
  cairo_move_to(cr, 100, 125);
  cairo_curve_to(cr, 100, 133, 110, 134, 112, 128);
  strokeSolid(cr, kInk, 2.5);
  for (int side : {-1, 1})
    for (int k : {-1, 1}) {
      cairo_move_to(cr, 100 + side * 40, 124 + k * 4);
      cairo_line_to(cr, 100 + side * 62, 121 + k * 8);
    }
  strokeSolid(cr, kSeam, 2, 0.8);
  setColor(cr, pal::rose, 0.55);
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, 100 + side * 46, 121);
    cairo_scale(cr, 10, 6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
  }
  cairo_fill(cr);
}

void paintCatBody(cairo_t* cr) {
  paintBlurredShape(
      cr,
      [](cairo_t* m) {
        roundedRectPath(m, Box{24, 178, 152, 10}, 5);
      },
      5, pal::deepPlum, 0.35);
  body(cr);
  face(cr);
}

// Eye pictures. kind: 1 open, 2 look left, 3 look up-left, 4 half closed, 5 closed, 6 happy.
void openEye(cairo_t* cr, double cx, double cy, double dx, double dy, bool halfLid) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 14, 17);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_path_t* white = cairo_copy_path(cr);
  setColor(cr, pal::white);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_append_path(cr, white);
  cairo_clip(cr);
  circlePath(cr, cx + dx, cy + dy + 2, 10);
  setColor(cr, kInk);
  cairo_fill(cr);
  circlePath(cr, cx + dx - 3.5, cy + dy - 2, 3.5);
  circlePath(cr, cx + dx + 3, cy + dy + 5, 1.8);
  setColor(cr, pal::white);
  cairo_fill(cr);
  if (halfLid) {
    cairo_rectangle(cr, cx - 17, cy - 21, 34, 20);
    setColor(cr, kFur);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 15, cy - 1);
    cairo_line_to(cr, cx + 15, cy - 1);
    strokeSolid(cr, kInk, 3);
  }
  cairo_restore(cr);
  cairo_save(cr);
  if (halfLid) {
    // Only the lower rim shows below a half-closed lid.
    cairo_rectangle(cr, cx - 20, cy - 1, 40, 30);
    cairo_clip(cr);
  }
  cairo_append_path(cr, white);
  strokeSolid(cr, kInk, 2.5);
  cairo_restore(cr);
  cairo_path_destroy(white);
}

void arcEye(cairo_t* cr, double cx, double cy, bool happy) {
  cairo_new_sub_path(cr);
  if (happy)
    cairo_arc(cr, cx, cy + 6, 11, M_PI * 1.1, M_PI * 1.9);
  else
    cairo_arc_negative(cr, cx, cy - 4, 11, M_PI * 0.9, M_PI * 0.1);
  strokeSolid(cr, kInk, 4);
}

void paintEyes(cairo_t* cr, int kind) {
  for (double cx : {kEyeLeft, kEyeRight}) {
    switch (kind) {
      case 1:
        openEye(cr, cx, kEyeY, 0, 0, false);
        break;
      case 2:
        openEye(cr, cx, kEyeY, -4.5, 0.5, false);
        break;
      case 3:
        openEye(cr, cx, kEyeY, -4, -5, false);
        break;
      case 4:
        openEye(cr, cx, kEyeY, 0, 1, true);
        break;
      case 5:
        arcEye(cr, cx, kEyeY, false);
        break;
      case 6:
        arcEye(cr, cx, kEyeY, true);
        break;
    }
  }
}

}  // namespace

void paintMascotHead(cairo_t* cr) {
  face(cr);
  // The eye pictures sit with their box's centre on the body's centre (100, 95).
  cairo_save(cr);
  cairo_translate(cr, 100 - 60, 95 - 22);
  paintEyes(cr, 1);
  cairo_restore(cr);
}

void addCatPainters(PainterMap& map) {
  map["cat_body.png"] = [](cairo_t* cr, int, int) { paintCatBody(cr); };
  for (int k = 1; k <= 6; ++k)
    map["cat_eye_0" + std::to_string(k) + ".png"] = [k](cairo_t* cr, int, int) { paintEyes(cr, k); };
}

}  // namespace assetgen
