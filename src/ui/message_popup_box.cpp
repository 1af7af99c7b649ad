// MessagePopupBox: its look, handed to the message popup builder.
#include "ui/message_popup_box.h"

#include "ui/popup_layout.h"

namespace {
const ui::MessagePopupLook kLook{.boxImage = "pop-up_bg_r.png",
                                 .outlined = true,
                                 .fontSize = 30,
                                 .messageWidth = 548.25f,
                                 .buttons = ui::kOkButton};
}  // namespace

MessagePopupBox* MessagePopupBox::create(const char* message) {
  return fw::createAutoreleased<MessagePopupBox>(&MessagePopupBox::initWithMessage, message);
}

bool MessagePopupBox::initWithMessage(const char* message) {
  return ui::buildMessagePopup(this, message, kLook);
}

void MessagePopupBox::popupCallbackButtonSelected(int tag) {
  if (tag == kOkTag) hide();
}
