// QuestionPopupBox: a question with NO (kNoTag, closes the popup) and YES (kYesTag, left to the target).
// Built by ui::buildMessagePopup() (popup_layout.h), like the other message popups.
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
