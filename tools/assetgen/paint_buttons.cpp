// Painters of the buttons: the standard text button, the round buttons of the bar and the result
// box, the icons used inside icon buttons, and the settings and services boxes' buttons and pictures.
#include <cmath>
#include <initializer_list>
#include <string>

#include "draw.h"
#include "icons.h"
#include "painters.h"
#include "shadow.h"

namespace assetgen {
namespace {

// The standard button: a padded blue pill for white captions outlined in the buttons' blue. Only
// solid piping runs along it, so stretching it to 300 x 84 keeps it clean.
void paintTextButton(cairo_t* cr, int w, int h) {
  Box b{3, 3, w - 6.0, h - 10.0};
  double r = 30;
  // The lower lip gives the pill its depth.
  roundedRectPath(cr, Box{b.x, b.y + 5, b.w, b.h}, r);
  setColor(cr, rgb8(52, 52, 170));
  cairo_fill(cr);
  roundedRectPath(cr, b, r);
  fillVertical(cr, b.y, b.y + b.h, rgb8(150, 170, 255), rgb8(92, 110, 236));
  roundedRectPath(cr, Box{b.x + 6, b.y + 4, b.w - 12, b.h * 0.42}, r - 8);
  setColor(cr, pal::white, 0.22);
  cairo_fill(cr);
  roundedRectPath(cr, b.inset(1.5), r - 1.5);
  strokeSolid(cr, pal::buttonBlue, 3);
  roundedRectPath(cr, b.inset(6), r - 6);
  strokeSolid(cr, pal::white, 1.5, 0.55);
}

// A round sewn button with an icon.
void roundButton(cairo_t* cr, int w, Rgb face, const std::function<void(double, double, double)>& icon) {
  double c = w / 2.0, r = w / 2.0 - 5;
  paintBlurredShape(
      cr, [&](cairo_t* m) { circlePath(m, c, c + 3, r); }, 4, pal::deepPlum, 0.35);
  circlePath(cr, c, c + 2, r);
  setColor(cr, darker(face, 0.3));
  cairo_fill(cr);
  circlePath(cr, c, c, r);
  fillRadial(cr, c - r * 0.3, c - r * 0.4, r * 1.6, lighter(face, 0.45), face);
  circlePath(cr, c, c, r - 1.5);
  strokeSolid(cr, darker(face, 0.4), 3);
  circlePath(cr, c, c, r - 7);
  strokeStitches(cr, lighter(face, 0.7), 1.8, 4.5, 3.5, 0.9);
  icon(c, c, w * 0.5);
}

// A settings button; "on" is green, "off" a quiet cream.
void optionButton(cairo_t* cr, int w, int h, bool on) {
  PatchStyle st;
  st.face = on ? rgb8(112, 196, 110) : rgb8(238, 226, 214);
  st.seam = on ? rgb8(60, 130, 64) : rgb8(170, 150, 140);
  st.thread = on ? rgb8(220, 246, 210) : rgb8(255, 255, 255);
  st.radius = (h - 10) / 2.0;
  st.stitchInset = 6;
  sewnPatch(cr, Box{4, 3, w - 8.0, h - 10.0}, st);
}

void pictureStar(cairo_t* cr, double cx, double cy, double s) {
  starPath(cr, cx, cy + s * 0.03, s * 0.46, s * 0.22);
  setColor(cr, pal::goldDark);
  cairo_fill(cr);
  starPath(cr, cx, cy, s * 0.46, s * 0.22);
  fillRadial(cr, cx - s * 0.1, cy - s * 0.15, s * 0.6, lighter(pal::gold, 0.6), pal::gold);
  starPath(cr, cx, cy, s * 0.46, s * 0.22);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  strokeSolid(cr, pal::deepPlum, s * 0.05);
}

}  // namespace

void addButtonPainters(PainterMap& map) {
  map["btn_bg.png"] = paintTextButton;
  map["btn_back.png"] = [](cairo_t* cr, int w, int) {
    roundButton(cr, w, pal::cream,
                [&](double x, double y, double s) { iconBack(cr, x - 2, y, s, pal::plum); });
  };
  map["btn_option.png"] = [](cairo_t* cr, int w, int) {
    roundButton(cr, w, pal::cream,
                [&](double x, double y, double s) { iconGear(cr, x, y, s * 1.1, pal::plum); });
  };
  map["btn_google.png"] = [](cairo_t* cr, int w, int) {
    roundButton(cr, w, pal::cream, [&](double x, double y, double s) { iconTrophy(cr, x, y + 1, s * 1.15); });
  };
  map["btn_re_try.png"] = [](cairo_t* cr, int w, int) {
    roundButton(cr, w, rgb8(96, 190, 170),
                [&](double x, double y, double s) { iconRetry(cr, x, y, s * 1.1, pal::white); });
  };
  map["btn_next.png"] = [](cairo_t* cr, int w, int) {
    roundButton(cr, w, pal::coral,
                [&](double x, double y, double s) { iconArrowHead(cr, x + 4, y, 0, pal::white, s * 1.0); });
  };
  map["btn_leader.png"] = [](cairo_t* cr, int w, int) {
    roundButton(cr, w, rgb8(255, 200, 80),
                [&](double x, double y, double s) { iconPodium(cr, x, y, s * 1.2); });
  };
  map["btn_share_logo.png"] = [](cairo_t* cr, int w, int h) {
    iconShare(cr, w / 2.0 + 1, h / 2.0 + 1.5, w * 1.3, pal::buttonBlue);
    iconShare(cr, w / 2.0, h / 2.0, w * 1.3, pal::white);
  };
  map["btn_shop_logo.png"] = [](cairo_t* cr, int w, int h) {
    iconBag(cr, w / 2.0, h / 2.0, w * 0.95, pal::coral);
  };
  map["opt_btn_a.png"] = [](cairo_t* cr, int w, int h) { optionButton(cr, w, h, false); };
  map["opt_btn_b.png"] = [](cairo_t* cr, int w, int h) { optionButton(cr, w, h, true); };
  map["pad_option.png"] = [](cairo_t* cr, int w, int h) { iconGamepad(cr, w / 2.0, h / 2.0, w * 0.95); };
  map["opt_star.png"] = [](cairo_t* cr, int w, int h) { pictureStar(cr, w / 2.0, h / 2.0, w * 0.95); };
  map["opt_face.png"] = [](cairo_t* cr, int w, int h) { iconSmile(cr, w / 2.0, h / 2.0, w * 0.95); };
  map["google_achievement.png"] = [](cairo_t* cr, int w, int h) {
    iconTrophy(cr, w / 2.0, h / 2.0, w * 0.95);
  };
  map["google_leader.png"] = [](cairo_t* cr, int w, int h) { iconPodium(cr, w / 2.0, h / 2.0, w * 0.95); };
}

}  // namespace assetgen
