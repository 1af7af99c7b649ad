// The yes/no question popup.
#include "ui/question_popup_box.h"

#include <new>

#include "ui/popup_layout.h"
#include "ui/qz_label_ttf_stroke.h"
#include "ui/ui_helper.h"

namespace {
const fw::Size kBoxSize(645, 288);
const fw::Vec2 kMessagePosition(322.5f, 199);
const fw::Vec2 kNoPosition(156.5f, 75);
const fw::Vec2 kYesPosition(488.5f, 75);
}  // namespace

QuestionPopupBox* QuestionPopupBox::create(const char* message) {
  auto* popup = new (std::nothrow) QuestionPopupBox();
  if (popup && popup->initWithMessage(message)) return static_cast<QuestionPopupBox*>(popup->autorelease());
  delete popup;
  return nullptr;
}

bool QuestionPopupBox::initWithMessage(const char* message) {
  if (!PopupBox::init()) return false;
  ui::setUpStandardBox(this, "pop-up_bg_r.png", kBoxSize);
  QzLabelTTFStroke* label =
      UIHelper::makeStrokeLabel(message ? message : "", 30, 2.5f, ui::kMessageStrokeColor);
  label->setDimensions(fw::Size(kBoxSize.width * 0.8f, 0));
  label->setPosition(kMessagePosition);
  addBoxContent(label);
  ui::addStandardButton(this, ui::kNoText, kNoPosition);
  ui::addStandardButton(this, ui::kYesText, kYesPosition);
  return true;
}

void QuestionPopupBox::popupCallbackButtonSelected(int tag) {
  if (tag == 0) hide();
}
