// QuestionPopupBox: a question with NO (tag 0, closes the popup) and YES (tag 1, left to the target).
#pragma once

#include "ui/popup_box.h"
#include "ui/pxl_layers.h"

class QuestionPopupBox : public PopupBox, public pxlFunc {
 public:
  static QuestionPopupBox* create(const char* message);
  bool initWithMessage(const char* message);
  void popupCallbackButtonSelected(int tag) override;
  const char* typeName() const override { return "QuestionPopupBox"; }
};
