// Painters of the panels: the nine-slice boxes (popups, cards, item box, gold panel, frames), the
// navigation bar and the title plate. Nine-slice pictures keep every detail that must not stretch
// (rounded corners) inside their outer thirds and use only solid piping along the edges, so they
// stretch cleanly to any size.
#include <cmath>
#include <initializer_list>

#include "draw.h"
#include "fabric.h"
#include "icons.h"
#include "painters.h"
#include "shadow.h"

namespace assetgen {
namespace {

struct PanelStyle {
  Rgb top, bottom;  // face gradient
  Rgb seam;         // outer piping
  Rgb piping;       // inner piping line
  double radius;
  double seamWidth = 3;
  double pipingInset = 7;
};

// A padded panel with solid piping; margin leaves room for its shadow.
void panel(cairo_t* cr, Box b, const PanelStyle& s, double shadow) {
  if (shadow > 0) softShadow(cr, b, s.radius, shadow, shadow * 0.6, 0.3);
  roundedRectPath(cr, b, s.radius);
  fillVertical(cr, b.y, b.y + b.h, s.top, s.bottom);
  roundedRectPath(cr, b.inset(s.seamWidth / 2), s.radius - s.seamWidth / 2);
  strokeSolid(cr, s.seam, s.seamWidth);
  roundedRectPath(cr, b.inset(s.pipingInset), std::max(3.0, s.radius - s.pipingInset));
  strokeSolid(cr, s.piping, 1.6, 0.85);
}

const PanelStyle kDark{rgb8(96, 74, 112), rgb8(70, 52, 84), rgb8(52, 38, 62), rgb8(186, 160, 206), 28};
const PanelStyle kRose{rgb8(250, 190, 202), rgb8(236, 150, 170), rgb8(176, 96, 124), rgb8(255, 236, 240), 28};
const PanelStyle kCard{rgb8(132, 104, 150), rgb8(104, 80, 122), rgb8(70, 52, 84), rgb8(200, 178, 220), 22};
const PanelStyle kCream{rgb8(255, 250, 240), rgb8(246, 232, 210), rgb8(196, 160, 120), rgb8(226, 200, 166),
                        30};
const PanelStyle kGold{
    rgb8(255, 250, 232), rgb8(255, 236, 190), rgb8(214, 146, 20), rgb8(255, 255, 255), 15, 2.5, 4};

// The navigation bar: a strip of patchwork squares over a plum piping, drawn at its one size.
void paintNavigationBar(cairo_t* cr, int w, int h) {
  QuiltStyle q;
  q.colours = {rgb8(182, 160, 220), rgb8(150, 196, 232), rgb8(244, 166, 184),
               rgb8(150, 206, 182), rgb8(255, 204, 150), rgb8(196, 178, 230)};
  q.prints = {Print::Dots, Print::Gingham, Print::Plain, Print::Flowers, Print::Crosses, Print::Stripes};
  q.printScale = 12;
  q.stitchInset = 5;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, h - 12);
  cairo_clip(cr);
  quiltPatches(cr, Box{-20, -22, w + 40.0, h + 20.0}, 60, q, 7);
  cairo_restore(cr);
  // Piping along the lower edge, and a soft shade just above it.
  cairo_rectangle(cr, 0, h - 30, w, 18);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, h - 30, 0, h - 12);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.28, 0.21, 0.33, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.28, 0.21, 0.33, 0.25);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_rectangle(cr, 0, h - 12, w, 12);
  fillVertical(cr, h - 12, h, pal::plum, pal::deepPlum);
  cairo_move_to(cr, 0, h - 6.5);
  cairo_line_to(cr, w, h - 6.5);
  strokeStitches(cr, pal::cream, 1.6, 5, 4, 0.85);
}

// The title plate in the middle of the bar (and at the top of the result box).
void paintTitlePlate(cairo_t* cr, int w, int h) {
  Box b{4, 3, w - 8.0, h - 10.0};
  softShadow(cr, b, 30, 4, 3, 0.35);
  roundedRectPath(cr, b, 30);
  fillVertical(cr, b.y, b.y + b.h, rgb8(255, 236, 196), rgb8(255, 206, 150));
  roundedRectPath(cr, b.inset(1.5), 28.5);
  strokeSolid(cr, rgb8(190, 120, 70), 3);
  roundedRectPath(cr, b.inset(7), 23);
  strokeStitches(cr, pal::white, 2, 5, 4, 0.9);
  // Two little buttons sewn on the ends.
  for (double x : {22.0, w - 22.0}) {
    circlePath(cr, x, b.cy(), 6);
    setColor(cr, pal::rose);
    cairo_fill_preserve(cr);
    strokeSolid(cr, pal::plum, 1.5);
  }
}

// Selection frames (nine-slice): a glowing ring with a clear middle.
void paintSelectFrame(cairo_t* cr, int w, int h, Rgb a, Rgb b) {
  Box outer{1, 1, w - 2.0, h - 2.0};
  double border = 7, radius = 16;
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  roundedRectPath(cr, outer, radius);
  roundedRectPath(cr, outer.inset(border), radius - border);
  fillVertical(cr, outer.y, outer.y + outer.h, a, b);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  roundedRectPath(cr, outer.inset(0.75), radius);
  strokeSolid(cr, darker(b, 0.3), 1.5);
  roundedRectPath(cr, outer.inset(border / 2), radius - border / 2);
  strokeSolid(cr, pal::white, 1.5, 0.8);
}

// The partner row of the cross-promotion list: a card with an icon well on the left.
void paintPartnerRow(cairo_t* cr, int w, int h) {
  panel(cr, Box{6, 4, w - 12.0, h - 12.0}, kCard, 3);
  roundedRectPath(cr, Box{w / 2.0 - 258 - 50, h / 2.0 - 54, 100, 100}, 20);
  setColor(cr, pal::white, 0.18);
  cairo_fill(cr);
}

// The reward badge: a coin on the left, room for the amount on the right.
void paintRewardBadge(cairo_t* cr, int w, int h) {
  PanelStyle s{
      rgb8(255, 150, 96), rgb8(226, 96, 52), rgb8(170, 66, 30), rgb8(255, 220, 190), (h - 6) / 2.0, 2.5, 5};
  panel(cr, Box{3, 2, w - 6.0, h - 6.0}, s, 2);
  iconCoin(cr, 28, h / 2.0 - 1, 36);
}

}  // namespace

void addPanelPainters(PainterMap& map) {
  map["pop-up_bg.png"] = [](cairo_t* cr, int w, int h) { panel(cr, Box{2, 2, w - 4.0, h - 4.0}, kDark, 0); };
  map["pop-up_bg_r.png"] = [](cairo_t* cr, int w, int h) {
    panel(cr, Box{2, 2, w - 4.0, h - 4.0}, kRose, 0);
  };
  map["item_info_bg.png"] = [](cairo_t* cr, int w, int h) {
    panel(cr, Box{1, 1, w - 2.0, h - 2.0}, kCard, 0);
  };
  map["shop_info_bg.png"] = [](cairo_t* cr, int w, int h) {
    panel(cr, Box{1, 1, w - 2.0, h - 2.0}, kCream, 0);
  };
  map["gold_bg.png"] = [](cairo_t* cr, int w, int h) { panel(cr, Box{1, 1, w - 2.0, h - 2.0}, kGold, 0); };
  map["coin_add_bg_03.png"] = [](cairo_t* cr, int w, int h) {
    panel(cr, Box{1, 1, w - 2.0, h - 2.0}, kDark, 0);
  };
  map["coin_add_bg_01.png"] = paintPartnerRow;
  map["coin_add_bg_00.png"] = paintRewardBadge;
  map["top_info_bg.png"] = paintNavigationBar;
  map["top_info.png"] = paintTitlePlate;
  map["stage_select.png"] = [](cairo_t* cr, int w, int h) {
    paintSelectFrame(cr, w, h, pal::butter, pal::coral);
  };
  map["big_select.png"] = [](cairo_t* cr, int w, int h) {
    paintSelectFrame(cr, w, h, rgb8(255, 246, 160), rgb8(255, 170, 40));
  };
}

}  // namespace assetgen
