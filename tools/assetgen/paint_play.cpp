// Painters of the play screen's controls: the two mode buttons, undo and redo, the direction pad with its arm
// highlights, the pad cursor, "GO!" and the floating time badges.
#include <cmath>

#include "board_art.h"
#include "draw.h"
#include "icons.h"
#include "painters.h"
#include "shadow.h"
#include "text.h"

namespace assetgen {
namespace {

// A mode button: a padded patch, plain when idle, coral when chosen.
void modeButton(cairo_t* cr, int w, int h, bool selected, bool cross) {
  PatchStyle st;
  st.face = selected ? pal::coral : pal::cream;
  st.seam = selected ? darker(pal::coral, 0.3) : pal::sand;
  st.thread = selected ? pal::cream : darker(pal::sand, 0.15);
  st.radius = 26;
  st.seamWidth = 3;
  st.stitchInset = 8;
  sewnPatch(cr, Box{4, 3, w - 8.0, h - 10.0}, st);
  double cx = w / 2.0, cy = h / 2.0 - 2;
  // The symbol sits on a cell-like square: a filled cell, or a cell with a cross.
  Box cell{cx - 26, cy - 26, 52, 52};
  roundedRectPath(cr, cell, 8);
  if (cross) {
    setColor(cr, pal::white);
    cairo_fill_preserve(cr);
    strokeSolid(cr, selected ? darker(pal::coral, 0.35) : pal::sand, 3);
    cairo_save(cr);
    cairo_translate(cr, cell.x, cell.y);
    paintCrossMark(cr, 52);
    cairo_restore(cr);
  } else {
    setColor(cr, rgb8(31, 31, 31));
    cairo_fill(cr);
    iconPencil(cr, cx + 22, cy - 18, 44);
  }
}

// Undo (a hook arrow pointing left) or redo (the same, mirrored) on a small plain patch.
void historyButton(cairo_t* cr, int w, int h, bool redo) {
  PatchStyle st;
  st.face = pal::cream;
  st.seam = pal::sand;
  st.thread = darker(pal::sand, 0.15);
  st.radius = 22;
  st.seamWidth = 3;
  st.stitchInset = 7;
  sewnPatch(cr, Box{4, 3, w - 8.0, h - 10.0}, st);
  cairo_save(cr);
  if (redo) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  iconUndo(cr, w / 2.0, h / 2.0 - 2, 58, pal::deepPlum);
  cairo_restore(cr);
}

// The stroke length badge: a small deep plum pill with a cream rim (the number is drawn on it).
void strokeCountBadge(cairo_t* cr, int w, int h) {
  Box pill{3, 3, w - 6.0, h - 6.0};
  roundedRectPath(cr, pill, (h - 6) / 2.0);
  setColor(cr, pal::deepPlum, 0.92);
  cairo_fill_preserve(cr);
  strokeSolid(cr, pal::cream, 3);
}

// Arm geometry of the pad: 110 wide, centred, reaching 10 from the pad's edge.
constexpr double kPad = 308, kArm = 110, kArmInset = 10, kArmRadius = 22;

void crossPath(cairo_t* cr) {
  double a = (kPad - kArm) / 2, b = a + kArm, o = kArmInset, e = kPad - kArmInset, r = kArmRadius;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, a, o + r);
  cairo_arc(cr, a + r, o + r, r, M_PI, 1.5 * M_PI);
  cairo_arc(cr, b - r, o + r, r, 1.5 * M_PI, 2 * M_PI);
  cairo_line_to(cr, b, a);
  cairo_line_to(cr, e - r, a);
  cairo_arc(cr, e - r, a + r, r, 1.5 * M_PI, 2 * M_PI);
  cairo_arc(cr, e - r, b - r, r, 0, 0.5 * M_PI);
  cairo_line_to(cr, b, b);
  cairo_line_to(cr, b, e - r);
  cairo_arc(cr, b - r, e - r, r, 0, 0.5 * M_PI);
  cairo_arc(cr, a + r, e - r, r, 0.5 * M_PI, M_PI);
  cairo_line_to(cr, a, b);
  cairo_line_to(cr, o + r, b);
  cairo_arc(cr, o + r, b - r, r, 0.5 * M_PI, M_PI);
  cairo_arc(cr, o + r, a + r, r, M_PI, 1.5 * M_PI);
  cairo_line_to(cr, a, a);
  cairo_close_path(cr);
}

void padArrows(cairo_t* cr, Rgb colour) {
  double c = kPad / 2, d = 96;
  iconArrowHead(cr, c, c - d, -M_PI / 2, colour);
  iconArrowHead(cr, c, c + d, M_PI / 2, colour);
  iconArrowHead(cr, c - d, c, M_PI, colour);
  iconArrowHead(cr, c + d, c, 0, colour);
}

void paintPad(cairo_t* cr) {
  double c = kPad / 2;
  paintBlurredShape(
      cr, [&](cairo_t* m) { circlePath(m, c, c + 4, c - 6); }, 6, pal::deepPlum, 0.3);
  circlePath(cr, c, c, c - 4);
  fillRadial(cr, c - 40, c - 50, c * 1.3, lighter(pal::lavender, 0.35), pal::lavender);
  circlePath(cr, c, c, c - 5);
  strokeSolid(cr, pal::plum, 3);
  circlePath(cr, c, c, c - 14);
  strokeStitches(cr, pal::cream, 2, 5, 4);
  // The raised cross.
  paintBlurredShape(
      cr, [&](cairo_t* m) { crossPath(m); }, 5, pal::deepPlum, 0.35);
  crossPath(cr);
  fillVertical(cr, kArmInset, kPad - kArmInset, pal::cream, pal::linen);
  crossPath(cr);
  strokeSolid(cr, pal::plum, 3);
  circlePath(cr, c, c, 26);
  fillRadial(cr, c - 6, c - 6, 30, pal::white, pal::sand);
  padArrows(cr, pal::plum);
}

// One arm's highlight, drawn in the highlight's own box (arm pointing up: x 0..110, y 0..120).
void paintArmHighlight(cairo_t* cr, int w, int h, double angle) {
  cairo_save(cr);
  // Rotate the upward arm into place inside this picture.
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_rotate(cr, angle);
  double aw = kArm, ah = 120;
  cairo_translate(cr, -aw / 2, -ah / 2);
  cairo_new_sub_path(cr);
  double r = kArmRadius, o = kArmInset;
  cairo_move_to(cr, 0, ah);
  cairo_line_to(cr, 0, o + r);
  cairo_arc(cr, r, o + r, r, M_PI, 1.5 * M_PI);
  cairo_arc(cr, aw - r, o + r, r, 1.5 * M_PI, 2 * M_PI);
  cairo_line_to(cr, aw, ah);
  cairo_close_path(cr);
  cairo_path_t* arm = cairo_copy_path(cr);
  fillVertical(cr, o, ah, lighter(pal::coral, 0.35), pal::coral, 0.92);
  cairo_append_path(cr, arm);
  strokeSolid(cr, darker(pal::coral, 0.3), 3);
  cairo_path_destroy(arm);
  iconArrowHead(cr, aw / 2, kPad / 2 - 96, -M_PI / 2, pal::white);
  cairo_restore(cr);
}

void paintCursor(cairo_t* cr) {
  // Frame around the hole (8, 8)-(126, 126); the extra 4 on the right and below is its shadow.
  // A hole of 118 centres the scaled hole on the cell within about a point at every grid size.
  paintBlurredShape(
      cr,
      [](cairo_t* m) {
        roundedRectPath(m, Box{2, 3, 130, 130}, 14);
        roundedRectPath(m, Box{9, 10, 118, 118}, 4);
        cairo_set_fill_rule(m, CAIRO_FILL_RULE_EVEN_ODD);
      },
      3, pal::deepPlum, 0.45);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  roundedRectPath(cr, Box{0, 0, 132, 132}, 14);
  roundedRectPath(cr, Box{8, 8, 118, 118}, 4);
  fillVertical(cr, 0, 132, lighter(pal::coral, 0.25), darker(pal::coral, 0.1));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  roundedRectPath(cr, Box{3.5, 3.5, 125, 125}, 11);
  strokeStitches(cr, pal::cream, 1.6, 4, 3);
  // A soft inner glow keeps the frame visible over dark filled cells.
  roundedRectPath(cr, Box{9, 9, 116, 116}, 3);
  strokeSolid(cr, pal::butter, 2, 0.8);
}

void paintGo(cairo_t* cr, int w, int h) {
  TextStyle st;
  st.size = 150;
  st.letterSpacing = 4;
  cairo_save(cr);
  textPath(cr, "GO!", w / 2.0, h / 2.0, st);
  cairo_path_t* letters = cairo_copy_path(cr);
  cairo_new_path(cr);
  paintBlurredShape(
      cr,
      [&](cairo_t* m) {
        cairo_translate(m, 0, 8);
        cairo_append_path(m, letters);
        cairo_set_line_width(m, 26);
        cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(m);
      },
      6, pal::deepPlum, 0.4);
  cairo_append_path(cr, letters);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 22);
  setColor(cr, pal::deepPlum);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 12);
  setColor(cr, pal::white);
  cairo_stroke_preserve(cr);
  fillVertical(cr, 20, h - 20.0, pal::butter, pal::coral);
  cairo_append_path(cr, letters);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, w, h * 0.42);
  setColor(cr, pal::white, 0.25);
  cairo_fill(cr);
  cairo_path_destroy(letters);
  cairo_restore(cr);
  iconSparkle(cr, 40, 40, 36, pal::butter);
  iconSparkle(cr, w - 34.0, h - 42.0, 28, pal::white);
}

void paintTimeBadge(cairo_t* cr, int w, int h, const std::string& text, bool penalty) {
  Rgb face = penalty ? rgb8(232, 70, 70) : rgb8(88, 178, 92);
  PatchStyle st;
  st.face = face;
  st.seam = darker(face, 0.35);
  st.thread = lighter(face, 0.6);
  st.radius = (h - 8) / 2.0;
  st.stitchInset = 5;
  st.stitchWidth = 1.6;
  sewnPatch(cr, Box{3, 2, w - 6.0, h - 7.0}, st);
  iconClock(cr, 28, h / 2.0 - 2, 34, pal::cream, lighter(face, 0.5));
  TextStyle ts;
  ts.size = 27;
  ts.outline = darker(face, 0.45);
  ts.outlineWidth = 2.5;
  // The words fill the space right of the clock.
  double left = 50, right = w - 12.0;
  ts.size = fitTextSize(cr, text, ts, right - left);
  drawText(cr, text, (left + right) / 2, h / 2.0 - 2, ts, true);
}

}  // namespace

void addPlayPainters(PainterMap& map) {
  map["btn_C_a.png"] = [](cairo_t* cr, int w, int h) { modeButton(cr, w, h, false, false); };
  map["btn_C_b.png"] = [](cairo_t* cr, int w, int h) { modeButton(cr, w, h, true, false); };
  map["btn_X_a.png"] = [](cairo_t* cr, int w, int h) { modeButton(cr, w, h, false, true); };
  map["btn_X_b.png"] = [](cairo_t* cr, int w, int h) { modeButton(cr, w, h, true, true); };
  map["btn_undo.png"] = [](cairo_t* cr, int w, int h) { historyButton(cr, w, h, false); };
  map["btn_redo.png"] = [](cairo_t* cr, int w, int h) { historyButton(cr, w, h, true); };
  map["stroke_count.png"] = [](cairo_t* cr, int w, int h) { strokeCountBadge(cr, w, h); };
  map["pad_a.png"] = [](cairo_t* cr, int, int) { paintPad(cr); };
  map["pad_b_01.png"] = [](cairo_t* cr, int w, int h) { paintArmHighlight(cr, w, h, 0); };
  map["pad_b_02.png"] = [](cairo_t* cr, int w, int h) { paintArmHighlight(cr, w, h, M_PI); };
  map["pad_b_03.png"] = [](cairo_t* cr, int w, int h) { paintArmHighlight(cr, w, h, -M_PI / 2); };
  map["pad_b_04.png"] = [](cairo_t* cr, int w, int h) { paintArmHighlight(cr, w, h, M_PI / 2); };
  map["pad_select.png"] = [](cairo_t* cr, int, int) { paintCursor(cr); };
  map["txt_GO.png"] = [](cairo_t* cr, int w, int h) { paintGo(cr, w, h); };
  for (int m : {1, 2, 3, 4, 5})
    map["time_-" + std::to_string(m) + "min.png"] = [m](cairo_t* cr, int w, int h) {
      paintTimeBadge(cr, w, h, "-" + std::to_string(m) + " min", true);
    };
  for (int m : {3, 5, 10})
    map["time_+" + std::to_string(m) + "min.png"] = [m](cairo_t* cr, int w, int h) {
      paintTimeBadge(cr, w, h, "+" + std::to_string(m) + " min", false);
    };
}

}  // namespace assetgen
