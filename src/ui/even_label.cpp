#include "ui/even_label.h"

#include <algorithm>
#include <cmath>

#include "framework/render/text_render.h"
#include "ui/text_lines.h"

namespace ui {

std::string evenLinesInFont(const std::string& text, const std::string& fontFile, float fontSize,
                            float maxWidth) {
  // The pixel size the label renders at.
  const int pixels = static_cast<int>(std::lround(std::clamp(fontSize, 1.0f, 512.0f)));
  auto widthOf = [&fontFile, pixels](const std::string& line) {
    return static_cast<float>(fw::textLineWidth(line, fontFile, pixels));
  };
  return evenLinesEach(text, widthOf, maxWidth);
}

void setEvenText(fw::Label* label, const std::string& text, float width) {
  if (!label) return;
  label->setDimensions(width, 0);
  label->setString(
      evenLinesInFont(text, label->getSystemFontName(), label->getSystemFontSize(), width - kEvenWrapSlack));
}

}  // namespace ui
