// MessagePopupBox: a message with one OK button (tag 0), which closes the popup.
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
