// Selling from the item info box: the question for the picked slot and its answer.
#include <cstdio>

#include "records/game_item_data.h"
#include "records/user_data.h"
#include "screens/common_ui_scene.h"
#include "texts/item_box_texts.h"
#include "ui/ui_text.h"

void CommonUIScene::sellItem() {
  UserData* user = UserData::getInstance();
  const _s_gameItemData* item =
      GameItemData::getInstance()->getGameItemForId(user->getOwnItemId(selectedSellSlot_));
  if (!item) return;
  showUICover(true);
  sellQuestionOpen_ = true;
  char message[256];
  std::snprintf(message, sizeof message, ui::localize(screens::kSellQuestion), item->description.c_str(),
                UserData::salePrice(item->price));
  ShopPopupBox* question = ShopPopupBox::create(item->image.c_str(), message);
  if (!question) {
    sellQuestionOpen_ = false;
    showUICover(false);
    return;
  }
  question->setBackgroundVisible(false);
  question->setMenuTarget(static_cast<CommonUIScene*>(this), &CommonUIScene::popupCallbackShopSell);
  question->setTag(selectedSellSlot_);
  sellQuestion_ = question;
  question->show(this);
}

void CommonUIScene::popupCallbackShopSell(fw::Ref* sender) {
  playButtonEffect();
  auto* popup = dynamic_cast<PopupBox*>(sender);
  if (!popup) return;
  const int answer = popup->getSelectedItemTag();
  if (answer == PopupBox::kYesTag) {
    const int slot = popup->getTag();
    popup->hide();
    sellQuestionOpen_ = false;
    sellQuestion_ = nullptr;
    if (UserData::getInstance()->sellItem(slot) == 1) {
      updateInfoBoxSlotItem();
      setItemBoxButton(true, false);
      sellFinish();
      return;
    }
    setItemBoxButton(true, false);
    setMenuEnabled(true);
    removeUICover();
  } else if (answer == PopupBox::kNoTag) {
    setMenuEnabled(true);
    removeUICover();
    sellQuestionOpen_ = false;
    sellQuestion_ = nullptr;
  }
}

void CommonUIScene::sellFinish() {}
