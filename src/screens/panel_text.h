// Texts of the message panels (the tutorial's pages and the guided play): wrapped to the panel's
// width on even lines (Japanese broken where its rules allow), and set smaller when the lines would
// not fit the panel's height, so no line is ever cut off in any language.
#pragma once

#include "framework/render/label.h"

namespace screens {

struct PanelTextBox {
  float width;      // the label's wrapping width
  float maxHeight;  // the room the lines may take
  float fontSize;   // the size used when the text fits
  float smallest;   // the smallest size tried; below it the label is scaled down
};

// Puts `text` into `label` (the game font) to fit `box`: the largest size from box.fontSize
// down to box.smallest whose lines fit; the label's scale is 1 unless even the smallest size
// needs more room.
void setPanelText(fw::Label* label, const char* text, const PanelTextBox& box);

}  // namespace screens
