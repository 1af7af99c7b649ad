// Colour painting after a clear. Until painting is built, a clear goes straight to the result
// (onStageCleared) and these are never reached.
#include "play/game_scene.h"

void GameScene::popupCallbackQuestionColor(fw::Ref*) {
  showResult();
}
void GameScene::addColorDrawBox() {}
void GameScene::loadCellColorMark() {}
void GameScene::menuCallbackSelectColor(fw::Ref*) {}
void GameScene::processCellColorMark() {}
void GameScene::setColorMark(fw::Node*, int, int) {}
void GameScene::menuCallbackFinishColor(fw::Ref*) {
  showResult();
}
