// MessagePopupBox: a message with one OK button (kOkTag), which closes the popup.
// Built by ui::buildMessagePopup() (popup_layout.h), like the other message popups.
#pragma once

#include "ui/popup_box.h"
#include "ui/pxl_layers.h"

class MessagePopupBox : public PopupBox, public pxlFunc {
 public:
  static MessagePopupBox* create(const char* message);
  bool initWithMessage(const char* message);
  void popupCallbackButtonSelected(int tag) override;
  const char* typeName() const override { return "MessagePopupBox"; }
};
