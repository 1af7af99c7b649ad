// The guided tutorial play and the mascot. The order of the messages is the step machine's
// (play/logic/tutorial_steps.h); this file shows what it decides: the message panel under a dim
// cover, the option button, the settings box with only its game pad toggle, the free time item's
// slot and OK. The mascot blinks on every play screen.
#include <climits>
#include <cstdio>
#include <string>

#include "framework/core/actions.h"
#include "framework/render/texture_cache.h"
#include "play/game_scene.h"
#include "play/logic/mascot_script.h"
#include "records/game_data.h"
#include "records/game_item_data.h"
#include "screens/panel_text.h"
#include "screens/screen_widgets.h"
#include "texts/play_texts.h"
#include "texts/play_tutorial_texts.h"
#include "ui/cover_layer.h"
#include "ui/question_popup_box.h"
#include "ui/setting_box.h"
#include "ui/simple_cover_box.h"
#include "ui/ui_helper.h"
#include "ui/ui_text.h"

namespace {
constexpr const char* kPanelImage = "pop-up_bg.png";
constexpr const char* kOptionImage = "btn_option.png";
constexpr const char* kSlotImage = "item_bg.png";
constexpr const char* kCatBodyImage = "cat_body.png";
constexpr int kFreeItemId = 0;
constexpr float kPanelY = 334;
constexpr float kPanelWidth = 686;
constexpr float kPanelHeight = 162;
constexpr float kLabelWidth = 600;
constexpr float kLabelMaxHeight = 146;
constexpr float kLabelFontSize = 30;
constexpr float kLabelSmallestSize = 22;
constexpr float kOkY = 160;
constexpr uint8_t kCoverOpacity = 128;
// The panel and the tutorial's buttons stay above every popup (the dim cover, the settings box
// and the result), which the framework adds at the top z-order.
constexpr int kTutorialZOrder = INT_MAX;
constexpr float kCatOffsetX = 247;
constexpr float kCatTouchY = 173;
constexpr float kCatPadY = 141;
const fw::Vec2 kTouchSlotOffset(85, 319);
const fw::Vec2 kPadSlotOffset(16, 375);

std::string eyeFile(int frame) {
  char file[32];
  std::snprintf(file, sizeof file, "cat_eye_%02d.png", frame);
  return file;
}

// A node drawn in its layer after everything already there: a node at the top z-order goes
// above popups shown after it.
void bringToFront(fw::Node* node) {
  if (!node) return;
  node->setLocalZOrder(kTutorialZOrder - 1);
  node->setLocalZOrder(kTutorialZOrder);
}

int selectedTag(fw::Ref* sender) {
  auto* popup = dynamic_cast<PopupBox*>(sender);
  return popup ? popup->getSelectedItemTag() : -1;
}
}  // namespace

void GameScene::setTutorial(bool tutorial) {
  if (tutorial == _tutorial) return;
  _tutorial = tutorial;
  if (!_tutorial) return;
  setNavigationTitle(play::kUnknownTitle);
  if (QzMenuItemSpriteZoom* setting = getSettingButton()) setting->setEnabled(false);
  for (auto& slot : _itemSlots) {
    if (!slot) continue;
    slot->setEnabled(false);
    slot->removeChildByTag(kItemIconTag, true);
  }
  _history.clear();
  refreshHistoryButtons();
  buildTutorialNodes();
}

void GameScene::buildTutorialNodes() {
  const float cx = getCenterPosition().x;
  if (!_tutorialPanel) {
    _tutorialPanel = screens::makePanel(kPanelImage, fw::Size(kPanelWidth, kPanelHeight));
    _tutorialPanel->setPosition(fw::Vec2(cx, kPanelY));
    _tutorialPanel->setVisible(false);
    addChild(_tutorialPanel.get(), kTutorialZOrder);
  }
  if (!_tutorialLabel) {
    _tutorialLabel = UIHelper::makeLabel("", kLabelFontSize);
    _tutorialLabel->setColor(fw::Color3B(255, 255, 255));
    _tutorialLabel->setHorizontalAlignment(fw::TextHAlignment::Center);
    _tutorialLabel->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
    _tutorialLabel->setPosition(fw::Vec2(kPanelWidth / 2, kPanelHeight / 2));
    _tutorialPanel->addChild(_tutorialLabel.get());
  }
  if (!_tutorialOptionItem) {
    _tutorialOptionItem = screens::makePictureButton(kOptionImage, this, &GameScene::menuCallbackShowSetting);
    if (QzMenuItemSpriteZoom* setting = getSettingButton())
      _tutorialOptionItem->setPosition(setting->getPosition());
    _tutorialOptionItem->setVisible(false);
  }
  if (!_tutorialItemSlot) {
    _tutorialItemSlot = screens::makePictureButton(kSlotImage, this, &GameScene::menuCallbackUseItem);
    _tutorialItemSlot->setZoomScale(1.0f);
    _tutorialItemSlot->setTag(kItemSlotTagBase);
    _tutorialItemSlot->setEnabled(false);
    placeTutorialItemSlot();
    addTutorialItem();
  }
  if (!_tutorialOkItem) {
    _tutorialOkItem =
        UIHelper::makeButton(ui::localize(play::kTutorialOkText), this, &GameScene::menuCallbackOk);
    _tutorialOkItem->setPosition(fw::Vec2(cx, kOkY));
    _tutorialOkItem->setVisible(false);
  }
  if (!_tutorialMenu) {
    _tutorialMenu =
        fw::Menu::create(_tutorialOptionItem.get(), _tutorialItemSlot.get(), _tutorialOkItem.get());
    _tutorialMenu->setPosition(fw::Vec2(0, 0));
    addChild(_tutorialMenu.get(), kTutorialZOrder);
  }
}

void GameScene::placeTutorialItemSlot() {
  if (!_tutorialItemSlot) return;
  if (_itemSlots[0]) {
    _tutorialItemSlot->setPosition(_itemSlots[0]->getPosition());
    return;
  }
  const fw::Vec2& offset = _input.padEnabled ? kPadSlotOffset : kTouchSlotOffset;
  _tutorialItemSlot->setPosition(fw::Vec2(getCenterPosition().x + offset.x, offset.y));
}

void GameScene::addTutorialItem() {
  if (!_tutorial || !_tutorialItemSlot || _tutorialItemSlot->getChildByTag(kItemIconTag)) return;
  const _s_gameItemData* item = GameItemData::getInstance()->getGameItemForId(kFreeItemId);
  if (!item) return;
  fw::Node* icon = screens::makePicture(item->image.c_str());
  const fw::Size size = _tutorialItemSlot->getContentSize();
  icon->setPosition(fw::Vec2(size.width / 2, size.height / 2));
  icon->setTag(kItemIconTag);
  _tutorialItemSlot->addChild(icon);
}

void GameScene::syncTutorialFields() {
  _tutorialStep = _tutorialSteps.step();
  _tutorialPhase = _tutorialSteps.phase();
  _tutorialInfoShowing = _tutorialSteps.showing();
}

void GameScene::showTutorialInfo() {
  if (!_tutorial || !_tutorialPanel) return;
  // The free item's press (game_scene_items.cpp) ends by asking for the message: that is the
  // item's use, and the message after it comes up.
  if (_tutorialSteps.awaitingItem()) {
    _tutorialSteps.itemUsed();
    if (_tutorialItemSlot) _tutorialItemSlot->setEnabled(false);
  }
  syncTutorialFields();
  const int step = _tutorialSteps.step();
  if (step < 0 || step >= play::kTutorialMessageCount) return;
  screens::setPanelText(_tutorialLabel.get(), ui::localize(play::kTutorialMessages[step]),
                        {kLabelWidth, kLabelMaxHeight, kLabelFontSize, kLabelSmallestSize});
  _tutorialPanel->setVisible(true);
  // Above the dim cover: the tutorial's buttons, then the panel, which hides the free item's
  // slot until the message that names it is closed.
  bringToFront(_tutorialMenu.get());
  bringToFront(_tutorialPanel.get());
  _touchListener->setEnabled(true);
}

void GameScene::beginTutorialMessage() {
  setMenuEnabled(false);
  setListenersEnabled(false);
  stopTimer();
  if (_input.touchActive) endStroke(false);
  if (_input.padEnabled) resetPadHolds();
  if (SimpleCoverBox* cover = SimpleCoverBox::create()) {
    cover->setBackgroundVisible(true);
    cover->setBackgroundOpacityShow(kCoverOpacity);
    cover->setTag(kTutorialCoverTag);
    cover->show(this);
  }
  syncTutorialFields();
  showTutorialInfo();
}

bool GameScene::checkTutorialCheckpoint(int filledBefore) {
  if (!_tutorial || !_tutorialSteps.afterFill(filledBefore)) return false;
  beginTutorialMessage();
  return true;
}

void GameScene::tutorialAfterResult() {
  _tutorialSteps.afterClear();
  beginTutorialMessage();
}

void GameScene::processTutorial() {
  applyTutorialAction(_tutorialSteps.touch());
}

void GameScene::menuCallbackOk(fw::Ref*) {
  if (!_tutorial) return;
  applyTutorialAction(_tutorialSteps.okPressed());
}

void GameScene::tutorialShowSetting() {
  applyTutorialAction(_tutorialSteps.optionPressed());
}

void GameScene::tutorialSettingAnswered(int tag) {
  if (tag != SettingBox::kGamepad) return;
  const play::TutorialAction action = _tutorialSteps.padToggled();
  if (action == play::TutorialAction::None) return;
  if (auto* box = dynamic_cast<SettingBox*>(getChildByTag(kPopupTag))) box->hide();
  applyTutorialAction(action);
}

void GameScene::applyTutorialAction(play::TutorialAction action) {
  using play::TutorialAction;
  syncTutorialFields();
  switch (action) {
    case TutorialAction::None:
      return;
    case TutorialAction::NextMessage:
      playButtonEffect();
      showTutorialInfo();
      return;
    case TutorialAction::NextWithOption:
      playButtonEffect();
      _tutorialOptionItem->setVisible(true);
      showTutorialInfo();
      return;
    case TutorialAction::OpenSettings:
      playButtonEffect();
      _tutorialOptionItem->setVisible(false);
      openTutorialSettings();
      showTutorialInfo();
      return;
    case TutorialAction::NextWithOk:
      if (_tutorialSteps.step() == 12) playButtonEffect();  // a touch; the box clicks itself
      _tutorialOkItem->setVisible(true);
      showTutorialInfo();
      return;
    case TutorialAction::AwaitItem:
      _touchListener->setEnabled(false);
      playButtonEffect();
      _tutorialPanel->setVisible(false);
      placeTutorialItemSlot();
      _tutorialItemSlot->setEnabled(true);
      return;
    case TutorialAction::Resume:
      playButtonEffect();
      closeTutorialMessage();
      setMenuEnabled(true);
      setListenersEnabled(true);
      if (_state.remainingSeconds > 0) startTimer();
      return;
    case TutorialAction::CloseOverResult:
      playButtonEffect();
      closeTutorialMessage();
      // The play is over: the result popup alone answers now, over the cover a finished play has.
      _touchListener->setEnabled(false);
      if (CoverLayer* cover = CoverLayer::create()) addChild(cover, kCoverLayerZOrder, kResultCoverTag);
      return;
  }
}

void GameScene::openTutorialSettings() {
  SettingBox* box = SettingBox::create();
  if (!box) return;
  box->setBackgroundVisible(false);
  box->setMenuTarget(this, &GameScene::popupCallbackShowSetting);
  box->enableGamepadButtonOnly();
  box->show(this);
}

void GameScene::closeTutorialMessage() {
  for (fw::Node* node : {_tutorialPanel.get(), static_cast<fw::Node*>(_tutorialOptionItem.get()),
                         static_cast<fw::Node*>(_tutorialOkItem.get())}) {
    if (node) node->setVisible(false);
  }
  if (auto* cover = dynamic_cast<PopupBox*>(getChildByTag(kTutorialCoverTag))) cover->hide();
  syncTutorialFields();
}

// ---- Back during a message: the quit question, NO puts the message back as it was.

bool GameScene::tutorialBackKey() {
  if (!_tutorial || !_tutorialSteps.showing()) return false;
  playButtonEffect();
  if (auto* question = dynamic_cast<PopupBox*>(getChildByTag(kQuitQuestionTag))) {
    question->hide();
    resumeTutorialMessage();
    return true;
  }
  setTutorialInputsEnabled(false);
  showUICover(true);
  QuestionPopupBox* question = QuestionPopupBox::create(ui::localize(play::kQuitTutorialQuestion));
  if (!question) return true;
  question->setBackgroundVisible(false);
  question->setMenuTarget(this, &GameScene::popupCallbackTutorialQuit);
  question->setTag(kQuitQuestionTag);
  question->show(this);
  return true;
}

void GameScene::popupCallbackTutorialQuit(fw::Ref* sender) {
  playButtonEffect();
  const int answer = selectedTag(sender);
  if (answer == PopupBox::kYesTag) {
    if (auto* question = dynamic_cast<PopupBox*>(sender)) question->setMenuEnabled(false);
    goBackToSelection(true);
  } else if (answer == PopupBox::kNoTag) {
    resumeTutorialMessage();
  }
}

void GameScene::resumeTutorialMessage() {
  showUICover(false);
  // The frame's buttons stay off while a message is up.
  setMenuEnabled(false);
  setTutorialInputsEnabled(true);
}

void GameScene::setTutorialInputsEnabled(bool enabled) {
  if (_tutorialMenu) _tutorialMenu->setEnabled(enabled);
  if (auto* box = dynamic_cast<SettingBox*>(getChildByTag(kPopupTag))) box->setMenuEnabled(enabled);
}

void GameScene::tutorialLeaving() {
  // The guided play saved nothing; the play the store holds (if any) is the current play again.
  if (_tutorial) GameData::getInstance()->loadCurrentPlayUserData();
}

// ---- The mascot

void GameScene::addCatAnimation() {
  const fw::Vec2 at(getCenterPosition().x + kCatOffsetX, _input.padEnabled ? kCatPadY : kCatTouchY);
  _catBody = fw::Sprite::create(kCatBodyImage);
  if (!_catBody) _catBody = fw::Sprite::create();
  _catBody->setPosition(at);
  addChild(_catBody.get());
  fw::TextureCache* cache = fw::TextureCache::getInstance();
  for (int frame = 1; frame <= play::kEyeFrames; ++frame) cache->addImage(eyeFile(frame));
  _catEye = fw::Sprite::create(eyeFile(1));
  if (!_catEye) _catEye = fw::Sprite::create();
  _catEye->setPosition(at);
  addChild(_catEye.get());

  std::vector<fw::FiniteTimeAction*> beats;
  for (const play::EyeBeat& beat : play::kEyeScript) {
    beats.push_back(fw::DelayTime::create(beat.wait));
    if (beat.frame <= 0) continue;
    const int frame = beat.frame;
    beats.push_back(fw::CallFunc::create([this, frame] {
      int shown = frame;
      callbackChangeCatEye(_catEye.get(), &shown);
    }));
  }
  _catEye->runAction(fw::RepeatForever::create(fw::Sequence::createWithArray(beats)));
}

void GameScene::callbackChangeCatEye(fw::Node* eye, void* frame) {
  auto* sprite = dynamic_cast<fw::Sprite*>(eye);
  if (!sprite || !frame) return;
  if (fw::Texture* texture = fw::TextureCache::getInstance()->addImage(eyeFile(*static_cast<int*>(frame))))
    sprite->setTexture(texture);
}
