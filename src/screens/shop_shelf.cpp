// The shop's shelf: the page view of goods cards with its dots, the cards themselves, the
// free-gold button, the colour-set exclusion and the tap suppression of a swipe.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "records/game_item_data.h"
#include "records/setting_data.h"
#include "records/user_data.h"
#include "screens/logic/select_rules.h"
#include "screens/logic/shop_goods_rules.h"
#include "screens/screen_widgets.h"
#include "screens/select_paging.h"
#include "screens/shop_scene.h"
#include "texts/shop_texts.h"
#include "ui/even_label.h"
#include "ui/pxl_layers.h"
#include "ui/ui_helper.h"
#include "ui/ui_text.h"

namespace {
constexpr const char* kCardImage = "item_info_bg.png";
constexpr const char* kIconPlateImage = "item_shop_bg.png";
constexpr const char* kPricePanelImage = "gold_bg.png";
constexpr const char* kGoldIconImage = "gold_icon.png";
constexpr const char* kFreeGoldImage = "item_add_gold_free.png";
const fw::Size kCardSize(328, 154);
const fw::Size kFreeGoldSize(306, 90);
const fw::Size kPricePanelSize(156, 34);
constexpr float kCardZoom = 1.1f;
// Card j of a page, two columns and four rows from the top.
const fw::Vec2 kCardPoints[ShopScene::kGoodsPerPage] = {{184, 653}, {536, 653}, {184, 481}, {536, 481},
                                                        {184, 309}, {536, 309}, {184, 137}, {536, 137}};
const fw::Vec2 kIconPosition(74, 77);
const fw::Vec2 kDescriptionPosition(220, 60);
constexpr float kDescriptionWidth = 180;
constexpr float kDescriptionFontSize = 20;
// The description is centred at kDescriptionPosition. A taller one moves down so its top stays
// under the price panel (whose lower edge is at 96); one taller than the room between the panel and
// the card's lower edge is set in a smaller size, down to the smallest, and scaled below that.
constexpr float kDescriptionTop = 94;
constexpr float kDescriptionMaxHeight = 86;
constexpr float kDescriptionSmallestFontSize = 16;
const fw::Vec2 kPricePanelPosition(164, 113);
constexpr float kPriceX = 138;
constexpr float kPriceFontSize = 26;
constexpr float kGoldIconInset = 7;
const fw::Vec2 kFreeGoldIconPosition(63, 45);
const fw::Vec2 kFreeGoldTextPosition(199, 45);
constexpr float kFreeGoldFontSize = 22;

void addCentred(fw::Node* parent, fw::Node* child, const fw::Vec2& position) {
  child->setPosition(position);
  parent->addChild(child);
}

// A white text centred on its point, on even lines as wide as a description.
fw::Label* makeWrappedLabel(const char* text, float fontSize) {
  fw::Label* label = UIHelper::makeLabel("", fontSize);
  ui::setEvenText(label, text, kDescriptionWidth);
  label->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  label->setColor(fw::Color3B(255, 255, 255));
  return label;
}

fw::Label* makeDescription(const char* description) {
  fw::Label* label = nullptr;
  for (float size = kDescriptionFontSize; size >= kDescriptionSmallestFontSize; --size) {
    label = makeWrappedLabel(description, size);
    if (label->getContentSize().height <= kDescriptionMaxHeight) return label;
  }
  label->setScale(kDescriptionMaxHeight / label->getContentSize().height);
  return label;
}

fw::Node* makePricePanel(int price) {
  fw::Node* panel = screens::makePanel(kPricePanelImage, kPricePanelSize);
  fw::Node* coin = screens::makePicture(kGoldIconImage);
  addCentred(panel, coin,
             fw::Vec2(coin->getContentSize().width / 2 + kGoldIconInset, kPricePanelSize.height / 2));
  char text[16];
  std::snprintf(text, sizeof text, "%d", price);
  fw::Label* label = UIHelper::makeLabel(text, kPriceFontSize);
  label->setAnchorPoint(fw::Vec2(1, 0.5f));
  label->setColor(fw::Color3B(0, 0, 0));
  addCentred(panel, label, fw::Vec2(kPriceX, kPricePanelSize.height / 2));
  return panel;
}
}  // namespace

void ShopScene::addShelf() {
  const fw::Vec2 c = getCenterPosition();
  pageView_ = screens::addPageView(this, fw::Size(kPageWidth, kPageHeight),
                                   fw::Vec2(c.x, c.y + kPageViewRaise), this);
  pageControl_ = screens::addPageDots(this, fw::Vec2(c.x, kPageControlY));
}

void ShopScene::makeShopPage() {
  if (!pageView_) return;
  // The picked card goes with its page.
  unpickGoods();
  pageView_->removeAllPages();
  pageButtons_.clear();
  const int count = GameItemData::getInstance()->getGameItemCount();
  const int pages = (count + kGoodsPerPage - 1) / kGoodsPerPage;
  for (int page = 0; page < pages; ++page) pageView_->addPage(makeShelfPage(page));
  if (pageControl_) {
    pageControl_->setNumberOfPages(pages);
    pageControl_->setCurrentPage(1);
  }
  if (SettingData::getInstance()->getLanguageType() == GAME_LANGUAGE_TYPE_KOREAN && !freeGoldButton_) {
    freeGoldButton_ = makeGetFreeGoldButton();
    freeGoldButton_->setPosition(fw::Vec2(getCenterPosition().x, kFreeGoldButtonY));
    if (getMenu()) getMenu()->addChild(freeGoldButton_.get());
  }
}

fw::Node* ShopScene::makeShelfPage(int page) {
  pxl::GLayer* layer = pxl::GLayer::create();
  layer->setContentSize(fw::Size(kPageWidth, kPageHeight));
  const GameItemData* catalogue = GameItemData::getInstance();
  for (int j = 0; j < kGoodsPerPage; ++j) {
    const int position = kGoodsPerPage * page + j;
    const _s_gameItemData* item = catalogue->getGameItem(position);
    if (!item) break;
    QzMenuItemSpriteZoom* card =
        makeShopItemButton(item->type, item->description.c_str(), item->image.c_str(), item->price);
    card->setTag(position);
    pageButtons_.emplace_back(card);
    fw::Menu* menu = fw::Menu::create(card);
    menu->setPosition(kCardPoints[j]);
    layer->addChild(menu);
  }
  return layer;
}

QzMenuItemSpriteZoom* ShopScene::makeShopItemButton(_e_gameItemType, const char* description,
                                                    const char* image, int price) {
  fw::Node* face = screens::makePanel(kCardImage, kCardSize);
  addCentred(face, screens::makePicture(kIconPlateImage), kIconPosition);
  addCentred(face, screens::makePicture(image), kIconPosition);
  fw::Label* text = makeDescription(description);
  const float height = text->getContentSize().height * text->getScaleY();
  const float y = std::min(kDescriptionPosition.y, kDescriptionTop - height / 2);
  addCentred(face, text, fw::Vec2(kDescriptionPosition.x, y));
  addCentred(face, makePricePanel(price), kPricePanelPosition);
  QzMenuItemSpriteZoom* card = QzMenuItemSpriteZoom::create(face, this, &ShopScene::menuCallbackBuyItem);
  card->setZoomScale(kCardZoom);
  return card;
}

QzMenuItemSpriteZoom* ShopScene::makeGetFreeGoldButton() {
  fw::Node* face = screens::makePanel(kCardImage, kFreeGoldSize);
  addCentred(face, screens::makePicture(kIconPlateImage), kFreeGoldIconPosition);
  addCentred(face, screens::makePicture(kFreeGoldImage), kFreeGoldIconPosition);
  addCentred(face, makeWrappedLabel(ui::localize(screens::kFreeGoldText), kFreeGoldFontSize),
             kFreeGoldTextPosition);
  QzMenuItemSpriteZoom* button =
      QzMenuItemSpriteZoom::create(face, this, &ShopScene::menuCallbackGetFreeGold);
  button->setZoomScale(kCardZoom);
  return button;
}

QzMenuItemSpriteZoom* ShopScene::getGoodsButton(int position) const {
  if (position < 0 || position >= getGoodsCount()) return nullptr;
  return pageButtons_[static_cast<size_t>(position)].get();
}

void ShopScene::checkHaveColorItem() {
  const UserData* user = UserData::getInstance();
  std::vector<int> held;
  for (int slot = 0; slot < user->getSlotCount(); ++slot) held.push_back(user->getOwnItemId(slot));
  const std::vector<bool> enabled = screens::shopGoodsEnabled(*GameItemData::getInstance(), held);
  for (int position = 0; position < getGoodsCount(); ++position) {
    const bool open = position < static_cast<int>(enabled.size()) && enabled[static_cast<size_t>(position)];
    pageButtons_[static_cast<size_t>(position)]->setEnabled(open);
  }
  // A picked card that just closed can no longer be bought.
  QzMenuItemSpriteZoom* picked = getGoodsButton(selectedGoods_);
  if (picked && !picked->isEnabled()) {
    unpickGoods();
    CommonUIScene::setItemBoxButton(true, false);
  }
}

// The shelf's pages are as wide as the selection screens', so one swipe rule serves them all.
static_assert(ShopScene::kPageWidth == screens::kSelectPageWidth);

void ShopScene::scrollViewDidScroll(fw::ScrollView*) {
  if (!scrollMoved_ && pageView_ && screens::isSwipeOffset(pageView_->getContainLayerPos().x)) {
    screens::releasePressed(pageButtons_);
    scrollMoved_ = true;
  }
  if (pageControl_ && pageView_) pageControl_->setCurrentPage(pageView_->getCurPage());
}

void ShopScene::scrollViewDidZoom(fw::ScrollView*) {}
