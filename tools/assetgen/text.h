// Text in pictures, drawn with pango over one font file registered by path on a private
// fontconfig configuration (so no installed font can stand in for it and the output is repeatable).
#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <string>
#include <vector>

#include "palette.h"

namespace assetgen {

struct TextStyle {
  double size = 30;  // pixel size of the em
  Rgb fill = pal::white;
  double fillAlpha = 1.0;
  Rgb outline = pal::plum;
  double outlineWidth = 0;  // outline thickness outside the letters; 0 = none
  double maxWidth = 0;      // wrapping width in pixels; 0 = one line
  PangoAlignment align = PANGO_ALIGN_CENTER;
  double letterSpacing = 0;  // extra pixels between letters
  double shadowDy = 0;       // a soft drop below the letters when > 0
};

struct TextBox {
  double x, y, w, h;
};

// Registers fontFile (face faceIndex of a collection) and checks that pango resolves the family to
// exactly that file and face. Returns false with a reason in log when it does not; log also names
// the family and file used.
bool initText(const std::string& fontFile, int faceIndex, std::string* log);
// The family name the pictures are drawn in ("" before initText succeeded).
const std::string& textFamily();

// Draws text centred on (cx, cy): on its ink box when inkCentre, else on its logical box
// (which keeps the baseline of different strings level).
void drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style,
              bool inkCentre = false);
// The ink box of text laid out with its logical box centred on (cx, cy).
TextBox measureText(cairo_t* cr, const std::string& text, const TextStyle& style);
// The largest size up to style.size at which text's ink is at most maxWidth wide.
double fitTextSize(cairo_t* cr, const std::string& text, const TextStyle& style, double maxWidth);
// The logical left edge of every character (by byte offset of each UTF-8 character) relative to
// the left of the laid-out line, and the line's full logical width, for placing letters one by one.
struct LetterRun {
  std::vector<std::string> letters;
  std::vector<double> left;  // pixels from the start of the line
  std::vector<double> width;
  double total = 0;
};
LetterRun layoutLetters(cairo_t* cr, const std::string& text, const TextStyle& style);
// Adds the letter outlines to the current path, centred on (cx, cy) by the ink box.
void textPath(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);

}  // namespace assetgen
