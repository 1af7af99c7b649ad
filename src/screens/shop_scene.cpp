// The shop screen: set-up, picking a card, the buy question and its answers, the messages, the
// free-gold button and the way back.
#include "screens/shop_scene.h"

#include <cstdio>

#include "framework/input/event_dispatcher.h"
#include "records/game_data.h"
#include "records/game_item_data.h"
#include "records/pxl_sound.h"
#include "records/user_data.h"
#include "screens/screen_widgets.h"
#include "texts/shop_texts.h"
#include "ui/message_popup_box.h"
#include "ui/swapline_box.h"
#include "ui/ui_text.h"

namespace {
constexpr int kBought = 1;
constexpr int kNoFreeSlot = 0;
}  // namespace

fw::Scene* ShopScene::scene() {
  pxl::GScene* scene = pxl::GScene::create();
  if (ShopScene* layer = ShopScene::create()) scene->addChild(layer);
  return scene;
}

ShopScene* ShopScene::create() {
  return fw::createAutoreleased<ShopScene>();
}

ShopScene::ShopScene() {
  // The cards' menus swallow their touches: every touch starts as a tap, also the first one on
  // a card after a swipe.
  touchWatch_.watch(this, [this](fw::Touch* touch, fw::Event* event) { onTouchesBegan({touch}, event); });
}

ShopScene::~ShopScene() = default;

bool ShopScene::init() {
  if (!CommonUIScene::init()) return false;
  addBackground(BACKGROUND_TYPE_STAGE);
  addNavigationBar(screens::kShopTitle);
  addItemInfoBox(false);
  initUI(this);
  addShelf();
  makeShopPage();
  checkHaveColorItem();
  goodsSelectFrame_ = screens::makePanel("stage_select.png", fw::Size(328, 154));
  return true;
}

bool ShopScene::initUI(fw::Ref* target) {
  return CommonUIScene::initUI(target);
}

void ShopScene::onExit() {
  GameData::getInstance()->setPrevSceneType(SCENE_TYPE_SHOP);
  CommonUIScene::onExit();
}

void ShopScene::onTouchesBegan(const std::vector<fw::Touch*>&, fw::Event*) {
  scrollMoved_ = false;
}

void ShopScene::menuCallbackBuyItem(fw::Ref* sender) {
  if (scrollMoved_) {
    scrollMoved_ = false;
    return;
  }
  playButtonEffect();
  auto* card = dynamic_cast<QzMenuItemSpriteZoom*>(sender);
  if (card) {
    const int position = card->getTag();
    if (position == selectedGoods_) {
      buyItem();
    } else {
      pickGoods(card, position);
    }
  }
  scrollMoved_ = false;
}

void ShopScene::pickGoods(QzMenuItemSpriteZoom* card, int position) {
  selectedGoods_ = position;
  goodsSelectFrame_->removeFromParentAndCleanup(true);
  const fw::Size size = card->getContentSize();
  goodsSelectFrame_->setPosition(fw::Vec2(size.width / 2, size.height / 2));
  card->addChild(goodsSelectFrame_.get());
  setItemBoxButton(true, true);
}

void ShopScene::unpickGoods() {
  selectedGoods_ = -1;
  if (goodsSelectFrame_) goodsSelectFrame_->removeFromParentAndCleanup(true);
}

void ShopScene::menuCallbackBuy(fw::Ref*) {
  playButtonEffect();
  buyItem();
}

void ShopScene::buyItem() {
  const _s_gameItemData* item = GameItemData::getInstance()->getGameItem(selectedGoods_);
  if (!item) return;
  char message[256];
  std::snprintf(message, sizeof message, ui::localize(screens::kBuyQuestion), item->description.c_str());
  ShopPopupBox* question = ShopPopupBox::create(item->image.c_str(), message);
  if (!question) return;
  showUICover(true);
  buyQuestionOpen_ = true;
  question->setBackgroundVisible(false);
  question->setMenuTarget(this, &ShopScene::popupCallbackShop);
  question->setTag(selectedGoods_);
  buyQuestion_ = question;
  question->show(this);
}

void ShopScene::popupCallbackShop(fw::Ref* sender) {
  playButtonEffect();
  auto* popup = dynamic_cast<PopupBox*>(sender);
  if (!popup) return;
  const int answer = popup->getSelectedItemTag();
  if (answer == PopupBox::kNoTag) {
    showUICover(false);
    buyQuestionOpen_ = false;
    buyQuestion_ = nullptr;
  } else if (answer == PopupBox::kYesTag) {
    const int position = popup->getTag();
    popup->hide();
    buyQuestionOpen_ = false;
    buyQuestion_ = nullptr;
    finishPurchase(position);
  }
}

void ShopScene::finishPurchase(int position) {
  if (!GameItemData::getInstance()->getGameItem(position)) {
    showUICover(false);
    return;
  }
  const int result = UserData::getInstance()->buyItem(position);
  if (result == kBought) {
    pxlSound::getInstance()->playEffect(kBagInEffect, 0);
    updateInfoBoxSlotItem();
    updateMoneyLabel();
    checkHaveColorItem();
    showUICover(false);
    return;
  }
  // The cover stays until the message is closed.
  showMessage(
      ui::localize(result == kNoFreeSlot ? screens::kNoFreeSlotMessage : screens::kNotEnoughGoldMessage));
}

void ShopScene::showMessage(const char* text) {
  MessagePopupBox* message = MessagePopupBox::create(text);
  if (!message) {
    showUICover(false);
    return;
  }
  message->setBackgroundVisible(false);
  message->setMenuTarget(this, &ShopScene::popupCallbackMessage);
  message->show(this);
}

void ShopScene::popupCallbackMessage(fw::Ref*) {
  playButtonEffect();
  showUICover(false);
  // Gold paid for partner games while the partner-games box was up shows at once.
  updateMoneyLabel();
}

// The partner-games box: installing a partner game pays gold when the player comes back.
void ShopScene::menuCallbackGetFreeGold(fw::Ref*) {
  playButtonEffect();
  showUICover(true);
  SwaplineBox* box = SwaplineBox::create();
  if (!box) {
    showUICover(false);
    return;
  }
  box->setBackgroundVisible(false);
  box->setMenuTarget(this, &ShopScene::popupCallbackMessage);
  box->show(this);
}

void ShopScene::setItemBoxButton(bool showBuy, bool enabled) {
  CommonUIScene::setItemBoxButton(showBuy, enabled);
  if (!showBuy) unpickGoods();
}

void ShopScene::sellFinish() {
  pxlSound::getInstance()->playEffect(kBagOutEffect, 0);
  checkHaveColorItem();
  updateMoneyLabel();
  showUICover(false);
}

void ShopScene::menuCallbackGoBack(fw::Ref* sender) {
  CommonUIScene::menuCallbackGoBack(sender);
  if (closeBuyQuestion()) return;
  fw::Scene* previous = ui::createScreen(screenToReturnTo());
  if (!previous) previous = ui::createScreen(ScreenId::Home);
  if (previous) replaceScene(previous);
}

bool ShopScene::closeBuyQuestion() {
  if (!buyQuestionOpen_ || !buyQuestion_ || buyQuestion_->getParent() != this) return false;
  fw::RefPtr<ShopPopupBox> question = std::move(buyQuestion_);
  question->hide();
  showUICover(false);
  buyQuestionOpen_ = false;
  return true;
}

ScreenId ShopScene::screenToReturnTo() const {
  switch (GameData::getInstance()->getPrevSceneType()) {
    case SCENE_TYPE_STAGE:
      return ScreenId::StageSelect;
    case SCENE_TYPE_WORLD:
      return ScreenId::WorldSelect;
    default:
      return ScreenId::Home;
  }
}
