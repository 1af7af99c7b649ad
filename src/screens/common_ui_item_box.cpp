// The item info box of the screen frame: the gold panel, the four item slots with the icons of
// what they hold, and SHOP (display mode) or BUY and SELL (shop mode).
#include <cstdio>

#include "records/game_item_data.h"
#include "records/user_data.h"
#include "screens/common_ui_scene.h"
#include "screens/screen_widgets.h"
#include "texts/item_box_texts.h"
#include "ui/pxl_sprite.h"
#include "ui/screen_router.h"
#include "ui/ui_helper.h"
#include "ui/ui_text.h"

namespace {
constexpr const char* kBoxImage = "shop_info_bg.png";
constexpr const char* kGoldPanelImage = "gold_bg.png";
constexpr const char* kGoldIconImage = "gold_icon.png";
constexpr const char* kSlotImage = "item_bg.png";
constexpr const char* kSlotFrameImage = "item_bg_select.png";
constexpr const char* kShopLogoImage = "btn_shop_logo.png";
const fw::Size kBoxSize(688, 145);
const fw::Size kGoldPanelSize(228, 34);
const fw::Vec2 kGoldPanelPosition(144, 116.5f);
constexpr float kGoldIconInset = 7;
constexpr float kMoneyLabelX = 206;
constexpr float kMoneyFontSize = 26;
constexpr float kSlotY = 56.5f;
constexpr float kFirstSlotX = 102;
constexpr float kSlotGap = 98;
// Where the slots wait, invisible, until updateInfoBoxSlot() lines them up.
const fw::Vec2 kSlotStartPosition(249, 56.5f);

fw::Vec2 halfSize(const fw::Node* node) {
  const fw::Size size = node->getContentSize();
  return fw::Vec2(size.width / 2, size.height / 2);
}

std::string goldText(int gold) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", gold);
  return text;
}

const _s_gameItemData* itemInSlot(int slot) {
  return GameItemData::getInstance()->getGameItemForId(UserData::getInstance()->getOwnItemId(slot));
}
}  // namespace

void CommonUIScene::addItemInfoBox(bool displayMode) {
  fw::Node* box = screens::makePanel(kBoxImage, kBoxSize);
  box->setPosition(fw::Vec2(centerPosition_.x, kItemBoxY));
  addChild(box, 0);
  addGoldPanel(box);
  addSlotButtons(box);
  updateInfoBoxSlot();
  updateInfoBoxSlotItem();
  if (displayMode) {
    addDisplayModeButton();
  } else {
    addShopModeButtons();
  }
}

void CommonUIScene::addGoldPanel(fw::Node* box) {
  fw::Node* panel = screens::makePanel(kGoldPanelImage, kGoldPanelSize);
  panel->setPosition(kGoldPanelPosition);
  box->addChild(panel);
  fw::Node* icon = screens::makePicture(kGoldIconImage);
  icon->setPosition(fw::Vec2(icon->getContentSize().width / 2 + kGoldIconInset, kGoldPanelSize.height / 2));
  panel->addChild(icon);
  moneyLabel_ = UIHelper::makeLabel(goldText(UserData::getInstance()->getGold()).c_str(), kMoneyFontSize);
  moneyLabel_->setAnchorPoint(fw::Vec2(1, 0.5f));
  moneyLabel_->setColor(fw::Color3B(0, 0, 0));
  moneyLabel_->setPosition(fw::Vec2(kMoneyLabelX, kGoldPanelSize.height / 2));
  panel->addChild(moneyLabel_.get());
}

void CommonUIScene::addSlotButtons(fw::Node* box) {
  fw::Menu* slots = fw::Menu::create();
  slots->setPosition(fw::Vec2(0, 0));
  for (int i = 0; i < kSlotCount; ++i) {
    QzMenuItemSpriteZoom* slot = screens::makePictureButton(kSlotImage, static_cast<CommonUIScene*>(this),
                                                            &CommonUIScene::menuCallbackSellItem);
    slot->setZoomScale(1.0f);
    slot->setTag(kSlotTagBase + i);
    slot->setVisible(false);
    slot->setPosition(kSlotStartPosition);
    slots->addChild(slot);
    infoBoxSlots_[i] = slot;
  }
  box->addChild(slots);
}

QzMenuItemSpriteZoom* CommonUIScene::getInfoBoxSlot(int index) const {
  return index >= 0 && index < kSlotCount ? infoBoxSlots_[index].get() : nullptr;
}

void CommonUIScene::updateInfoBoxSlot() {
  for (int i = 0; i < kSlotCount; ++i) {
    if (!infoBoxSlots_[i]) continue;
    infoBoxSlots_[i]->setPosition(fw::Vec2(kFirstSlotX + kSlotGap * static_cast<float>(i), kSlotY));
    infoBoxSlots_[i]->setVisible(true);
  }
}

void CommonUIScene::updateInfoBoxSlotItem() {
  const int count = UserData::getInstance()->getSlotCount();
  for (int i = 0; i < count && i < kSlotCount; ++i) {
    QzMenuItemSpriteZoom* slot = infoBoxSlots_[i].get();
    if (!slot) continue;
    const _s_gameItemData* item = itemInSlot(i);
    fw::Node* icon = slot->getChildByTag(kSlotIconTag);
    if (item && !icon) {
      if (pxl::GSprite* picture = pxl::GSprite::create(item->image.c_str(), 1, 1, 0)) {
        picture->setPosition(halfSize(slot));
        slot->addChild(picture, 0, kSlotIconTag);
      }
    } else if (!item && icon) {
      icon->removeFromParentAndCleanup(true);
    }
  }
}

void CommonUIScene::updateMoneyLabel() {
  if (moneyLabel_) moneyLabel_->setString(goldText(UserData::getInstance()->getGold()));
}

void CommonUIScene::addDisplayModeButton() {
  // The slots only show what is held: they neither react nor grey out.
  for (const auto& slot : infoBoxSlots_) {
    if (fw::Node* image = slot->getNormalImage()) slot->setDisabledColor(image->getColor());
    slot->setEnabled(false);
  }
  shopButton_ =
      UIHelper::makeIconButton(kShopLogoImage, ui::localize(screens::kShopButtonText),
                               static_cast<CommonUIScene*>(this), &CommonUIScene::menuCallbackGoShop);
  shopButton_->setPosition(fw::Vec2(centerPosition_.x + kItemBoxButtonOffsetX, kItemBoxButtonY));
  addItemBoxButtons(shopButton_.get(), nullptr);
}

void CommonUIScene::addShopModeButtons() {
  const fw::Vec2 place(centerPosition_.x + kItemBoxButtonOffsetX, kItemBoxButtonY);
  buyButton_ = UIHelper::makeIconButton(kShopLogoImage, ui::localize(screens::kBuyButtonText),
                                        static_cast<CommonUIScene*>(this), &CommonUIScene::menuCallbackBuy);
  buyButton_->setPosition(place);
  buyButton_->setEnabled(false);
  sellButton_ = UIHelper::makeIconButton(kShopLogoImage, ui::localize(screens::kSellButtonText),
                                         static_cast<CommonUIScene*>(this), &CommonUIScene::menuCallbackSell);
  sellButton_->setPosition(place);
  sellButton_->setVisible(false);
  sellButton_->setEnabled(false);
  sellSelectFrame_ = screens::makePicture(kSlotFrameImage);
  addItemBoxButtons(buyButton_.get(), sellButton_.get());
}

void CommonUIScene::addItemBoxButtons(QzMenuItemSpriteZoom* first, QzMenuItemSpriteZoom* second) {
  if (menu_) {
    menu_->addChild(first);
    if (second) menu_->addChild(second);
    return;
  }
  fw::Menu* menu = second ? fw::Menu::create(first, second) : fw::Menu::create(first);
  menu->setPosition(fw::Vec2(0, 0));
  setMenu(menu);
}

void CommonUIScene::setItemBoxButton(bool showBuy, bool enabled) {
  if (buyButton_) {
    buyButton_->setVisible(showBuy);
    buyButton_->setEnabled(showBuy && enabled);
  }
  if (sellButton_) {
    sellButton_->setVisible(!showBuy);
    sellButton_->setEnabled(!showBuy && enabled);
  }
  if (!showBuy) return;
  selectedSellSlot_ = -1;
  if (sellSelectFrame_) sellSelectFrame_->removeFromParentAndCleanup(true);
}

void CommonUIScene::menuCallbackSellItem(fw::Ref* slotButton) {
  playButtonEffect();
  auto* button = dynamic_cast<fw::Node*>(slotButton);
  if (!button) return;
  const int slot = button->getTag() - kSlotTagBase;
  if (!itemInSlot(slot)) return;
  if (slot == selectedSellSlot_) {
    sellItem();
    return;
  }
  pickSellSlot(slot);
}

void CommonUIScene::pickSellSlot(int slot) {
  selectedSellSlot_ = slot;
  QzMenuItemSpriteZoom* button = getInfoBoxSlot(slot);
  if (sellSelectFrame_ && button) {
    sellSelectFrame_->removeFromParentAndCleanup(true);
    sellSelectFrame_->setPosition(halfSize(button));
    button->addChild(sellSelectFrame_.get());
  }
  setItemBoxButton(false, true);
}

void CommonUIScene::menuCallbackGoShop(fw::Ref*) {
  playButtonEffect();
  if (fw::Scene* shop = ui::createScreen(ScreenId::Shop)) replaceScene(shop);
}

void CommonUIScene::menuCallbackBuy(fw::Ref*) {
  playButtonEffect();
}

void CommonUIScene::menuCallbackSell(fw::Ref*) {
  playButtonEffect();
  sellItem();
}
