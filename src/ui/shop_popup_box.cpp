// The purchase question popup.
#include "ui/shop_popup_box.h"

#include "ui/popup_layout.h"
#include "ui/pxl_sprite.h"
#include "ui/qz_label_ttf_stroke.h"
#include "ui/ui_helper.h"

namespace {
// Lays out a purchase question with an item picture on the left, the message on the right and two
// buttons below. The positions are fixed points inside the 645 by 288 box.
const fw::Size kBoxSize(645, 288);
const fw::Vec2 kIconPosition(115.5f, 199);
const fw::Vec2 kMessagePosition(385.5f, 199);
constexpr float kMessageWidth = 420;
const fw::Vec2 kNoPosition(156.5f, 75);
const fw::Vec2 kYesPosition(488.5f, 75);

void addPicture(PopupBox* popup, const char* file, const fw::Vec2& position) {
  // A missing picture leaves its place empty; the question itself still works.
  if (auto* sprite = pxl::GSprite::create(file, 1, 1, 0)) {
    sprite->setPosition(position);
    popup->addBoxContent(sprite);
  }
}
}  // namespace

ShopPopupBox* ShopPopupBox::create(const char* icon, const char* message) {
  return fw::createAutoreleased<ShopPopupBox>(&ShopPopupBox::initWithIcon, icon, message);
}

bool ShopPopupBox::initWithIcon(const char* icon, const char* message) {
  if (!PopupBox::init()) return false;
  ui::setUpStandardBox(this, "pop-up_bg_r.png", kBoxSize);
  // The plate goes in before the icon at the same centre, so the icon lies on top of it.
  addPicture(this, "item_shop_bg.png", kIconPosition);
  addPicture(this, icon, kIconPosition);
  QzLabelTTFStroke* label =
      UIHelper::makeStrokeLabel(message ? message : "", 26, 2.5f, ui::kMessageStrokeColor);
  label->setDimensions(fw::Size(kMessageWidth, 0));
  label->setPosition(kMessagePosition);
  addBoxContent(label);
  // Keep NO before YES: buttons get their tags from the order in which they are added.
  ui::addStandardButton(this, ui::kNoText, kNoPosition);
  ui::addStandardButton(this, ui::kYesText, kYesPosition);
  return true;
}

// Only NO is handled; after YES the box stays open until other code hides it.
void ShopPopupBox::popupCallbackButtonSelected(int tag) {
  if (tag == kNoTag) hide();
}
