// Painters of the result popup: its box, the three kinds of stars (also the small stage stars),
// the spinning burst and the new-best ribbon.
#include <cmath>
#include <initializer_list>

#include "draw.h"
#include "fabric.h"
#include "icons.h"
#include "painters.h"
#include "shadow.h"
#include "text.h"

namespace assetgen {
namespace {

enum class StarKind { Empty, Full, Half };

// A padded star; an empty one is a sunken outline, a half one is gold on its left side only.
void paintStar(cairo_t* cr, int w, int h, StarKind kind) {
  double cx = w / 2.0, cy = h / 2.0 + h * 0.03, outer = std::min(w, h) * 0.47, inner = outer * 0.5;
  double line = std::max(1.5, w * 0.035);
  if (w > 60)
    paintBlurredShape(
        cr, [&](cairo_t* m) { starPath(m, cx, cy + 3, outer, inner); }, 4, pal::deepPlum, 0.35);
  starPath(cr, cx, cy, outer, inner);
  cairo_path_t* star = cairo_copy_path(cr);
  fillVertical(cr, cy - outer, cy + outer, rgb8(226, 218, 232), rgb8(190, 180, 204));
  if (kind != StarKind::Empty) {
    cairo_save(cr);
    cairo_append_path(cr, star);
    cairo_clip(cr);
    if (kind == StarKind::Half) {
      cairo_rectangle(cr, 0, 0, cx, h);
      cairo_clip(cr);
    }
    cairo_append_path(cr, star);
    fillRadial(cr, cx - outer * 0.25, cy - outer * 0.35, outer * 1.4, lighter(pal::gold, 0.65), pal::gold);
    // A sheen across the upper arms.
    cairo_rectangle(cr, 0, 0, w, cy - outer * 0.15);
    setColor(cr, pal::white, 0.2);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  if (w > 60) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.74, 0.74);
    cairo_translate(cr, -cx, -cy);
    starPath(cr, cx, cy, outer, inner);
    cairo_restore(cr);
    strokeStitches(cr, kind == StarKind::Empty ? pal::white : lighter(pal::gold, 0.8), 2, 5, 4, 0.9);
  }
  cairo_append_path(cr, star);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  strokeSolid(cr, kind == StarKind::Empty ? rgb8(150, 136, 168) : rgb8(176, 110, 20), line);
  cairo_path_destroy(star);
}

// The result box at its one size (540 x 690): a patchwork border around a cream middle with a
// well for the picture at (99, 109)-(441, 451) from the top-left.
void paintResultBox(cairo_t* cr, int w, int h) {
  Box outer{2, 2, w - 4.0, h - 4.0};
  double r = 34;
  cairo_save(cr);
  roundedRectPath(cr, outer, r);
  cairo_clip(cr);
  QuiltStyle q;
  q.colours = {pal::rose, pal::sky, pal::butter, pal::mint, pal::lavender, pal::peach};
  q.prints = {Print::Dots, Print::Gingham, Print::Flowers, Print::Plain, Print::Crosses, Print::Hearts};
  q.printScale = 9;
  q.stitchInset = 4;
  quiltPatches(cr, Box{0, 0, double(w), double(h)}, 27, q, 23);
  cairo_restore(cr);
  roundedRectPath(cr, outer.inset(1.5), r - 1.5);
  strokeSolid(cr, pal::plum, 3);
  // The middle reaches lower than the border elsewhere: the best time sits 21 above the box's bottom.
  Box inner{outer.x + 25, outer.y + 25, outer.w - 50, outer.h - 37};
  softShadow(cr, inner, 22, 4, 2, 0.35);
  roundedRectPath(cr, inner, 22);
  fillVertical(cr, inner.y, inner.y + inner.h, rgb8(255, 252, 244), rgb8(250, 238, 218));
  roundedRectPath(cr, inner, 22);
  strokeSolid(cr, rgb8(196, 160, 120), 2.5);
  roundedRectPath(cr, inner.inset(7), 16);
  strokeStitches(cr, rgb8(214, 186, 150), 2, 5, 4);
  // The picture well (the picture is drawn over it), and a soft ribbon under the score lines.
  Box well{99 - 8, 109 - 8, 342 + 16, 342 + 16};
  softShadow(cr, well, 10, 4, 2, 0.3);
  roundedRectPath(cr, well, 10);
  setColor(cr, pal::white);
  cairo_fill_preserve(cr);
  strokeSolid(cr, rgb8(214, 186, 150), 2);
  roundedRectPath(cr, Box{98, 476, 344, 122}, 16);
  setColor(cr, rgb8(255, 230, 200), 0.7);
  cairo_fill(cr);
}

// The burst over the finished picture: soft rays and sparkles, transparent towards its edge.
void paintBurst(cairo_t* cr, int w, int h) {
  double c = w / 2.0, R = w / 2.0;
  cairo_save(cr);
  for (int i = 0; i < 16; ++i) {
    double a0 = i * 2 * M_PI / 16, a1 = a0 + M_PI / 32;
    cairo_move_to(cr, c, c);
    cairo_arc(cr, c, c, R, a0, a1);
    cairo_close_path(cr);
  }
  cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, R);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.96, 0.7, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 0.85, 0.4, 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.3, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  Rand rnd(5);
  for (int i = 0; i < 14; ++i) {
    double a = rnd.unit() * 2 * M_PI, d = R * (0.35 + 0.5 * rnd.unit());
    iconSparkle(cr, c + std::cos(a) * d, c + std::sin(a) * d, 14 + rnd.unit() * 22,
                i % 2 ? pal::white : pal::butter);
  }
  (void)h;
}

void paintRibbon(cairo_t* cr, int w, int h) {
  // A ribbon with folded tails and the words on it.
  Rgb face = rgb8(236, 84, 96), fold = rgb8(170, 40, 60);
  double y0 = 8, y1 = h - 12.0;
  for (int side : {-1, 1}) {
    double x = side < 0 ? 4 : w - 4.0, in = side < 0 ? 30 : w - 30.0;
    cairo_move_to(cr, x, y0 + 8);
    cairo_line_to(cr, in, y0 + 8);
    cairo_line_to(cr, in, y1 + 8);
    cairo_line_to(cr, x, y1 + 8);
    cairo_line_to(cr, x + side * -10, (y0 + y1) / 2 + 8);
    cairo_close_path(cr);
    setColor(cr, fold);
    cairo_fill(cr);
  }
  roundedRectPath(cr, Box{20, y0, w - 40.0, y1 - y0}, 8);
  fillVertical(cr, y0, y1, lighter(face, 0.25), face);
  roundedRectPath(cr, Box{24, y0 + 4, w - 48.0, y1 - y0 - 8}, 6);
  strokeStitches(cr, pal::white, 1.6, 4, 3, 0.9);
  TextStyle st;
  st.size = 26;
  st.outline = fold;
  st.outlineWidth = 2;
  st.size = fitTextSize(cr, "NEW BEST!", st, w - 60.0);
  drawText(cr, "NEW BEST!", w / 2.0, (y0 + y1) / 2, st, true);
}

}  // namespace

void addResultPainters(PainterMap& map) {
  map["clear_bg.png"] = paintResultBox;
  map["effect_a.png"] = paintBurst;
  map["new_score.png"] = paintRibbon;
  struct Kind {
    const char* suffix;
    StarKind kind;
  };
  for (Kind k : {Kind{"a", StarKind::Empty}, Kind{"b", StarKind::Full}, Kind{"c", StarKind::Half}}) {
    map[std::string("clear_star_") + k.suffix + ".png"] = [k](cairo_t* cr, int w, int h) {
      paintStar(cr, w, h, k.kind);
    };
    map[std::string("world_star_") + k.suffix + ".png"] = [k](cairo_t* cr, int w, int h) {
      paintStar(cr, w, h, k.kind);
    };
  }
}

}  // namespace assetgen
