// The quit question, the settings popup during the play, the back key, and entering and leaving
// the screen (music, the game scene parked in GameData).
#include "framework/audio/audio_engine.h"
#include "play/game_scene.h"
#include "play/result_popup_box.h"
#include "records/game_data.h"
#include "records/pxl_sound.h"
#include "records/setting_data.h"
#include "texts/play_texts.h"
#include "ui/question_popup_box.h"
#include "ui/setting_box.h"
#include "ui/ui_text.h"

namespace {
constexpr const char* kPlayMusic = "sounds/BGM/QuiltWorld_BGM_Ingame.mp3";
constexpr const char* kMainMusic = "sounds/BGM/QuiltWorld_BGM_Main.mp3";

int selectedTag(fw::Ref* sender) {
  auto* popup = dynamic_cast<PopupBox*>(sender);
  return popup ? popup->getSelectedItemTag() : -1;
}

void switchMusic(const char* file) {
  if (!SettingData::getInstance()->getBgmEnabled()) return;
  pxlSound* sound = pxlSound::getInstance();
  sound->stopBackground();
  sound->playBackground(file, true);
}
}  // namespace

void GameScene::menuCallbackGoBack(fw::Ref* sender) {
  // Once the play is over the result popup decides where to go; before GO there is no play yet.
  if (_state.phase != Phase::Running) return;
  CommonUIScene::menuCallbackGoBack(sender);
  if (auto* question = dynamic_cast<PopupBox*>(getChildByTag(kQuitQuestionTag))) {
    question->hide();
    showUICover(false);
    resumeAfterPause();
    return;
  }
  showUICover(true);
  stopTimer();
  QuestionPopupBox* question = QuestionPopupBox::create(
      ui::localize(_tutorial ? play::kQuitTutorialQuestion : play::kQuitStageQuestion));
  if (!question) return;
  question->setBackgroundVisible(false);
  question->setMenuTarget(this, &GameScene::popupCallbackQuestion);
  question->setTag(kQuitQuestionTag);
  question->show(this);
}

void GameScene::popupCallbackQuestion(fw::Ref* sender) {
  playButtonEffect();
  const int answer = selectedTag(sender);
  if (answer == PopupBox::kYesTag) {
    // The play record stays as it is: the stage can be resumed later.
    if (auto* question = dynamic_cast<PopupBox*>(sender)) question->setMenuEnabled(false);
    goBackToSelection(_tutorial);
  } else if (answer == PopupBox::kNoTag) {
    showUICover(false);
    resumeAfterPause();
  }
}

void GameScene::resumeAfterPause() {
  if (_state.phase == Phase::Running) startTimer();
}

void GameScene::menuCallbackShowSetting(fw::Ref* sender) {
  if (_tutorial) {
    tutorialShowSetting();
    return;
  }
  if (_state.phase == Phase::Over) return;
  CommonUIScene::menuCallbackShowSetting(sender);
  stopTimer();
}

void GameScene::popupCallbackShowSetting(fw::Ref* sender) {
  CommonUIScene::popupCallbackShowSetting(sender);
  const int tag = selectedTag(sender);
  if (_tutorial) {
    tutorialSettingAnswered(tag);
    return;
  }
  if (tag == SettingBox::kClose) resumeAfterPause();
}

void GameScene::popupClosedByBackKey(PopupBox* popup) {
  if (!_tutorial && dynamic_cast<SettingBox*>(popup)) resumeAfterPause();
}

void GameScene::onKeyReleased(fw::EventKeyboard::KeyCode keyCode, fw::Event* event) {
  // The frame's own key listener stays registered; the play switches the back key here.
  if (keyCode == fw::EventKeyboard::Back && tutorialBackKey()) return;
  if (keyCode == fw::EventKeyboard::Back && _revealing) {
    finishClearReveal();
    return;
  }
  if (keyCode == fw::EventKeyboard::Back && _state.phase == Phase::Over) {
    endedPlayBackKey();
    return;
  }
  if (!_backKeyEnabled) return;
  CommonUIScene::onKeyReleased(keyCode, event);
}

void GameScene::endedPlayBackKey() {
  // The frame's back key stays off after the end (nothing may pause or restart the clock), but
  // the screen is never a dead end: the review question goes as NO, the result as NEXT, the paint
  // box as "Finish!", the colour question as NO and a missing stage's message as OK.
  auto press = [](PopupBox* popup, int tag) {
    if (popup && tag < static_cast<int>(popup->getMenuItems().size()))
      popup->menuCallback(popup->getMenuItems()[static_cast<size_t>(tag)].get());
  };
  if (auto* review = dynamic_cast<PopupBox*>(getChildByTag(ResultPopupBox::kReviewTag))) {
    press(review, PopupBox::kNoTag);
  } else if (auto* result = dynamic_cast<ResultPopupBox*>(getChildByTag(kPopupTag))) {
    press(result, ResultPopupBox::kNext);
  } else if (_state.colorMode) {
    menuCallbackFinishColor(this);
  } else if (auto* popup = dynamic_cast<PopupBox*>(getChildByTag(kPopupTag))) {
    press(popup, PopupBox::kNoTag);  // NO of the colour question, OK of a message (both tag 0)
  }
}

void GameScene::onEnter() {
  CommonUIScene::onEnter();
  GameData::getInstance()->setGameScene(this);
  switchMusic(kPlayMusic);
}

void GameScene::onExit() {
  GameData* data = GameData::getInstance();
  data->setPrevSceneType(SCENE_TYPE_PLAY);
  if (data->getGameScene() == this) data->setGameScene(nullptr);
  tutorialLeaving();
  switchMusic(kMainMusic);
  CommonUIScene::onExit();
}
