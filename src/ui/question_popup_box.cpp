// QuestionPopupBox: its look, handed to the message popup builder.
#include "ui/question_popup_box.h"

#include "ui/popup_layout.h"

namespace {
const ui::MessagePopupLook kLook{.boxImage = "pop-up_bg_r.png",
                                 .outlined = true,
                                 .fontSize = 30,
                                 .messageWidth = 516,
                                 .buttons = ui::kNoYesButtons};
}  // namespace

QuestionPopupBox* QuestionPopupBox::create(const char* message) {
  return fw::createAutoreleased<QuestionPopupBox>(&QuestionPopupBox::initWithMessage, message);
}

bool QuestionPopupBox::initWithMessage(const char* message) {
  return ui::buildMessagePopup(this, message, kLook);
}

void QuestionPopupBox::popupCallbackButtonSelected(int tag) {
  if (tag == kNoTag) hide();
}
