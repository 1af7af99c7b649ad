// Shared construction of the game's ready-made popups: the box (a nine-slice sprite of a box image,
// or a plain panel when the image is missing), the standard dimming, and their button labels.
#pragma once

#include <vector>

#include "framework/core/color.h"
#include "framework/core/geometry.h"
#include "texts/popup_texts.h"
#include "ui/popup_box.h"
#include "ui/ui_text.h"

namespace ui {

// The outline colour of popup messages and titles.
inline constexpr fw::Color3B kMessageStrokeColor{116, 89, 120};

// The buttons of the ready-made popups, in tag order: OK (PopupBox::kOkTag), or NO and YES
// (PopupBox::kNoTag, PopupBox::kYesTag).
inline const std::vector<const LocalText*> kOkButton{&kOkText};
inline const std::vector<const LocalText*> kNoYesButtons{&kNoText, &kYesText};

// A ready-made message popup: the 645 x 288 box, a message in its upper part and one or two
// standard buttons at its foot.
struct MessagePopupLook {
  const char* boxImage = "pop-up_bg_r.png";
  bool outlined = true;  // the outlined popup text, else a plain label
  float fontSize = 30;
  float messageWidth = 516;
  std::vector<const LocalText*> buttons = kOkButton;
};

// Builds the popup's box, message and buttons; false when the popup cannot be initialised.
bool buildMessagePopup(PopupBox* popup, const char* message, const MessagePopupLook& look);

// A nine-slice sprite of `file` stretched to `size`. When the image cannot be loaded, a plain dark
// panel of that size with the same anchor, so the popup keeps its layout and its buttons.
fw::Node* makeBoxNode(const char* file, const fw::Size& size);

// Box of `size` from `file` centred on the window; background shown, fading from 0 to 69;
// automatic item layout off.
void setUpStandardBox(PopupBox* popup, const char* file, const fw::Size& size);

// A standard button with `text` (for the current language) at `position` in the box, added to the
// popup's items.
void addStandardButton(PopupBox* popup, const LocalText& text, const fw::Vec2& position);

}  // namespace ui
