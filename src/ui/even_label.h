// Wrapped labels on even lines, in every language: the text is broken by evenLines (text_lines.h),
// measured in the label's own font and size, instead of by the font's own wrap, which fills each
// line as far as it goes and so can leave one short word alone on the last line ("Add a time of
// 3" / "minutes").
#pragma once

#include <string>

#include "framework/render/label.h"

namespace ui {

// Even lines are measured this much narrower than a label's wrapping width, so the font's own
// wrap never breaks a measured line once more.
constexpr float kEvenWrapSlack = 2;

// `text` on even lines at most maxWidth wide (each of its own lines broken on its own) for a label
// in `fontFile` at `fontSize`.
std::string evenLinesInFont(const std::string& text, const std::string& fontFile, float fontSize,
                            float maxWidth);

// Gives `label` the wrapping width `width` and `text` on even lines that fit it. A null label is
// left alone.
void setEvenText(fw::Label* label, const std::string& text, float width);

}  // namespace ui
