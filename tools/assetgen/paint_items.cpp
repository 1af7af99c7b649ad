// Painters of the item slots, the item icons (time, random, colour sets, free gold) and the
// paint box's icons and marker.
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "draw.h"
#include "fabric.h"
#include "icons.h"
#include "painters.h"
#include "shadow.h"
#include "text.h"

namespace assetgen {
namespace {

// The twelve paint colours of the colour sets, in set order (three per set).
const Rgb kPaint[12] = {rgb8(142, 142, 142), rgb8(168, 84, 34),  rgb8(255, 177, 100), rgb8(232, 3, 4),
                        rgb8(248, 118, 0),   rgb8(255, 214, 23), rgb8(120, 206, 0),   rgb8(0, 166, 77),
                        rgb8(3, 203, 246),   rgb8(0, 105, 250),  rgb8(111, 11, 214),  rgb8(240, 89, 192)};

void paintSlot(cairo_t* cr, int w, int h) {
  // A sewn pocket: the icon sits inside, so its middle is calm and slightly sunken.
  PatchStyle st;
  st.face = pal::cream;
  st.seam = rgb8(206, 176, 140);
  st.thread = rgb8(214, 186, 150);
  st.radius = 18;
  st.stitchInset = 6;
  st.gloss = false;
  sewnPatch(cr, Box{3, 2, w - 6.0, h - 7.0}, st);
  cairo_save(cr);
  roundedRectPath(cr, Box{9, 8, w - 18.0, h - 19.0}, 12);
  cairo_clip(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 8, 0, 26);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.55, 0.42, 0.3, 0.18);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.55, 0.42, 0.3, 0.0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// A glowing frame with a clear middle, laid over a picked slot or palette button.
void paintFrame(cairo_t* cr, Box outer, double border, double radius) {
  paintBlurredShape(
      cr,
      [&](cairo_t* m) {
        roundedRectPath(m, outer, radius);
        roundedRectPath(m, outer.inset(border), std::max(2.0, radius - border));
        cairo_set_fill_rule(m, CAIRO_FILL_RULE_EVEN_ODD);
      },
      4, pal::coral, 0.8);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  roundedRectPath(cr, outer, radius);
  roundedRectPath(cr, outer.inset(border), std::max(2.0, radius - border));
  fillVertical(cr, outer.y, outer.y + outer.h, pal::butter, pal::coral);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  roundedRectPath(cr, outer.inset(border / 2), radius - border / 2);
  strokeStitches(cr, pal::white, 1.5, 3.5, 3, 0.9);
}

void paintPlate(cairo_t* cr, int w, int h) {
  double c = w / 2.0, r = w / 2.0 - 3;
  paintBlurredShape(
      cr, [&](cairo_t* m) { circlePath(m, c, c + 2, r); }, 3, pal::deepPlum, 0.3);
  circlePath(cr, c, c, r);
  fillRadial(cr, c - r * 0.3, c - r * 0.4, r * 1.5, pal::white, pal::butter);
  circlePath(cr, c, c, r);
  strokeSolid(cr, pal::goldDark, 2.5);
  circlePath(cr, c, c, r - 6);
  strokeStitches(cr, darker(pal::butter, 0.2), 1.6, 3.5, 3);
}

// A round number badge in the icon's lower right.
void badge(cairo_t* cr, double cx, double cy, const std::string& text, Rgb colour) {
  double r = text.size() > 1 ? 16 : 14;
  circlePath(cr, cx, cy, r);
  setColor(cr, colour);
  cairo_fill_preserve(cr);
  strokeSolid(cr, pal::white, 2.5);
  TextStyle st;
  st.size = text.size() > 2 ? 13 : 17;
  st.outline = darker(colour, 0.45);
  st.outlineWidth = 1.5;
  drawText(cr, text, cx, cy, st, true);
}

void timeIcon(cairo_t* cr, int w, const std::string& minutes) {
  iconHourglass(cr, w / 2.0 - 5, w / 2.0 - 2, 64, rgb8(178, 112, 64), pal::gold);
  badge(cr, w - 17.0, w - 16.0, "+" + minutes, pal::green);
}

void randomIcon(cairo_t* cr, int w, const std::string& cells) {
  iconDice(cr, w / 2.0 - 5, w / 2.0 - 2, 60, 5, pal::cream);
  iconSparkle(cr, 16, 14, 18, pal::gold);
  iconSparkle(cr, w - 14.0, 20, 12, pal::coral);
  badge(cr, w - 17.0, w - 16.0, cells, pal::denim);
}

// A hint: a lit bulb over a line of four cells, two of them proven filled.
void hintIcon(cairo_t* cr, int w) {
  const double cx = w / 2.0;
  for (int i = 0; i < 4; ++i) {
    Box cell{8 + i * 14.5, w - 22.0, 12, 12};
    roundedRectPath(cr, cell, 2);
    setColor(cr, i == 1 || i == 2 ? rgb8(31, 31, 31) : pal::white);
    cairo_fill_preserve(cr);
    strokeSolid(cr, pal::deepPlum, 1.5);
  }
  for (int ray = 0; ray < 5; ++ray) {
    const double a = M_PI * (1.1 + 0.2 * ray);
    cairo_move_to(cr, cx + 20 * std::cos(a), 26 + 20 * std::sin(a));
    cairo_line_to(cr, cx + 27 * std::cos(a), 26 + 27 * std::sin(a));
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  strokeSolid(cr, pal::gold, 3);
  circlePath(cr, cx, 26, 15);
  setColor(cr, pal::butter);
  cairo_fill_preserve(cr);
  strokeSolid(cr, darker(pal::gold, 0.3), 2);
  roundedRectPath(cr, Box{cx - 7, 39, 14, 9}, 2);
  setColor(cr, rgb8(150, 150, 160));
  cairo_fill(cr);
}

// Three thread spools in the set's colours.
void spool(cairo_t* cr, double cx, double cy, Rgb thread) {
  roundedRectPath(cr, Box{cx - 11, cy - 20, 22, 6}, 2);
  roundedRectPath(cr, Box{cx - 11, cy + 14, 22, 6}, 2);
  setColor(cr, rgb8(214, 168, 112));
  cairo_fill_preserve(cr);
  strokeSolid(cr, pal::deepPlum, 2);
  cairo_rectangle(cr, cx - 8, cy - 14, 16, 28);
  setColor(cr, thread);
  cairo_fill_preserve(cr);
  strokeSolid(cr, pal::deepPlum, 2);
  for (int k = 0; k < 4; ++k) {
    cairo_move_to(cr, cx - 8, cy - 10 + k * 7);
    cairo_line_to(cr, cx + 8, cy - 7 + k * 7);
  }
  strokeSolid(cr, lighter(thread, 0.4), 1.2, 0.8);
}

void colourSetIcon(cairo_t* cr, int w, int set) {
  double cy = w / 2.0 + 1;
  cairo_translate(cr, w / 2.0, cy);
  cairo_scale(cr, 1.1, 1.1);
  cairo_translate(cr, -w / 2.0, -cy);
  spool(cr, w / 2.0 - 20, cy + 4, kPaint[set * 3]);
  spool(cr, w / 2.0 + 20, cy + 4, kPaint[set * 3 + 2]);
  spool(cr, w / 2.0, cy - 6, kPaint[set * 3 + 1]);
}

void twelveColourIcon(cairo_t* cr, int w) {
  // An artist's palette with all twelve colours.
  double c = w / 2.0;
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_scale(cr, 1.0, 0.82);
  circlePath(cr, 0, 0, 32);
  cairo_restore(cr);
  circlePath(cr, c + 14, c + 12, 7);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  setColor(cr, rgb8(232, 200, 150));
  cairo_fill_preserve(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  strokeSolid(cr, pal::deepPlum, 2.5);
  for (int i = 0; i < 12; ++i) {
    double a = -M_PI * 0.9 + i * (M_PI * 1.45 / 11);
    double x = c + std::cos(a) * 22, y = c + std::sin(a) * 17;
    circlePath(cr, x, y, 5.2);
    setColor(cr, kPaint[i]);
    cairo_fill_preserve(cr);
    strokeSolid(cr, pal::deepPlum, 1.2);
  }
}

void freeGoldIcon(cairo_t* cr, int w) {
  for (int i = 0; i < 3; ++i) iconCoin(cr, 24 + i * 4, 50 - i * 9, 30);
  iconCoin(cr, 48, 44, 32);
  circlePath(cr, w - 16.0, 17, 12);
  setColor(cr, pal::green);
  cairo_fill_preserve(cr);
  strokeSolid(cr, pal::white, 2.5);
  cairo_move_to(cr, w - 22.0, 17);
  cairo_line_to(cr, w - 10.0, 17);
  cairo_move_to(cr, w - 16.0, 11);
  cairo_line_to(cr, w - 16.0, 23);
  strokeSolid(cr, pal::white, 3.5);
}

}  // namespace

void addItemPainters(PainterMap& map) {
  map["item_bg.png"] = paintSlot;
  map["item_bg_select.png"] = [](cairo_t* cr, int w, int h) {
    paintFrame(cr, Box{3, 3, w - 6.0, h - 6.0}, 8, 22);
  };
  map["item_shop_bg.png"] = paintPlate;
  const char* minutes[3] = {"3", "5", "10"};
  const char* cells[3] = {"5", "10", "15"};
  for (int i = 0; i < 3; ++i) {
    std::string m = minutes[i], c = cells[i];
    map["item_time_0" + std::to_string(i + 1) + ".png"] = [m](cairo_t* cr, int w, int) {
      timeIcon(cr, w, m);
    };
    map["item_random_0" + std::to_string(i + 1) + ".png"] = [c](cairo_t* cr, int w, int) {
      randomIcon(cr, w, c);
    };
  }
  for (int set = 0; set < 4; ++set)
    map["item_3color_0" + std::to_string(set + 1) + ".png"] = [set](cairo_t* cr, int w, int) {
      colourSetIcon(cr, w, set);
    };
  map["item_12color.png"] = [](cairo_t* cr, int w, int) { twelveColourIcon(cr, w); };
  map["item_hint.png"] = [](cairo_t* cr, int w, int) { hintIcon(cr, w); };
  map["item_add_gold_free.png"] = [](cairo_t* cr, int w, int) { freeGoldIcon(cr, w); };
  map["gold_icon.png"] = [](cairo_t* cr, int w, int h) { iconCoin(cr, w / 2.0, h / 2.0 - 0.5, w - 1.0); };
  map["icon_eraser.png"] = [](cairo_t* cr, int w, int h) { iconEraser(cr, w / 2.0, h / 2.0, 52); };
  map["icon_undo.png"] = [](cairo_t* cr, int w, int h) { iconUndo(cr, w / 2.0, h / 2.0, 52, pal::denim); };
  map["color_select.png"] = [](cairo_t* cr, int w, int h) {
    paintFrame(cr, Box{0, 0, double(w), double(h)}, 8, 12);
  };
}

}  // namespace assetgen
