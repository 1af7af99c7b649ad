// Shape helpers over cairo (see draw.h).
#include "draw.h"

#include <algorithm>
#include <cmath>

#include "shadow.h"

namespace assetgen {

// Only adds the outline; the caller then fills, strokes or clips it. The radius is capped at half
// the shorter side, so a 40 x 10 box asked for 12 gets 5 and its ends become half circles.
void roundedRectPath(cairo_t* cr, Box b, double radius) {
  double r = std::min({radius, b.w / 2, b.h / 2});
  // Without a new sub-path, cairo_arc would draw a line from the current point to the start of the
  // first arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.x + b.w - r, b.y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, M_PI / 2);
  cairo_arc(cr, b.x + r, b.y + b.h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, b.x + r, b.y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  // Even corners lie on the outer radius and odd ones on the inner. Five points give ten corners
  // 36 degrees apart, and the start at -pi/2 puts the first tip at the top, as y grows downwards.
  radialPolygonPath(cr, cx, cy, points * 2, -M_PI / 2, [&](int i) { return i % 2 == 0 ? outer : inner; });
}

void radialPolygonPath(cairo_t* cr, double cx, double cy, int corners, double start,
                       const std::function<double(int)>& radiusAt) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < corners; ++i) {
    double r = radiusAt(i);
    double a = start + i * 2 * M_PI / corners;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double s) {
  // Two lobes and a point, drawn in a unit box scaled by s and centred on (cx, cy).
  cairo_new_sub_path(cr);
  // For s = 100 the point lies 42 below the centre, the lobes reach 50 above it and the notch
  // between them 28 above.
  cairo_move_to(cr, cx, cy + 0.42 * s);
  cairo_curve_to(cr, cx - 0.62 * s, cy - 0.02 * s, cx - 0.5 * s, cy - 0.5 * s, cx - 0.25 * s, cy - 0.5 * s);
  cairo_curve_to(cr, cx - 0.1 * s, cy - 0.5 * s, cx, cy - 0.4 * s, cx, cy - 0.28 * s);
  cairo_curve_to(cr, cx, cy - 0.4 * s, cx + 0.1 * s, cy - 0.5 * s, cx + 0.25 * s, cy - 0.5 * s);
  cairo_curve_to(cr, cx + 0.5 * s, cy - 0.5 * s, cx + 0.62 * s, cy - 0.02 * s, cx, cy + 0.42 * s);
  cairo_close_path(cr);
}

// Fills the current path and uses it up, so a caller that also wants an outline must build the
// path again. The gradient runs between y0 and y1 in user space, whatever the path's own height;
// beyond them the end colours continue.
void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this drops only ours. The gradient
  // stays set as the source after the return.
  cairo_pattern_destroy(p);
}

void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, alpha);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void strokeStitches(cairo_t* cr, Rgb thread, double width, double dash, double gap, double alpha) {
  // Round caps lengthen each dash by half the width at both ends, so the width is added to the gap
  // to keep it open. With width 1.5, dash 4 and gap 3.5 the pattern is 4 on, 5 off, which shows as
  // stitches of 5.5 with 3.5 between them.
  double pattern[2] = {dash, gap + width};
  cairo_save(cr);
  cairo_set_dash(cr, pattern, 2, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width);
  setColor(cr, thread, alpha);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void strokeSolid(cairo_t* cr, Rgb c, double width, double alpha) {
  cairo_save(cr);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, c, alpha);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void sewnPatchFlat(cairo_t* cr, Box b, const PatchStyle& s) {
  // The seam is stroked centred on this edge, so moving in by half its width keeps it inside b: a
  // seam of 4 on a box 100 wide runs along 2 and 98 and covers 0 to 100.
  Box face = b.inset(s.seamWidth / 2);
  roundedRectPath(cr, face, s.radius);
  fillVertical(cr, face.y, face.y + face.h, lighter(s.face, 0.18), s.face);
  if (s.gloss) {
    // A soft sheen over the upper part, as light catches a padded patch.
    Box sheen{face.x + s.seamWidth, face.y + s.seamWidth, face.w - 2 * s.seamWidth, face.h * 0.45};
    roundedRectPath(cr, sheen, std::max(0.0, s.radius - s.seamWidth));
    cairo_pattern_t* p = cairo_pattern_create_linear(0, sheen.y, 0, sheen.y + sheen.h);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.28);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // The fill used up the first path, so it is built again. Stroking after the sheen keeps the
  // seam's colour unwashed.
  roundedRectPath(cr, face, s.radius);
  strokeSolid(cr, s.seam, s.seamWidth);
  if (s.stitches) {
    Box st = b.inset(s.stitchInset);
    // The corner shrinks by the distance from the seam line to the stitches, so the two curves
    // stay parallel: radius 12, inset 6 and seam 4 give 8. The floor of 2 keeps it rounded when
    // the inset is large.
    roundedRectPath(cr, st, std::max(2.0, s.radius - s.stitchInset + s.seamWidth / 2));
    strokeStitches(cr, s.thread, s.stitchWidth, s.stitchWidth * 2.5, s.stitchWidth * 1.6, 0.9);
  }
}

void sewnPatch(cairo_t* cr, Box b, const PatchStyle& s) {
  // The shadow must be painted first, so that the patch covers all but its soft rim.
  softShadow(cr, Box{b.x, b.y, b.w, b.h}, s.radius, 4, 3, 0.28);
  sewnPatchFlat(cr, b, s);
}

// The shape is drawn dy lower than the box and then blurred, so more of the shadow shows below
// than above.
void softShadow(cairo_t* cr, Box b, double radius, double blur, double dy, double alpha) {
  paintBlurredShape(
      cr,
      [&](cairo_t* m) {
        roundedRectPath(m, Box{b.x, b.y + dy, b.w, b.h}, radius);
      },
      blur, pal::deepPlum, alpha);
}

void clearSurface(cairo_t* cr) {
  cairo_save(cr);
  // This operator erases to full transparency. The save and restore around it matter, since
  // drawing after this call would otherwise erase too.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace assetgen
