// RatePopupBox: the review request, a plain left-aligned message with NO (tag 0, closes) and YES
// (tag 1, left to the target).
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
