// Painters of the title pictures (the game's name in patchwork letters) and the maker's logo.
#include <cmath>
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

// Paints two title pictures and a logo with cairo and registers them by file name. A title is
// built back to front: the thread, the word, the badge and last the sparkles, so calling the
// helpers in another order changes what covers what. For the word, the letters are measured,
// shrunk if too wide and then painted one by one from a fixed table of cloths. The logo uses none
// of these helpers, only a circular clip and plain shapes.
struct Cloth {
  Rgb colour;
  Print print;
};
// The modulo in clothWord is a literal 9, so it must change with the number of entries here.
const Cloth kLetterCloth[] = {{pal::coral, Print::Dots},
                              {pal::butter, Print::Gingham},
                              {pal::teal, Print::Crosses},
                              {pal::rose, Print::Hearts},
                              {pal::denim, Print::Dots},
                              {pal::leaf, Print::Flowers},
                              {rgb8(160, 120, 210), Print::Gingham},
                              {rgb8(255, 160, 70), Print::Crosses},
                              {rgb8(236, 96, 140), Print::Dots}};

// One letter made of cloth: shadow, plum and white outlines, a printed fill and a sheen.
void clothLetter(cairo_t* cr, const std::string& letter, double cx, double cy, double angle,
                 const TextStyle& st, const Cloth& cloth) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  textPath(cr, letter, 0, 0, st);
  // Stroking and clipping consume the current path, so each layer appends this copy again. The
  // copy is in user coordinates and must be replayed under this same translation and rotation.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  double thick = st.size * 0.2;
  paintBlurredShape(
      cr,
      [&](cairo_t* m) {
        cairo_translate(m, 0, st.size * 0.06);
        cairo_append_path(m, path);
        cairo_set_line_width(m, thick + 4);
        cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(m);
      },
      6, pal::deepPlum, 0.45);
  cairo_append_path(cr, path);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, thick);
  setColor(cr, pal::deepPlum);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  // Strokes straddle the outline. At size 150 the plum is 30 wide and reaches 15 outwards, the
  // white is 16.5 wide and reaches 8.25, so 6.75 of plum stays visible. The cloth then hides the
  // inner halves.
  cairo_set_line_width(cr, thick * 0.55);
  setColor(cr, pal::white);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_append_path(cr, path);
  cairo_clip(cr);
  fillFabric(cr, cloth.colour, cloth.print, st.size * 0.16);
  // The sheen ends 0.22 of the size above the letter's origin, and the clip keeps it on the cloth.
  cairo_rectangle(cr, -st.size, -st.size, st.size * 2, st.size * 0.78);
  setColor(cr, pal::white, 0.22);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_append_path(cr, path);
  strokeSolid(cr, darker(cloth.colour, 0.35), 1.5, 0.8);
  cairo_path_destroy(path);
  cairo_restore(cr);
}

// A word of cloth letters, bouncing a little, centred on (cx, cy) and at most maxWidth wide.
void clothWord(cairo_t* cr, const std::string& word, double cx, double cy, double size, double maxWidth,
               int firstCloth) {
  TextStyle st;
  st.size = size;
  LetterRun run = layoutLetters(cr, word, st);
  // The factor is capped at 1, so a short word is never enlarged. A run of 1000 with a limit of
  // 800 gives 0.8, and size 150 becomes 120. The second layout is needed because the positions
  // must match the new size.
  double k = std::min(1.0, maxWidth / run.total);
  st.size = size * k;
  run = layoutLetters(cr, word, st);
  double x0 = cx - run.total / 2;
  for (size_t i = 0; i < run.letters.size(); ++i) {
    double lx = x0 + run.left[i] + run.width[i] / 2;
    // Even letters move up and lean left, odd ones move down and lean right, by 7.5 at size 150.
    double bounce = (i % 2 ? 1 : -1) * st.size * 0.05;
    double angle = (i % 2 ? 1 : -1) * 0.06;
    const Cloth& cloth = kLetterCloth[(firstCloth + i) % 9];
    clothLetter(cr, run.letters[i], lx, cy + bounce, angle, st, cloth);
  }
}

// A little nonogram heart on a stitched patch, as the title's badge.
void heartBadge(cairo_t* cr, double cx, double cy, double size) {
  static const char* kHeart[5] = {"##.##", "#####", "#####", ".###.", "..#.."};
  PatchStyle st;
  st.face = pal::cream;
  st.seam = pal::plum;
  st.thread = pal::rose;
  st.radius = size * 0.18;
  st.stitchInset = size * 0.07;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.12);
  sewnPatch(cr, Box{-size / 2, -size / 2, size, size}, st);
  // The grid takes the middle 70% of the patch: at size 92 it is 64.4 wide, with cells of 12.88
  // and a margin of 13.8 all round.
  double cell = size * 0.7 / 5, x0 = -size * 0.35, y0 = -size * 0.35;
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      roundedRectPath(cr, Box{x0 + c * cell + 1, y0 + r * cell + 1, cell - 2, cell - 2}, 2);
      setColor(cr, kHeart[r][c] == '#' ? rgb8(226, 70, 90) : rgb8(236, 226, 220));
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

// Thread running from a needle in a loose loop under the word.
void threadLoop(cairo_t* cr, int w, double y) {
  cairo_move_to(cr, 60, y);
  cairo_curve_to(cr, 180, y + 40, 300, y - 30, 420, y + 10);
  cairo_curve_to(cr, 500, y + 36, 560, y + 10, w - 70.0, y - 20);
  strokeSolid(cr, pal::white, 7);
  // The same curve again, so keep both copies equal: the narrower coral dashes leave 1.5 of white
  // on either side, and white shows in the gaps.
  cairo_move_to(cr, 60, y);
  cairo_curve_to(cr, 180, y + 40, 300, y - 30, 420, y + 10);
  cairo_curve_to(cr, 500, y + 36, 560, y + 10, w - 70.0, y - 20);
  double dash[2] = {10, 6};
  cairo_set_dash(cr, dash, 2, 0);
  strokeSolid(cr, pal::coral, 4);
  // The dash pattern stays in the cairo state, so it is cleared before the needle is outlined.
  cairo_set_dash(cr, nullptr, 0, 0);
  // The needle.
  cairo_save(cr);
  // The narrow end lands beside the thread's end at (w - 70, y - 20), so move the two together.
  cairo_translate(cr, w - 60.0, y - 26);
  cairo_rotate(cr, -0.6);
  cairo_move_to(cr, -4, 0);
  cairo_line_to(cr, 44, -3);
  cairo_line_to(cr, 44, 3);
  cairo_close_path(cr);
  setColor(cr, rgb8(200, 206, 220));
  cairo_fill_preserve(cr);
  strokeSolid(cr, pal::deepPlum, 2);
  cairo_restore(cr);
}

void paintTitleLatin(cairo_t* cr, int w, int h) {
  threadLoop(cr, w, h * 0.8);
  // Centre and limit together keep the laid-out letters between 55 and w - 35.
  clothWord(cr, "Quiltopia", w / 2.0 + 10, h * 0.52, 150, w - 90.0, 0);
  heartBadge(cr, 64, 110, 92);
  iconSparkle(cr, w - 50.0, 60, 38, pal::white);
  iconSparkle(cr, w - 86.0, 96, 20, pal::butter);
}

void paintTitleJapanese(cairo_t* cr, int w, int h) {
  threadLoop(cr, w, h * 0.86);
  clothWord(cr, "キルトピア", w / 2.0 + 10, h * 0.38, 140, w - 100.0, 2);
  // The Latin name on a ribbon below.
  Box ribbon{w / 2.0 - 150, h * 0.64, 300, 60};
  softShadow(cr, ribbon, 30, 4, 3, 0.35);
  roundedRectPath(cr, ribbon, 30);
  fillVertical(cr, ribbon.y, ribbon.y + ribbon.h, lighter(pal::plum, 0.2), pal::plum);
  // Both radii are half their box's height, 30 of 60 and 25 of 50, which gives round ends.
  roundedRectPath(cr, ribbon.inset(5), 25);
  strokeStitches(cr, pal::cream, 1.8, 5, 4);
  TextStyle st;
  st.size = 36;
  st.outline = pal::deepPlum;
  st.outlineWidth = 2;
  drawText(cr, "Quiltopia", ribbon.cx(), ribbon.cy(), st, true);
  heartBadge(cr, 64, 74, 92);
  iconSparkle(cr, w - 50.0, 60, 38, pal::white);
  iconSparkle(cr, w - 86.0, 96, 20, pal::butter);
}

// The maker's logo on white: a sun rising over two rolling hills, and the name.
void paintLogo(cairo_t* cr, int w, int h) {
  // JPEG has no transparency, so the whole surface gets a colour first.
  setColor(cr, pal::white);
  cairo_paint(cr);
  double cx = w / 2.0, cy = h * 0.4, r = 92;
  cairo_save(cr);
  // The rays reach 1.2 r and the hills have square lower corners; this clip trims both to the
  // disc.
  circlePath(cr, cx, cy, r);
  cairo_clip(cr);
  cairo_rectangle(cr, cx - r, cy - r, 2 * r, 2 * r);
  fillVertical(cr, cy - r, cy + r, rgb8(255, 236, 200), rgb8(255, 196, 150));
  for (int i = 0; i < 12; ++i) {
    // Angles from pi to 2 pi are the upper half, as y grows downwards. Dividing by 11 puts the
    // first of the 12 rays flat left and the last flat right.
    double a = M_PI + i * M_PI / 11;
    cairo_move_to(cr, cx, cy + 18);
    cairo_line_to(cr, cx + std::cos(a - 0.06) * r * 1.2, cy + 18 + std::sin(a - 0.06) * r * 1.2);
    cairo_line_to(cr, cx + std::cos(a + 0.06) * r * 1.2, cy + 18 + std::sin(a + 0.06) * r * 1.2);
    cairo_close_path(cr);
  }
  setColor(cr, rgb8(255, 220, 120), 0.8);
  cairo_fill(cr);
  circlePath(cr, cx, cy + 18, 38);
  fillRadial(cr, cx - 10, cy + 6, 50, rgb8(255, 240, 150), rgb8(255, 170, 40));
  // The hills come after the sun to hide its lower part, the nearer one last.
  cairo_move_to(cr, cx - r, cy + 40);
  cairo_curve_to(cr, cx - 40, cy + 10, cx + 10, cy + 30, cx + r, cy + 20);
  cairo_line_to(cr, cx + r, cy + r);
  cairo_line_to(cr, cx - r, cy + r);
  cairo_close_path(cr);
  setColor(cr, rgb8(120, 170, 110));
  cairo_fill(cr);
  cairo_move_to(cr, cx - r, cy + 60);
  cairo_curve_to(cr, cx - 20, cy + 44, cx + 40, cy + 70, cx + r, cy + 52);
  cairo_line_to(cr, cx + r, cy + r);
  cairo_line_to(cr, cx - r, cy + r);
  cairo_close_path(cr);
  setColor(cr, rgb8(84, 130, 96));
  cairo_fill(cr);
  // The clip must end before the rim is stroked, or the outer half of its width would be lost.
  cairo_restore(cr);
  circlePath(cr, cx, cy, r);
  strokeSolid(cr, pal::deepPlum, 5);
  circlePath(cr, cx, cy, r - 9);
  strokeStitches(cr, pal::white, 2.2, 6, 4.5, 0.9);
  TextStyle st;
  st.size = 58;
  st.fill = pal::deepPlum;
  st.letterSpacing = 1;
  drawText(cr, "Brightmoor", cx, h * 0.82, st, true);
}

}  // namespace

// The painters are local to this file, so other files reach them through these entries.
void addTitlePainters(PainterMap& map) {
  map["title_k_e.png"] = paintTitleLatin;
  map["title_j.png"] = paintTitleJapanese;
  map["brightmoor_logo.jpg"] = paintLogo;
}

}  // namespace assetgen
