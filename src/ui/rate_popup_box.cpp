// RatePopupBox: its look, handed to the message popup builder.
#include "ui/rate_popup_box.h"

#include "ui/popup_layout.h"

namespace {
// Passes one fixed look to ui::buildMessagePopup, which fills the popup when the initializer runs.
const ui::MessagePopupLook kLook{.boxImage = "pop-up_bg.png",
                                 .outlined = false,
                                 .fontSize = 26,
                                 .messageWidth = 516,
                                 .buttons = ui::kNoYesButtons};
}  // namespace

RatePopupBox* RatePopupBox::create(const char* message) {
  return fw::createAutoreleased<RatePopupBox>(&RatePopupBox::initWithMessage, message);
}

bool RatePopupBox::initWithMessage(const char* message) {
  return ui::buildMessagePopup(this, message, kLook);
}

void RatePopupBox::popupCallbackButtonSelected(int tag) {
  // YES does nothing here, so the box stays open until other code hides it.
  if (tag == kNoTag) hide();
}
