// ShopPopupBox: an item icon on its plate and a purchase question, with NO (kNoTag, closes) and YES
// (kYesTag, left to the target).
#pragma once

#include "ui/popup_box.h"
#include "ui/pxl_layers.h"

class ShopPopupBox : public PopupBox, public pxlFunc {
 public:
  static ShopPopupBox* create(const char* icon, const char* message);
  bool initWithIcon(const char* icon, const char* message);
  void popupCallbackButtonSelected(int tag) override;
  const char* typeName() const override { return "ShopPopupBox"; }
};
