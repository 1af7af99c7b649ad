// Small vector icons (see icons.h). They share a sticker look: soft fills with a dark plum outline.
#include "icons.h"

#include <cmath>
#include <initializer_list>

#include "draw.h"

namespace assetgen {
namespace {

const Rgb kLine = pal::deepPlum;

// Uses up the path and leaves its colour, width, cap and join set in the context. Half of w falls
// on each side of the path, so an outline adds w / 2 to a shape's reach.
void outline(cairo_t* cr, double w) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, w);
  setColor(cr, kLine);
  cairo_stroke(cr);
}

// Fills the current path, then outlines it.
void fillOutline(cairo_t* cr, Rgb fill, double w) {
  setColor(cr, fill);
  // The path has to survive the fill because outline strokes it next; the line then covers the
  // edge of the fill.
  cairo_fill_preserve(cr);
  outline(cr, w);
}

// Fills the current path grown by half of w all round, with rounded corners: a stroke and a fill
// in one colour (path is consumed).
void fillRounded(cairo_t* cr, Rgb colour, double w) {
  setColor(cr, colour);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, w);
  // The stroke supplies the growth and the round corners, the fill the middle. A width of 8 moves
  // the edge out by 4.
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

}  // namespace

// Layers from back to front: rim disc, smaller face, outer outline, hands. For s = 100 the rim has
// radius 45, the face 35.1, and the outline reaches 47.5, inside the half side of 50.
void iconClock(cairo_t* cr, double cx, double cy, double s, Rgb face, Rgb rim) {
  double r = s * 0.45;
  circlePath(cr, cx, cy, r);
  setColor(cr, rim);
  cairo_fill(cr);
  circlePath(cr, cx, cy, r * 0.78);
  fillOutline(cr, face, s * 0.035);
  circlePath(cr, cx, cy, r);
  outline(cr, s * 0.05);
  cairo_move_to(cr, cx, cy);
  // Y grows downwards, so this hand points straight up and the other one right and slightly down.
  cairo_line_to(cr, cx, cy - r * 0.55);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.4, cy + r * 0.1);
  outline(cr, s * 0.07);
}

// The parts are stacked so that the caps, drawn last, hide the ends of the glass and the foot of
// the sand.
void iconHourglass(cairo_t* cr, double cx, double cy, double s, Rgb frame, Rgb sand) {
  double w = s * 0.5, h = s * 0.78, top = cy - h / 2, bot = cy + h / 2;
  // Glass.
  cairo_move_to(cr, cx - w * 0.42, top + s * 0.06);
  // The outline runs down the left side to the neck, 0.05 s from the middle, then on to the
  // bottom; the right side mirrors it on the way up.
  cairo_curve_to(cr, cx - w * 0.42, cy - s * 0.1, cx - s * 0.05, cy - s * 0.04, cx - s * 0.05, cy);
  cairo_curve_to(cr, cx - s * 0.05, cy + s * 0.04, cx - w * 0.42, cy + s * 0.1, cx - w * 0.42,
                 bot - s * 0.06);
  cairo_line_to(cr, cx + w * 0.42, bot - s * 0.06);
  cairo_curve_to(cr, cx + w * 0.42, cy + s * 0.1, cx + s * 0.05, cy + s * 0.04, cx + s * 0.05, cy);
  cairo_curve_to(cr, cx + s * 0.05, cy - s * 0.04, cx + w * 0.42, cy - s * 0.1, cx + w * 0.42,
                 top + s * 0.06);
  cairo_close_path(cr);
  fillOutline(cr, rgb8(232, 246, 255), s * 0.04);
  // Sand: a little left on top, a heap below.
  cairo_move_to(cr, cx - w * 0.26, cy - s * 0.12);
  cairo_line_to(cr, cx + w * 0.26, cy - s * 0.12);
  cairo_line_to(cr, cx, cy - s * 0.02);
  cairo_close_path(cr);
  // This colour also serves the lower heap, so nothing between the two fills may change it.
  setColor(cr, sand);
  cairo_fill(cr);
  cairo_move_to(cr, cx - w * 0.36, bot - s * 0.08);
  cairo_curve_to(cr, cx - w * 0.2, cy + s * 0.12, cx + w * 0.2, cy + s * 0.12, cx + w * 0.36, bot - s * 0.08);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Caps.
  for (double y : {top, bot - s * 0.09}) {
    // The glass ends 0.06 s inside top and bot, and a cap is 0.09 s high, so each cap overlaps it
    // by 0.03 s.
    roundedRectPath(cr, Box{cx - w * 0.6, y, w * 1.2, s * 0.09}, s * 0.03);
    fillOutline(cr, frame, s * 0.035);
  }
}

void iconCoin(cairo_t* cr, double cx, double cy, double s) {
  double r = s * 0.46;
  // This dark disc sits 0.03 s lower than the coin, so a crescent of it shows below as the coin's
  // thickness.
  circlePath(cr, cx, cy + s * 0.03, r);
  setColor(cr, pal::goldDark);
  cairo_fill(cr);
  circlePath(cr, cx, cy, r);
  // The glow's centre lies up and to the left, as if lit from there. fillRadial uses up the path,
  // hence the new circle for the outline.
  fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.4, lighter(pal::gold, 0.5), pal::gold);
  circlePath(cr, cx, cy, r);
  outline(cr, s * 0.05);
  circlePath(cr, cx, cy, r * 0.68);
  cairo_set_line_width(cr, s * 0.05);
  setColor(cr, pal::goldDark, 0.8);
  cairo_stroke(cr);
  // A star stamped in the middle.
  starPath(cr, cx, cy, r * 0.42, r * 0.2);
  setColor(cr, lighter(pal::gold, 0.6));
  cairo_fill(cr);
}

void iconBag(cairo_t* cr, double cx, double cy, double s, Rgb cloth) {
  double w = s * 0.76, h = s * 0.6, top = cy - h / 2 + s * 0.1;
  // Handle.
  cairo_new_sub_path(cr);
  // With y downwards, the angles from pi to 2 pi trace the upper half circle. The handle is drawn
  // before the body, which covers its round ends.
  cairo_arc(cr, cx, top, s * 0.2, M_PI, 2 * M_PI);
  outline(cr, s * 0.08);
  roundedRectPath(cr, Box{cx - w / 2, top, w, h}, s * 0.12);
  fillOutline(cr, cloth, s * 0.05);
  // A stitched pocket with a heart.
  roundedRectPath(cr, Box{cx - w * 0.36, top + h * 0.22, w * 0.72, h * 0.6}, s * 0.06);
  strokeStitches(cr, pal::cream, s * 0.035, s * 0.06, s * 0.05);
  heartPath(cr, cx, top + h * 0.52, s * 0.26);
  setColor(cr, pal::cream);
  cairo_fill(cr);
}

// The arrow is drawn pointing right about the origin, then turned about (cx, cy). Positive angles
// turn clockwise on the picture, so pi / 2 points down.
void iconArrow(cairo_t* cr, double cx, double cy, double s, double angle, Rgb colour) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, s * 0.42, 0);
  cairo_line_to(cr, -s * 0.1, -s * 0.4);
  cairo_line_to(cr, -s * 0.1, -s * 0.16);
  cairo_line_to(cr, -s * 0.42, -s * 0.16);
  cairo_line_to(cr, -s * 0.42, s * 0.16);
  cairo_line_to(cr, -s * 0.1, s * 0.16);
  cairo_line_to(cr, -s * 0.1, s * 0.4);
  cairo_close_path(cr);
  // The stroke must happen inside the save and restore pair, while the turned axes still apply. It
  // takes the tip from 0.42 s to 0.46 s.
  fillRounded(cr, colour, s * 0.08);
  cairo_restore(cr);
}

// Built like iconArrow, but with a wide stroke that makes the corners blunt. At size 40 the tip
// lies at 14.4 and the stroke of 7.2 adds 3.6, so it reaches 18 from the centre.
void iconArrowHead(cairo_t* cr, double cx, double cy, double angle, Rgb colour, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, s * 0.36, 0);
  cairo_line_to(cr, -s * 0.24, -s * 0.36);
  cairo_line_to(cr, -s * 0.24, s * 0.36);
  cairo_close_path(cr);
  fillRounded(cr, colour, s * 0.18);
  cairo_restore(cr);
}

// Unlike the other measures, width is taken as given and does not scale with s. The round caps add
// half of it beyond each end.
void iconCross(cairo_t* cr, double cx, double cy, double s, Rgb colour, double width) {
  double a = s * 0.34;
  cairo_move_to(cr, cx - a, cy - a);
  cairo_line_to(cr, cx + a, cy + a);
  cairo_move_to(cr, cx + a, cy - a);
  cairo_line_to(cr, cx - a, cy + a);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width);
  setColor(cr, colour);
  cairo_stroke(cr);
}

// Drawn lying along the x axis with its point at -l / 2. The turn of -45 degrees then puts the
// point at the lower left and the eraser at the upper right.
void iconPencil(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -M_PI / 4);
  double w = s * 0.2, l = s * 0.9;
  // Body, ferrule, eraser, sharpened tip.
  cairo_rectangle(cr, -l / 2 + s * 0.2, -w / 2, l * 0.62, w);
  fillOutline(cr, pal::butter, s * 0.04);
  cairo_rectangle(cr, -l / 2 + s * 0.2 + l * 0.62, -w / 2, s * 0.08, w);
  fillOutline(cr, pal::grey, s * 0.04);
  roundedRectPath(cr, Box{-l / 2 + s * 0.28 + l * 0.62, -w / 2, s * 0.1, w}, s * 0.03);
  fillOutline(cr, pal::rose, s * 0.04);
  cairo_move_to(cr, -l / 2 + s * 0.2, -w / 2);
  cairo_line_to(cr, -l / 2, 0);
  cairo_line_to(cr, -l / 2 + s * 0.2, w / 2);
  cairo_close_path(cr);
  fillOutline(cr, pal::peach, s * 0.04);
  // The lead follows the taper of the tip: 0.07 s from the point the wood is 0.035 s to each side,
  // and the lead takes 0.034 s.
  cairo_move_to(cr, -l / 2 + s * 0.07, -w * 0.17);
  cairo_line_to(cr, -l / 2, 0);
  cairo_line_to(cr, -l / 2 + s * 0.07, w * 0.17);
  cairo_close_path(cr);
  setColor(cr, kLine);
  cairo_fill(cr);
  cairo_restore(cr);
}

void iconGear(cairo_t* cr, double cx, double cy, double s, Rgb colour) {
  // Eight teeth, each two corners out at ro and two in at ri.
  const int teeth = 8;
  double ro = s * 0.46, ri = s * 0.36;
  // The 32 corners are 11.25 degrees apart. Corners 0 and 1 lie at ro, 2 and 3 at ri, and 4 begins
  // the next tooth.
  radialPolygonPath(cr, cx, cy, teeth * 4, 0, [&](int i) { return i % 4 < 2 ? ro : ri; });
  circlePath(cr, cx, cy, s * 0.15);
  // Even-odd filling leaves the inner circle open whichever way the two outlines run. The stroke
  // also grows into the hole, from radius 0.15 s to 0.125 s.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  fillRounded(cr, colour, s * 0.05);
  // The fill rule stays in the context, so it goes back to cairo's default; otherwise later shapes
  // with overlapping parts would get holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The path stays open, so the stroke leaves a chevron with its tip on the left rather than a
// triangle.
void iconBack(cairo_t* cr, double cx, double cy, double s, Rgb colour) {
  cairo_move_to(cr, cx + s * 0.12, cy - s * 0.3);
  cairo_line_to(cr, cx - s * 0.2, cy);
  cairo_line_to(cr, cx + s * 0.12, cy + s * 0.3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, s * 0.16);
  setColor(cr, colour);
  cairo_stroke(cr);
}

void iconTrophy(cairo_t* cr, double cx, double cy, double s) {
  // Handles, cup, stem, base.
  for (int side : {-1, 1}) {
    // Without a new sub-path, cairo_arc would draw a line from any current point to the start of
    // the ring.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + side * s * 0.27, cy - s * 0.16, s * 0.12, 0, 2 * M_PI);
    outline(cr, s * 0.07);
  }
  // The cup comes after the handles and hides the inner part of both rings.
  cairo_move_to(cr, cx - s * 0.3, cy - s * 0.36);
  cairo_line_to(cr, cx + s * 0.3, cy - s * 0.36);
  cairo_curve_to(cr, cx + s * 0.3, cy + s * 0.02, cx + s * 0.14, cy + s * 0.1, cx, cy + s * 0.1);
  cairo_curve_to(cr, cx - s * 0.14, cy + s * 0.1, cx - s * 0.3, cy + s * 0.02, cx - s * 0.3, cy - s * 0.36);
  cairo_close_path(cr);
  setColor(cr, pal::gold);
  cairo_fill_preserve(cr);
  outline(cr, s * 0.045);
  // Stem and base continue from the cup: it ends at cy + 0.1 s, the stem at cy + 0.24 s and the
  // base at cy + 0.37 s.
  cairo_rectangle(cr, cx - s * 0.05, cy + s * 0.1, s * 0.1, s * 0.14);
  fillOutline(cr, pal::goldDark, s * 0.04);
  roundedRectPath(cr, Box{cx - s * 0.24, cy + s * 0.24, s * 0.48, s * 0.13}, s * 0.04);
  fillOutline(cr, pal::coral, s * 0.045);
  starPath(cr, cx, cy - s * 0.16, s * 0.12, s * 0.055);
  setColor(cr, pal::cream);
  cairo_fill(cr);
}

void iconPodium(cairo_t* cr, double cx, double cy, double s) {
  struct Step {
    double dx, h;
    Rgb c;
    const char* n;
  };
  // Offsets and heights are fractions of s. Steps are 0.28 s wide and 0.28 s apart, so their sides
  // meet.
  const Step steps[3] = {
      {-0.28, 0.3, pal::sky, "2"}, {0, 0.46, pal::gold, "1"}, {0.28, 0.2, pal::peach, "3"}};
  // The steps share this foot line and grow upwards from it: the tallest tops out at cy - 0.1 s,
  // and the star is centred 0.14 s above that.
  double base = cy + s * 0.36;
  for (const Step& st : steps) {
    roundedRectPath(cr, Box{cx + st.dx * s - s * 0.14, base - st.h * s, s * 0.28, st.h * s}, s * 0.04);
    fillOutline(cr, st.c, s * 0.045);
  }
  starPath(cr, cx, base - s * 0.6, s * 0.12, s * 0.055);
  fillOutline(cr, pal::gold, s * 0.035);
}

void iconRetry(cairo_t* cr, double cx, double cy, double s, Rgb colour) {
  double r = s * 0.3;
  cairo_new_sub_path(cr);
  // The arc sweeps 324 degrees clockwise, from -63 to 261, which leaves a gap of 36 degrees near
  // the top.
  cairo_arc(cr, cx, cy, r, -M_PI * 0.35, M_PI * 1.45);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, s * 0.13);
  setColor(cr, colour);
  cairo_stroke(cr);
  // The head sits at the starting end of the arc. For s = 100 that is 13.6 right of the centre and
  // 26.7 above it; a change to the arc's start angle must be made here too.
  double a = -M_PI * 0.35, ex = cx + r * std::cos(a), ey = cy + r * std::sin(a);
  cairo_move_to(cr, ex + s * 0.2, ey - s * 0.02);
  cairo_line_to(cr, ex - s * 0.06, ey - s * 0.2);
  cairo_line_to(cr, ex - s * 0.04, ey + s * 0.14);
  cairo_close_path(cr);
  fillRounded(cr, colour, s * 0.05);
}

void iconShare(cairo_t* cr, double cx, double cy, double s, Rgb colour) {
  double pts[3][2] = {{cx + s * 0.24, cy - s * 0.26}, {cx - s * 0.24, cy}, {cx + s * 0.24, cy + s * 0.26}};
  // The links go first so that the discs, of radius 0.14 s, cover their square ends.
  cairo_move_to(cr, pts[0][0], pts[0][1]);
  cairo_line_to(cr, pts[1][0], pts[1][1]);
  cairo_line_to(cr, pts[2][0], pts[2][1]);
  cairo_set_line_width(cr, s * 0.09);
  setColor(cr, colour);
  cairo_stroke(cr);
  for (auto& p : pts) {
    circlePath(cr, p[0], p[1], s * 0.14);
    setColor(cr, colour);
    cairo_fill(cr);
  }
}

void iconGamepad(cairo_t* cr, double cx, double cy, double s) {
  roundedRectPath(cr, Box{cx - s * 0.44, cy - s * 0.24, s * 0.88, s * 0.5}, s * 0.22);
  fillOutline(cr, pal::lavender, s * 0.05);
  // A small cross on the left, two buttons on the right.
  setColor(cr, kLine);
  // Both bars of the cross go into one path and are filled together, centred on cx - 0.19 s.
  cairo_rectangle(cr, cx - s * 0.3, cy - s * 0.03, s * 0.22, s * 0.07);
  cairo_rectangle(cr, cx - s * 0.225, cy - s * 0.11, s * 0.07, s * 0.22);
  cairo_fill(cr);
  circlePath(cr, cx + s * 0.17, cy + s * 0.05, s * 0.055);
  fillOutline(cr, pal::coral, s * 0.03);
  circlePath(cr, cx + s * 0.29, cy - s * 0.06, s * 0.055);
  fillOutline(cr, pal::mint, s * 0.03);
}

// pips indexes the tables below directly and must be from 0 to 6; 0 gives a blank face.
void iconDice(cairo_t* cr, double cx, double cy, double s, int pips, Rgb body) {
  roundedRectPath(cr, Box{cx - s * 0.4, cy - s * 0.4, s * 0.8, s * 0.8}, s * 0.16);
  fillOutline(cr, body, s * 0.05);
  // Spot positions in units of 0.2 s from the centre: entry 0 is the middle, 1 to 4 are the
  // corners, 5 and 6 the middle of the left and right sides.
  static const double kPos[7][2] = {{0, 0}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, 0}, {1, 0}};
  static const int kUse[7][7] = {
      {0}, {0}, {1, 2}, {0, 1, 2}, {1, 2, 3, 4}, {0, 1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}};
  static const int kCount[7] = {0, 1, 2, 3, 4, 5, 6};
  setColor(cr, kLine);
  // For pips = 3 this takes entries 0, 1 and 2: the middle, the upper left and the lower right.
  // The count, not the row's length, ends the loop, since short rows are padded with zeros.
  for (int i = 0; i < kCount[pips]; ++i) {
    const double* p = kPos[kUse[pips][i]];
    circlePath(cr, cx + p[0] * s * 0.2, cy + p[1] * s * 0.2, s * 0.075);
  }
  cairo_fill(cr);
}

void iconEraser(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -M_PI / 5);
  roundedRectPath(cr, Box{-s * 0.42, -s * 0.2, s * 0.84, s * 0.4}, s * 0.08);
  fillOutline(cr, pal::rose, s * 0.05);
  // The sleeve shares the left corners and height of the body, so its outline falls on the one
  // already there.
  roundedRectPath(cr, Box{-s * 0.42, -s * 0.2, s * 0.32, s * 0.4}, s * 0.08);
  fillOutline(cr, pal::sky, s * 0.05);
  cairo_restore(cr);
}

void iconUndo(cairo_t* cr, double cx, double cy, double s, Rgb colour) {
  // A hook: from the arrow head at the top, round the right side and back left along the bottom.
  double r = s * 0.26, ox = cx + s * 0.06;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, ox - s * 0.06, cy - r);
  // cairo_arc joins the current point to its start, which gives the short straight piece under the
  // arrow head.
  cairo_arc(cr, ox, cy, r, -M_PI / 2, M_PI / 2);
  cairo_line_to(cr, ox - s * 0.22, cy + r);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, s * 0.13);
  setColor(cr, colour);
  cairo_stroke(cr);
  // The head reaches back to ox - 0.08 s, and the round end of the hook runs on to ox - 0.125 s,
  // so the two overlap without a gap.
  cairo_move_to(cr, ox - s * 0.4, cy - r);
  cairo_line_to(cr, ox - s * 0.08, cy - r - s * 0.2);
  cairo_line_to(cr, ox - s * 0.08, cy - r + s * 0.2);
  cairo_close_path(cr);
  fillRounded(cr, colour, s * 0.06);
}

void iconSmile(cairo_t* cr, double cx, double cy, double s) {
  circlePath(cr, cx, cy, s * 0.42);
  fillOutline(cr, pal::butter, s * 0.05);
  setColor(cr, kLine);
  circlePath(cr, cx - s * 0.14, cy - s * 0.08, s * 0.05);
  circlePath(cr, cx + s * 0.14, cy - s * 0.08, s * 0.05);
  cairo_fill(cr);
  cairo_new_sub_path(cr);
  // From 27 to 153 degrees the arc passes through 90, which is straight down on the picture, so
  // the mouth curves as a smile.
  cairo_arc(cr, cx, cy + s * 0.02, s * 0.2, M_PI * 0.15, M_PI * 0.85);
  outline(cr, s * 0.06);
  setColor(cr, pal::rose, 0.7);
  circlePath(cr, cx - s * 0.25, cy + s * 0.08, s * 0.06);
  circlePath(cr, cx + s * 0.25, cy + s * 0.08, s * 0.06);
  cairo_fill(cr);
}

void iconHand(cairo_t* cr, double tipX, double tipY, double s) {
  cairo_save(cr);
  cairo_translate(cr, tipX, tipY);
  // The origin is the fingertip, so the hand leans about 20 degrees to the left while the tip
  // stays at (tipX, tipY).
  cairo_rotate(cr, -0.35);
  // Index finger up from the fist; the fingertip is the origin.
  Box finger{-s * 0.1, 0, s * 0.2, s * 0.55};
  Box fist{-s * 0.14, s * 0.36, s * 0.5, s * 0.44};
  roundedRectPath(cr, fist, s * 0.14);
  roundedRectPath(cr, finger, s * 0.1);
  cairo_save(cr);
  cairo_translate(cr, -s * 0.16, s * 0.5);
  cairo_rotate(cr, -0.5);
  // A unit circle under this scale becomes the oval thumb. The restore comes before any stroke, so
  // the pen keeps its round shape while the path keeps the oval.
  cairo_scale(cr, s * 0.09, s * 0.17);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_line_width(cr, s * 0.1);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, kLine);
  // Fist, finger and thumb are stroked as one path, and the white fill then covers the lines where
  // they overlap. In the other order those inner lines would show.
  cairo_stroke_preserve(cr);
  setColor(cr, pal::white);
  cairo_fill(cr);
  // Knuckle lines.
  for (int k = 1; k <= 2; ++k) {
    cairo_move_to(cr, fist.x + fist.w * k / 3.2 + s * 0.05, fist.y + s * 0.04);
    cairo_line_to(cr, fist.x + fist.w * k / 3.2 + s * 0.05, fist.y + s * 0.14);
  }
  outline(cr, s * 0.035);
  cairo_restore(cr);
}

// Each side has both control points at one spot near the centre, which pulls it inwards. For s =
// 100 the first side passes 10.75 to the right of the centre and 10.75 above it at its midpoint.
void iconSparkle(cairo_t* cr, double cx, double cy, double s, Rgb colour) {
  cairo_move_to(cr, cx, cy - s / 2);
  cairo_curve_to(cr, cx + s * 0.06, cy - s * 0.06, cx + s * 0.06, cy - s * 0.06, cx + s / 2, cy);
  cairo_curve_to(cr, cx + s * 0.06, cy + s * 0.06, cx + s * 0.06, cy + s * 0.06, cx, cy + s / 2);
  cairo_curve_to(cr, cx - s * 0.06, cy + s * 0.06, cx - s * 0.06, cy + s * 0.06, cx - s / 2, cy);
  cairo_curve_to(cr, cx - s * 0.06, cy - s * 0.06, cx - s * 0.06, cy - s * 0.06, cx, cy - s / 2);
  cairo_close_path(cr);
  setColor(cr, colour);
  cairo_fill(cr);
}

}  // namespace assetgen
