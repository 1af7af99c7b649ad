// Fabric prints and patchwork (see fabric.h).
#include "fabric.h"

#include <cmath>

namespace assetgen {
namespace {

// The print colour: a lighter shade on dark cloth, a darker one on light cloth.
Rgb printShade(Rgb base) {
  // With channels from 0 to 1, white gives 1.0 and takes the darker shade, while pure red gives
  // 0.3 and takes the lighter one.
  double lum = 0.3 * base.r + 0.59 * base.g + 0.11 * base.b;
  return lum > 0.6 ? darker(base, 0.14) : lighter(base, 0.22);
}

void dots(cairo_t* cr, Box e, double s, Rgb c) {
  setColor(cr, c, 0.9);
  // Both loops run one repeat past the edge and leave the surplus to the clip. They step by s, so
  // it must be above zero.
  for (int j = 0; e.y + j * s <= e.y + e.h + s; ++j)
    for (int i = 0; e.x + i * s <= e.x + e.w + s; ++i) {
      // Odd rows shift by half a repeat: with s = 14, row 0 has dots at 0, 14, 28 from e.x and row
      // 1 at 7, 21, 35.
      double ox = (j % 2) ? s / 2 : 0;
      circlePath(cr, e.x + i * s + ox, e.y + j * s, s * 0.16);
    }
  cairo_fill(cr);
}

// Upright and level bars are filled separately so that their crossings build up: one layer covers
// 0.45, two cover 1 - 0.55 * 0.55, about 0.70. A single shared path would come out even.
void gingham(cairo_t* cr, Box e, double s, Rgb c) {
  setColor(cr, c, 0.45);
  for (double x = e.x; x < e.x + e.w; x += s) cairo_rectangle(cr, x, e.y, s / 2, e.h);
  cairo_fill(cr);
  setColor(cr, c, 0.45);
  for (double y = e.y; y < e.y + e.h; y += s) cairo_rectangle(cr, e.x, y, e.w, s / 2);
  cairo_fill(cr);
}

void stripes(cairo_t* cr, Box e, double s, Rgb c) {
  setColor(cr, c, 0.7);
  cairo_set_line_width(cr, s * 0.3);
  // Lines lean 45 degrees and end e.h further right than they start, so d begins at -e.h to reach
  // the lower left corner.
  for (double d = -e.h; d < e.w + e.h; d += s) {
    cairo_move_to(cr, e.x + d, e.y);
    cairo_line_to(cr, e.x + d + e.h, e.y + e.h);
  }
  cairo_stroke(cr);
}

void flowers(cairo_t* cr, Box e, double s, Rgb c) {
  double step = s * 1.6;
  for (int j = 0; e.y + j * step <= e.y + e.h + step; ++j)
    for (int i = 0; e.x + i * step <= e.x + e.w + step; ++i) {
      double cx = e.x + i * step + ((j % 2) ? step / 2 : 0), cy = e.y + j * step;
      // Neighbouring petals overlap, so one fill for all five keeps their alpha even. The colour
      // is set again for each flower because its centre changes it.
      setColor(cr, c, 0.85);
      for (int k = 0; k < 5; ++k) {
        double a = k * 2 * M_PI / 5;
        circlePath(cr, cx + std::cos(a) * s * 0.22, cy + std::sin(a) * s * 0.22, s * 0.15);
      }
      cairo_fill(cr);
      setColor(cr, pal::butter, 0.9);
      circlePath(cr, cx, cy, s * 0.1);
      cairo_fill(cr);
    }
}

void checks(cairo_t* cr, Box e, double s, Rgb c) {
  setColor(cr, c, 0.55);
  for (int j = 0; e.y + j * s < e.y + e.h; ++j)
    for (int i = 0; e.x + i * s < e.x + e.w; ++i)
      if ((i + j) % 2 == 0) cairo_rectangle(cr, e.x + i * s, e.y + j * s, s, s);
  cairo_fill(cr);
}

void crosses(cairo_t* cr, Box e, double s, Rgb c) {
  setColor(cr, c, 0.85);
  cairo_set_line_width(cr, s * 0.12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int j = 0; e.y + j * s <= e.y + e.h + s; ++j)
    for (int i = 0; e.x + i * s <= e.x + e.w + s; ++i) {
      double cx = e.x + i * s + ((j % 2) ? s / 2 : 0), cy = e.y + j * s, r = s * 0.14;
      cairo_move_to(cr, cx - r, cy);
      cairo_line_to(cr, cx + r, cy);
      cairo_move_to(cr, cx, cy - r);
      cairo_line_to(cr, cx, cy + r);
    }
  // A single stroke for the whole path keeps the alpha from doubling where two arms cross.
  cairo_stroke(cr);
}

void hearts(cairo_t* cr, Box e, double s, Rgb c) {
  double step = s * 1.5;
  setColor(cr, c, 0.85);
  for (int j = 0; e.y + j * step <= e.y + e.h + step; ++j)
    for (int i = 0; e.x + i * step <= e.x + e.w + step; ++i)
      heartPath(cr, e.x + i * step + ((j % 2) ? step / 2 : 0), e.y + j * step, s * 0.45);
  cairo_fill(cr);
}

}  // namespace

void fillFabric(cairo_t* cr, Rgb base, Print print, double scale) {
  double x1, y1, x2, y2;
  // The print is anchored to the corner of the clip's bounding box, so each patch starts its own
  // repeat. The path should be empty on entry: cairo_save does not set it aside, and the prints
  // would add to it.
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  Box e{x1, y1, x2 - x1, y2 - y1};
  cairo_save(cr);
  setColor(cr, base);
  cairo_paint(cr);
  Rgb c = printShade(base);
  switch (print) {
    case Print::Plain:
      break;
    case Print::Dots:
      dots(cr, e, scale, c);
      break;
    case Print::Gingham:
      gingham(cr, e, scale, c);
      break;
    case Print::Stripes:
      stripes(cr, e, scale, c);
      break;
    case Print::Flowers:
      flowers(cr, e, scale, c);
      break;
    case Print::Checks:
      checks(cr, e, scale, c);
      break;
    case Print::Crosses:
      crosses(cr, e, scale, c);
      break;
    case Print::Hearts:
      hearts(cr, e, scale, c);
      break;
  }
  cairo_restore(cr);
}

void weave(cairo_t* cr, double spacing, double alpha) {
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  cairo_save(cr);
  cairo_set_line_width(cr, 1);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  // On an unscaled surface the half pixel puts a line of width 1 squarely on one pixel column: x1
  // = 3.2 starts at 3.5.
  for (double x = std::floor(x1); x < x2; x += spacing) {
    cairo_move_to(cr, x + 0.5, y1);
    cairo_line_to(cr, x + 0.5, y2);
  }
  cairo_stroke(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, alpha * 0.6);
  for (double y = std::floor(y1); y < y2; y += spacing) {
    cairo_move_to(cr, x1, y + 0.5);
    cairo_line_to(cr, x2, y + 0.5);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Each patch takes two draws, colour then print, so an extra draw would change the patches after
// it. Both lists need at least one entry, as below() takes a remainder by their size.
void quiltPatches(cairo_t* cr, Box area, double cell, const QuiltStyle& st, uint32_t seed) {
  Rand rnd(seed);
  // Rounding up lets patches run past the right and bottom edges: width 100 with cell 30 makes 4
  // columns, 120 wide.
  int cols = static_cast<int>(std::ceil(area.w / cell)), rows = static_cast<int>(std::ceil(area.h / cell));
  int last = -1;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      Box b{area.x + i * cell, area.y + j * cell, cell, cell};
      // Neighbours never share a colour, so every seam shows.
      int ci = rnd.below(static_cast<int>(st.colours.size()));
      // The comparison is with the patch drawn just before. With 5 colours, a 4 after a 4 becomes
      // 0.
      if (ci == last) ci = (ci + 1) % static_cast<int>(st.colours.size());
      last = ci;
      Rgb colour = st.colours[ci];
      Print print = st.prints[rnd.below(static_cast<int>(st.prints.size()))];
      cairo_save(cr);
      cairo_rectangle(cr, b.x, b.y, b.w, b.h);
      cairo_clip(cr);
      fillFabric(cr, colour, print, st.printScale);
      cairo_restore(cr);
      // cairo_clip used up the path, so it is built again, and after the restore, so that the clip
      // does not cut off the seam's outer half.
      cairo_rectangle(cr, b.x, b.y, b.w, b.h);
      strokeSolid(cr, darker(colour, 0.35), st.seam, st.seamAlpha);
      if (st.stitches) {
        Box s = b.inset(st.stitchInset);
        cairo_rectangle(cr, s.x, s.y, s.w, s.h);
        strokeStitches(cr, lighter(colour, 0.6), 1.6, 5, 4, 0.8);
      }
    }
}

}  // namespace assetgen
