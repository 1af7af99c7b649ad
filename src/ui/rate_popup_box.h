// RatePopupBox: the review request, a plain message on the dark box with NO (kNoTag, closes) and YES
// (kYesTag, left to the target). Built by ui::buildMessagePopup() (popup_layout.h), like the other message
// popups.
#pragma once

#include "ui/popup_box.h"
#include "ui/pxl_layers.h"

class RatePopupBox : public PopupBox, public pxlFunc {
 public:
  static RatePopupBox* create(const char* message);
  bool initWithMessage(const char* message);
  void popupCallbackButtonSelected(int tag) override;
  const char* typeName() const override { return "RatePopupBox"; }
};
