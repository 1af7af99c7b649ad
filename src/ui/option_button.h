// The option buttons of the settings and game-services boxes: "opt_btn_a.png" / "opt_btn_b.png"
// with an outlined caption at the centre.
#pragma once

#include "framework/core/node.h"

namespace ui {

// The outline of option captions and other white labels on pale pictures: two design pixels
// carry the white letters on their own (a thinner one leaves them against the pale picture).
inline constexpr float kOptionStroke = 2;

// The picture of an option button: `image` with `caption` (font size, outline width) centred.
fw::Node* makeOptionPicture(const char* image, const char* caption, float fontSize, float strokeSize);

// The picture of an on/off toggle: "opt_btn_b.png" with "ON", or "opt_btn_a.png" with "OFF".
fw::Node* makeTogglePicture(bool on);

}  // namespace ui
