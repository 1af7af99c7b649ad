// The guided tutorial play and the mascot. Until they are built, a play marked as the tutorial
// only keeps its record unsaved and never times out (the rules in the other files read
// _tutorial), shows no messages and no mascot.
#include "play/game_scene.h"
#include "play/play_texts.h"

void GameScene::setTutorial(bool tutorial) {
  if (tutorial == _tutorial) return;
  _tutorial = tutorial;
  if (_tutorial) setNavigationTitle(play::kUnknownTitle);
}

void GameScene::showTutorialInfo() {}
void GameScene::processTutorial() {}
void GameScene::addTutorialItem() {}
void GameScene::menuCallbackOk(fw::Ref*) {}
void GameScene::addCatAnimation() {}
void GameScene::callbackChangeCatEye(fw::Node*, void*) {}

bool GameScene::checkTutorialCheckpoint(int) {
  return false;
}

void GameScene::tutorialAfterResult() {}

void GameScene::tutorialShowSetting() {
  CommonUIScene::menuCallbackShowSetting(this);
  stopTimer();
}

void GameScene::tutorialSettingAnswered(int tag) {
  if (tag == 0 && _phase == Phase::Running) startTimer();
}
