// SimpleCoverBox: a popup with only the dimming background (no box, no buttons); screens dim
// themselves with it under their popups.
#pragma once

#include "ui/popup_box.h"
#include "ui/pxl_layers.h"

class SimpleCoverBox : public PopupBox, public pxlFunc {
 public:
  static SimpleCoverBox* create();
  bool init() override;
  void popupCallbackButtonSelected(int tag) override;
  const char* typeName() const override { return "SimpleCoverBox"; }
};
