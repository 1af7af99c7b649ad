// WCAG relative luminance and contrast ratio, and the rule for outlined and plain texts.
#include "text_contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace screenstest {
namespace {

double linear(uint8_t channel) {
  const double v = channel / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

fw::Color3B blend(const fw::Color3B& over, const fw::Color3B& under, float alpha) {
  auto mix = [alpha](uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(std::lround(a * alpha + b * (1 - alpha)));
  };
  return fw::Color3B(mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b));
}

// The contrast that all but the worst kWorstShare of the background pixels reach.
double worstTenthContrast(const TextColours& text, const std::vector<fw::Color3B>& background) {
  std::vector<double> ratios;
  ratios.reserve(background.size());
  for (const fw::Color3B& pixel : background)
    ratios.push_back(contrastRatio(blend(text.fill, pixel, text.opacity), pixel));
  const auto at = ratios.begin() + static_cast<std::ptrdiff_t>(kWorstShare * (ratios.size() - 1));
  std::nth_element(ratios.begin(), at, ratios.end());
  return *at;
}

}  // namespace

double relativeLuminance(const fw::Color3B& c) {
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrastRatio(const fw::Color3B& a, const fw::Color3B& b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ContrastVerdict judgeContrast(const TextColours& text, const std::vector<fw::Color3B>& background) {
  ContrastVerdict verdict;
  verdict.needed = text.size >= kLargeTextSize ? kLargeTextContrast : kTextContrast;
  if (text.outlined && text.outlineWidth + 1e-3f >= kWideOutline) {
    verdict.againstOutline = true;
    verdict.measured = contrastRatio(blend(text.fill, text.outline, text.opacity), text.outline);
    verdict.passes = verdict.measured + 1e-9 >= verdict.needed;
    if (verdict.passes || background.empty()) return verdict;
  }
  if (background.empty()) return verdict;
  const double behind = worstTenthContrast(text, background);
  if (!verdict.againstOutline || behind > verdict.measured) {
    verdict.againstOutline = false;
    verdict.measured = behind;
  }
  verdict.passes = behind + 1e-9 >= verdict.needed;
  return verdict;
}

std::string describeVerdict(const ContrastVerdict& verdict) {
  char out[96];
  std::snprintf(out, sizeof out, "contrast %.2f:1 against its %s, below %.1f:1", verdict.measured,
                verdict.againstOutline ? "outline" : "background", verdict.needed);
  return out;
}

}  // namespace screenstest
