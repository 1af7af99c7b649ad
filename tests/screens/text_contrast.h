// The contrast rule of the text-fit check: WCAG AA for a text against what is behind it.
//
// A text needs 4.5:1, a large one 3:1; the game's font is bold, so large starts at 14 pt bold,
// 18.66 pixels at the design's scale. An outlined text whose outline is at least kWideOutline
// design pixels wide is read against its outline: it passes when fill and outline meet the
// ratio. Any other text (no outline, a thin one, or an outline too close to the fill) is read
// against the picture behind it: the worst tenth of the contrasts between its fill, blended at
// its opacity, and the background pixels under its glyphs must meet the ratio.
#pragma once

#include <string>
#include <vector>

#include "framework/core/color.h"

namespace screenstest {

inline constexpr double kTextContrast = 4.5, kLargeTextContrast = 3.0;
inline constexpr float kLargeTextSize = 18.66f;  // design pixels
inline constexpr float kWideOutline = 2.0f;      // design pixels
inline constexpr double kWorstShare = 0.10;      // the share of background pixels allowed to fall short

double relativeLuminance(const fw::Color3B& c);
double contrastRatio(const fw::Color3B& a, const fw::Color3B& b);

struct TextColours {
  fw::Color3B fill;
  float opacity = 1;      // the text's displayed opacity, 0..1
  float size = 0;         // its letters' size in design pixels
  bool outlined = false;  // an outline shown around it
  fw::Color3B outline;
  float outlineWidth = 0;  // design pixels
};

struct ContrastVerdict {
  bool passes = false;
  double needed = 0;
  double measured = 0;  // fill vs outline when the outline carries the text, else vs background
  bool againstOutline = false;
};

// background: the pixels behind the text's glyphs with the text not drawn. None: the text is
// judged by its outline alone (and fails without a wide one).
ContrastVerdict judgeContrast(const TextColours& text, const std::vector<fw::Color3B>& background);

std::string describeVerdict(const ContrastVerdict& verdict);

}  // namespace screenstest
