// The review request popup.
#include "ui/rate_popup_box.h"

#include <new>

#include "framework/render/label.h"
#include "ui/popup_layout.h"
#include "ui/ui_helper.h"

namespace {
const fw::Size kBoxSize(645, 288);
const fw::Size kMessageDimensions(516, 0);
const fw::Vec2 kMessagePosition(322.5f, 199);
const fw::Vec2 kNoPosition(156.5f, 75);
const fw::Vec2 kYesPosition(488.5f, 75);
}  // namespace

RatePopupBox* RatePopupBox::create(const char* message) {
  auto* popup = new (std::nothrow) RatePopupBox();
  if (popup && popup->initWithMessage(message)) return static_cast<RatePopupBox*>(popup->autorelease());
  delete popup;
  return nullptr;
}

bool RatePopupBox::initWithMessage(const char* message) {
  if (!PopupBox::init()) return false;
  ui::setUpStandardBox(this, "pop-up_bg.png", kBoxSize);
  fw::Label* label = UIHelper::makeLabel(message ? message : "", 26);
  label->setDimensions(kMessageDimensions);
  label->setPosition(kMessagePosition);
  addBoxContent(label);
  ui::addStandardButton(this, ui::kNoText, kNoPosition);
  ui::addStandardButton(this, ui::kYesText, kYesPosition);
  return true;
}

void RatePopupBox::popupCallbackButtonSelected(int tag) {
  if (tag == 0) hide();
}
