// The home screen: title, buttons, music, first-run tutorial question and quit question.
#include "screens/home_scene.h"

#include "framework/audio/audio_engine.h"
#include "framework/core/actions.h"
#include "framework/runtime/transition.h"
#include "framework/store/settings_store.h"
#include "records/game_data.h"
#include "records/pxl_sound.h"
#include "records/setting_data.h"
#include "screens/screen_widgets.h"
#include "texts/home_texts.h"
#include "ui/game_center_box.h"
#include "ui/message_popup_box.h"
#include "ui/pxl_sprite.h"
#include "ui/question_popup_box.h"
#include "ui/screen_router.h"
#include "ui/ui_helper.h"
#include "ui/ui_text.h"

namespace {

int selectedTag(fw::Ref* sender) {
  auto* popup = dynamic_cast<PopupBox*>(sender);
  return popup ? popup->getSelectedItemTag() : -1;
}
}  // namespace

fw::Scene* HomeScene::scene() {
  pxl::GScene* scene = pxl::GScene::create();
  if (HomeScene* layer = HomeScene::create()) scene->addChild(layer);
  return scene;
}

HomeScene* HomeScene::create() {
  return fw::createAutoreleased<HomeScene>();
}

bool HomeScene::init() {
  if (!CommonUIScene::init()) return false;
  addBackground(BACKGROUND_TYPE_HOME);
  addTitlePicture();
  addMakerNotice();
  initUI(this);
  startMainMusic();
  return true;
}

void HomeScene::addTitlePicture() {
  pxl::GSprite* title = pxl::GSprite::create(ui::localize(screens::kTitlePicture), 1, 1, 0);
  if (!title) return;
  title->setPosition(fw::Vec2(getCenterPosition().x, kTitleY));
  title->setScale(kTitleRestScale);
  auto* swell =
      fw::Ease::create(fw::EaseCurve::SineInOut, fw::ScaleTo::create(kBreathSeconds, kTitleFullScale));
  auto* shrink =
      fw::Ease::create(fw::EaseCurve::SineInOut, fw::ScaleTo::create(kBreathSeconds, kTitleRestScale));
  title->runAction(fw::RepeatForever::create(fw::Sequence::create(swell, shrink)));
  addChild(title);
}

void HomeScene::addMakerNotice() {
  fw::Label* notice = UIHelper::makeLabel(ui::localize(screens::kMakerNotice), kNoticeFontSize);
  notice->setPosition(fw::Vec2(getCenterPosition().x, kNoticeY));
  addChild(notice);
}

void HomeScene::startMainMusic() {
  // Music that already plays (coming back from another screen) goes on without a restart.
  if (SettingData::getInstance()->getBgmEnabled() &&
      !fw::AudioEngine::getInstance()->isBackgroundMusicPlaying())
    pxlSound::getInstance()->playBackground(kMainMusic, true);
}

bool HomeScene::initUI(fw::Ref* target) {
  CommonUIScene::initUI(target);
  const fw::Vec2 c = getCenterPosition();
  QzMenuItemSpriteZoom* start =
      UIHelper::makeButton9(ui::localize(screens::kStartText), this, &HomeScene::menuCallbackStart);
  start->setPosition(fw::Vec2(c.x, kStartY));
  QzMenuItemSpriteZoom* tutorial =
      UIHelper::makeButton9(ui::localize(screens::kTutorialText), this, &HomeScene::menuCallbackTutorial);
  tutorial->setPosition(fw::Vec2(c.x, kTutorialY));
  QzMenuItemSpriteZoom* setting = screens::makePictureButton(kSettingImage, static_cast<CommonUIScene*>(this),
                                                             &CommonUIScene::menuCallbackShowSetting);
  setting->setPosition(fw::Vec2(c.x + kSettingOffsetX, kTopButtonY));
  QzMenuItemSpriteZoom* services =
      screens::makePictureButton(kGameServicesImage, this, &HomeScene::menuCallbackShowGameCenterBox);
  services->setPosition(fw::Vec2(c.x + kGameServicesOffsetX, kTopButtonY));
  fw::Menu* menu = fw::Menu::create(start, tutorial, setting, services);
  menu->setPosition(fw::Vec2(0, 0));
  setMenu(menu);
  return true;
}

void HomeScene::onEnter() {
  CommonUIScene::onEnter();
  if (!tellSetAsideProgress()) askFirstRunQuestion();
}

// Once per start that moved the saved progress aside: the player learns it and that a copy is
// kept; the first-run question, if due, follows the OK.
bool HomeScene::tellSetAsideProgress() {
  using SetAside = fw::SettingsStore::SetAside;
  const SetAside found = fw::SettingsStore::getInstance()->takeSetAside();
  if (found == SetAside::Nothing) return false;
  const texts::LocalText& text =
      found == SetAside::ForeignLog ? screens::kForeignLogNotice : screens::kDamagedStoreNotice;
  MessagePopupBox* message = MessagePopupBox::create(ui::localize(text));
  if (!message) return false;
  showUICover(true);
  message->setBackgroundVisible(false);
  message->setMenuTarget(this, &HomeScene::popupCallbackSetAsideProgress);
  message->show(this);
  return true;
}

void HomeScene::popupCallbackSetAsideProgress(fw::Ref*) {
  playButtonEffect();
  showUICover(false);
  askFirstRunQuestion();
}

void HomeScene::onExit() {
  GameData::getInstance()->setPrevSceneType(SCENE_TYPE_HOME);
  CommonUIScene::onExit();
}

void HomeScene::menuCallbackStart(fw::Ref*) {
  playButtonEffect();
  if (fw::Scene* worlds = ui::createScreen(ScreenId::WorldSelect))
    replaceScene(fw::TransitionSlideInR::create(kSlideSeconds, worlds));
}

void HomeScene::menuCallbackTutorial(fw::Ref*) {
  playButtonEffect();
  openTutorial();
}

bool HomeScene::openTutorial() {
  fw::Scene* tutorial = ui::createScreen(ScreenId::Tutorial);
  if (!tutorial) return false;
  replaceScene(fw::TransitionSlideInR::create(kSlideSeconds, tutorial));
  return true;
}

void HomeScene::menuCallbackShowGameCenterBox(fw::Ref*) {
  playButtonEffect();
  showUICover(true);
  GameCenterBox* box = GameCenterBox::create();
  if (!box) return;
  box->setBackgroundVisible(false);
  box->setMenuTarget(this, &HomeScene::popupCallbackShowGameCenterBox);
  box->show(this);
}

void HomeScene::popupCallbackShowGameCenterBox(fw::Ref* sender) {
  if (selectedTag(sender) == GameCenterBox::kClose) showUICover(false);
}

void HomeScene::askFirstRunQuestion() {
  if (!SettingData::getInstance()->getShowFirstTutorialQuestion()) return;
  if (GameData::getInstance()->getTotalPlayCount() != 0) return;
  showQuestion(ui::localize(screens::kFirstRunQuestion), &HomeScene::popupCallbackQuestionTutorial);
}

void HomeScene::popupCallbackQuestionTutorial(fw::Ref* sender) {
  playButtonEffect();
  SettingData::getInstance()->setShowFirstTutorialQuestion(false);
  const int answer = selectedTag(sender);
  if (answer == PopupBox::kYesTag) {
    if (openTutorial()) return;
    // No tutorial screen to open: the question closes as NO closes it.
    if (auto* popup = dynamic_cast<PopupBox*>(sender)) popup->hide();
    showUICover(false);
  } else if (answer == PopupBox::kNoTag) {
    showUICover(false);
  }
}

void HomeScene::menuCallbackGoBack(fw::Ref* sender) {
  CommonUIScene::menuCallbackGoBack(sender);
#ifndef __EMSCRIPTEN__
  // A web page cannot close itself, so there the back key on the home screen asks nothing.
  showQuestion(ui::localize(screens::kQuitQuestion), &HomeScene::popupCallbackQuestion);
#endif
}

void HomeScene::popupCallbackQuestion(fw::Ref* sender) {
  playButtonEffect();
  const int answer = selectedTag(sender);
  if (answer == PopupBox::kYesTag) {
    pxl::exitApp();
  } else if (answer == PopupBox::kNoTag) {
    showUICover(false);
  }
}

void HomeScene::showQuestion(const char* text, void (HomeScene::*selector)(fw::Ref*)) {
  showUICover(true);
  QuestionPopupBox* question = QuestionPopupBox::create(text);
  if (!question) return;
  question->setBackgroundVisible(false);
  question->setMenuTarget(this, selector);
  question->show(this);
}
