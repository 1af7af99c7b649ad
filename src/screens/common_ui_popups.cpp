// The screen frame's UI cover, settings popup and back key.
#include "screens/common_ui_scene.h"

#include <utility>

#include "ui/setting_box.h"

void CommonUIScene::showUICover(bool on) {
  cover_.show(on);
}

void CommonUIScene::removeUICover() {
  cover_.remove();
}

void CommonUIScene::menuCallbackShowSetting(fw::Ref*) {
  playButtonEffect();
  showUICover(true);
  SettingBox* box = SettingBox::create();
  if (!box) return;
  box->setBackgroundVisible(false);
  box->setMenuTarget(this, &CommonUIScene::popupCallbackShowSetting);
  box->show(this);
}

void CommonUIScene::popupCallbackShowSetting(fw::Ref* sender) {
  auto* popup = dynamic_cast<PopupBox*>(sender);
  // The toggles are the box's own business; only its close button (tag 0) concerns the screen.
  if (!popup || popup->getSelectedItemTag() != SettingBox::kClose) return;
  setMenuEnabled(true);
  removeUICover();
}

void CommonUIScene::onKeyReleased(fw::EventKeyboard::KeyCode keyCode, fw::Event*) {
  if (keyCode != fw::EventKeyboard::Back) return;
  if (closePopupByBackKey()) return;
  if (closeSellQuestionByBackKey()) return;
  menuCallbackGoBack(this);
}

bool CommonUIScene::closePopupByBackKey() {
  auto* popup = dynamic_cast<PopupBox*>(getChildByTag(kPopupTag));
  if (!popup) return false;
  // Kept alive past hide(): the hook below still reads it.
  fw::RefPtr<PopupBox> keep(popup);
  playButtonEffect();
  popup->hide();
  setMenuEnabled(true);
  removeUICover();
  popupClosedByBackKey(popup);
  return true;
}

bool CommonUIScene::closeSellQuestionByBackKey() {
  if (!sellQuestionOpen_ || !sellQuestion_ || sellQuestion_->getParent() != this) return false;
  // Released only after hide() returned.
  fw::RefPtr<GPopupBox> question = std::move(sellQuestion_);
  question->hide();
  setMenuEnabled(true);
  removeUICover();
  sellQuestionOpen_ = false;
  return true;
}

void CommonUIScene::popupClosedByBackKey(PopupBox*) {}
