// Painters of the world and stage selection: the ten themed world cards and big-world
// placeholders, the stage button, the question mark, the "NEW" tag, the big-world board, the mode
// tabs and the page dots.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

#include "draw.h"
#include "fabric.h"
#include "icons.h"
#include "painters.h"
#include "shadow.h"
#include "text.h"

namespace assetgen {
namespace {

// The world thumbnails' colours by theme; each card is dressed in a cloth of its colour.
const Rgb kTheme[10] = {rgb8(213, 111, 1),   rgb8(190, 51, 8),   rgb8(133, 187, 1),  rgb8(0, 147, 113),
                        rgb8(0, 89, 189),    rgb8(108, 35, 169), rgb8(215, 94, 199), rgb8(146, 71, 25),
                        rgb8(130, 130, 130), rgb8(39, 39, 39)};
const Print kThemePrint[10] = {Print::Dots,   Print::Gingham, Print::Flowers, Print::Crosses, Print::Stripes,
                               Print::Hearts, Print::Dots,    Print::Checks,  Print::Gingham, Print::Crosses};
const char kThemeLetter[10] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'j', 'k', 'l'};

double luminance(Rgb c) {
  return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
}

// A shade of c dark enough for white letters without an outline.
Rgb bandColour(Rgb c) {
  Rgb b = c;
  while (luminance(b) > 0.42) b = darker(b, 0.1);
  if (luminance(b) < 0.18) b = lighter(b, 0.15);
  return b;
}

// The white well a picture is drawn into, sunk into the cloth.
void well(cairo_t* cr, Box b) {
  softShadow(cr, b, 6, 3, 1, 0.35);
  roundedRectPath(cr, b.inset(-2), 6);
  setColor(cr, pal::white);
  cairo_fill(cr);
  roundedRectPath(cr, b.inset(-2), 6);
  strokeSolid(cr, rgb8(200, 190, 200), 1.5);
}

// A card of cloth lifted off the page: its soft shadow, then drawInside() clipped to the rounded
// body, then a seam of 3 just inside the edge.
void clothCard(cairo_t* cr, Box body, double radius, Rgb seam, const std::function<void()>& drawInside) {
  softShadow(cr, body.inset(1), radius, 3, 3, 0.4);
  cairo_save(cr);
  roundedRectPath(cr, body, radius);
  cairo_clip(cr);
  drawInside();
  cairo_restore(cr);
  roundedRectPath(cr, body.inset(1.5), radius - 1.5);
  strokeSolid(cr, seam, 3);
}

// World card: body 172 x 214 with its shadow to the right and below; a 120 x 120 well at (26, 24).
void paintWorldCard(cairo_t* cr, int w, int h, int t) {
  Box body{0, 0, w - 4.0, h - 4.0};
  Rgb cloth = lighter(kTheme[t], 0.55), band = bandColour(kTheme[t]);
  clothCard(cr, body, 16, darker(kTheme[t], 0.25), [&] {
    fillFabric(cr, cloth, kThemePrint[t], 14);
    // Name band and count strip.
    cairo_rectangle(cr, 0, 146, w, 36);
    fillVertical(cr, 146, 182, lighter(band, 0.12), band);
    cairo_rectangle(cr, 0, 182, w, 40);
    setColor(cr, pal::cream);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 149.5);
    cairo_line_to(cr, w, 149.5);
    cairo_move_to(cr, 0, 178.5);
    cairo_line_to(cr, w, 178.5);
    strokeStitches(cr, lighter(band, 0.6), 1.5, 4, 3, 0.9);
  });
  roundedRectPath(cr, Box{body.x + 6, body.y + 6, body.w - 12, 136}, 10);
  strokeStitches(cr, pal::white, 1.8, 4.5, 3.5, 0.9);
  well(cr, Box{26, 24, 120, 120});
}

// Big-world placeholder: a 5 x 5 patchwork of the theme's tints under a question mark.
void paintBigPlaceholder(cairo_t* cr, int w, int h, int t) {
  double cell = w / 5.0;
  Rand rnd(static_cast<uint32_t>(t + 1));
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 5; ++i) {
      double k = 0.35 + 0.45 * rnd.unit();
      cairo_rectangle(cr, i * cell, j * cell, cell, cell);
      setColor(cr, lighter(kTheme[t], k));
      cairo_fill(cr);
      cairo_rectangle(cr, i * cell + 3, j * cell + 3, cell - 6, cell - 6);
      strokeStitches(cr, pal::white, 1.2, 3, 2.5, 0.7);
    }
  TextStyle st;
  st.size = 84;
  st.outline = darker(kTheme[t], 0.35);
  st.outlineWidth = 5;
  st.shadowDy = 3;
  drawText(cr, "?", w / 2.0, h / 2.0, st, true);
}

// Stage button: body 136 x 198 plus shadow; a 112 x 112 well at (12, 25); a label strip below.
void paintStageButton(cairo_t* cr, int w, int h) {
  Box body{0, 0, w - 4.0, h - 4.0};
  clothCard(cr, body, 14, rgb8(96, 150, 120), [&] {
    fillFabric(cr, rgb8(196, 226, 206), Print::Gingham, 12);
    cairo_rectangle(cr, 0, 150, w, 60);
    fillVertical(cr, 150, 198, pal::cream, pal::linen);
    cairo_move_to(cr, 0, 152.5);
    cairo_line_to(cr, w, 152.5);
    strokeStitches(cr, rgb8(120, 170, 140), 1.5, 4, 3);
  });
  well(cr, Box{12, 25, 112, 112});
  // The dark disc behind the grid-size number (white text at (23, 32) from the bottom).
  circlePath(cr, 23, h - 32.0, 16);
  setColor(cr, pal::plum);
  cairo_fill_preserve(cr);
  strokeSolid(cr, pal::white, 2);
}

void paintQuestion(cairo_t* cr, int w, int h) {
  PatchStyle st;
  st.face = pal::lavender;
  st.seam = pal::plum;
  st.thread = pal::white;
  st.radius = 18;
  st.stitchInset = 7;
  sewnPatch(cr, Box{6, 5, w - 12.0, h - 12.0}, st);
  TextStyle ts;
  ts.size = 70;
  ts.outline = pal::plum;
  ts.outlineWidth = 4;
  drawText(cr, "?", w / 2.0, h / 2.0 - 2, ts, true);
}

void paintNewTag(cairo_t* cr, int w, int h) {
  PatchStyle st;
  st.face = rgb8(236, 70, 86);
  st.seam = rgb8(160, 30, 50);
  st.thread = pal::white;
  st.radius = (h - 6) / 2.0;
  st.stitchInset = 4;
  st.stitchWidth = 1.3;
  sewnPatch(cr, Box{3, 1, w - 6.0, h - 6.0}, st);
  TextStyle ts;
  ts.size = 20;
  ts.outline = rgb8(160, 30, 50);
  ts.outlineWidth = 1.5;
  drawText(cr, "NEW", w / 2.0, h / 2.0 - 2, ts, true);
}

// The big-world board: a quilt with sashing around 25 wells of 120 at (5 + 125 j, 5 + 125 i).
void paintBigBoard(cairo_t* cr, int w, int h) {
  Box board{0, 0, w - 10.0, h - 10.0};
  softShadow(cr, board.inset(2), 14, 6, 6, 0.45);
  cairo_save(cr);
  roundedRectPath(cr, board, 14);
  cairo_clip(cr);
  QuiltStyle q;
  q.colours = {pal::rose, pal::sky, pal::butter, pal::mint, pal::lavender, pal::peach};
  q.prints = {Print::Dots, Print::Gingham, Print::Flowers, Print::Crosses};
  q.printScale = 10;
  q.stitches = false;
  quiltPatches(cr, Box{-60, -60, double(w) + 120, double(h) + 120}, 125, q, 41);
  cairo_restore(cr);
  roundedRectPath(cr, board.inset(1), 13);
  strokeSolid(cr, pal::plum, 2.5);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      Box cell{5 + 125.0 * j, 5 + 125.0 * i, 120, 120};
      roundedRectPath(cr, cell, 4);
      setColor(cr, pal::white);
      cairo_fill(cr);
      roundedRectPath(cr, cell.inset(0.5), 4);
      strokeSolid(cr, rgb8(210, 196, 210), 1);
    }
}

// Mode tabs: a picture of one grid (worlds) or a 5 x 5 mosaic (big worlds) and the word.
void paintTab(cairo_t* cr, int w, int h, bool big, bool active) {
  PatchStyle st;
  st.face = active ? pal::coral : rgb8(236, 226, 216);
  st.seam = active ? darker(pal::coral, 0.3) : rgb8(176, 160, 150);
  st.thread = active ? pal::cream : pal::white;
  st.radius = 20;
  st.stitchInset = 6;
  sewnPatch(cr, Box{3, 2, w - 6.0, h - 8.0}, st);
  int n = big ? 5 : 3;
  double size = 44, cell = size / n, x0 = w / 2.0 - size / 2, y0 = 12;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      bool on = big ? ((i + j) % 2 == 0 || i == 2 || j == 2) : (i == 1 || j == 1);
      cairo_rectangle(cr, x0 + i * cell + 0.8, y0 + j * cell + 0.8, cell - 1.6, cell - 1.6);
      setColor(cr, on ? (active ? pal::deepPlum : pal::plum) : pal::white);
      cairo_fill(cr);
    }
  cairo_rectangle(cr, x0, y0, size, size);
  strokeSolid(cr, active ? pal::deepPlum : pal::plum, 2);
  TextStyle ts;
  ts.size = 20;
  ts.fill = active ? pal::white : rgb8(250, 246, 240);
  ts.outline = active ? darker(pal::coral, 0.45) : pal::plum;
  ts.outlineWidth = 2;
  drawText(cr, big ? "BIG" : "WORLD", w / 2.0, h - 25.0, ts, true);
}

void paintDot(cairo_t* cr, int w, bool current) {
  double c = w / 2.0;
  circlePath(cr, c, c, c - 2);
  setColor(cr, current ? pal::coral : pal::white, current ? 1.0 : 0.85);
  cairo_fill_preserve(cr);
  strokeSolid(cr, current ? pal::white : pal::plum, 2);
  if (current) {
    circlePath(cr, c - 2, c - 2, 2.5);
    setColor(cr, pal::white, 0.8);
    cairo_fill(cr);
  }
}

}  // namespace

void addWorldPainters(PainterMap& map) {
  for (int t = 0; t < 10; ++t) {
    std::string letter(1, kThemeLetter[t]);
    map["theme_bg_" + letter + ".png"] = [t](cairo_t* cr, int w, int h) { paintWorldCard(cr, w, h, t); };
    map["theme_q_" + letter + ".png"] = [t](cairo_t* cr, int w, int h) { paintBigPlaceholder(cr, w, h, t); };
  }
  map["world_bg.png"] = paintStageButton;
  map["world_q.png"] = paintQuestion;
  map["new_puzzle.png"] = paintNewTag;
  map["big_stage_bg.png"] = paintBigBoard;
  map["btn_world_a.png"] = [](cairo_t* cr, int w, int h) { paintTab(cr, w, h, false, true); };
  map["btn_world_b.png"] = [](cairo_t* cr, int w, int h) { paintTab(cr, w, h, false, false); };
  map["btn_big_a.png"] = [](cairo_t* cr, int w, int h) { paintTab(cr, w, h, true, true); };
  map["btn_big_b.png"] = [](cairo_t* cr, int w, int h) { paintTab(cr, w, h, true, false); };
  map["page_a.png"] = [](cairo_t* cr, int w, int) { paintDot(cr, w, false); };
  map["page_b.png"] = [](cairo_t* cr, int w, int) { paintDot(cr, w, true); };
}

}  // namespace assetgen
