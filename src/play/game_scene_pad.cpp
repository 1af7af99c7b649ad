// Game pad mode: the play screen's pad methods, carried out by its GamePadController (the pad's
// holds, its look and the desktop's keys, controllers and right-button strokes).
#include "play/game_pad_controller.h"
#include "play/game_scene.h"

void GameScene::updateUI(bool pad) {
  if (GamePadController* controller = GamePadController::of(this)) controller->updateUI(pad);
}

int GameScene::touchedSelectedPadButtonIndex(fw::Touch* touch) {
  GamePadController* controller = GamePadController::of(this);
  return controller ? controller->padDirectionAt(touch) : -1;
}

void GameScene::menuCallbackPadTop(float) {
  if (GamePadController* controller = GamePadController::of(this); controller && _padButtonHeld)
    controller->stepOnce(pad::Direction::Top, _padRepeating);
}

void GameScene::menuCallbackPadBottom(float) {
  if (GamePadController* controller = GamePadController::of(this); controller && _padButtonHeld)
    controller->stepOnce(pad::Direction::Bottom, _padRepeating);
}

void GameScene::menuCallbackPadLeft(float) {
  if (GamePadController* controller = GamePadController::of(this); controller && _padButtonHeld)
    controller->stepOnce(pad::Direction::Left, _padRepeating);
}

void GameScene::menuCallbackPadRight(float) {
  if (GamePadController* controller = GamePadController::of(this); controller && _padButtonHeld)
    controller->stepOnce(pad::Direction::Right, _padRepeating);
}

void GameScene::showTouchMark2(int index) {
  if (GamePadController* controller = GamePadController::of(this)) controller->showCursor(index);
}

void GameScene::padTouchesBegan(const std::vector<fw::Touch*>& touches) {
  if (GamePadController* controller = GamePadController::of(this)) controller->padTouchesBegan(touches);
}

void GameScene::padTouchesEnded(const std::vector<fw::Touch*>& touches) {
  if (GamePadController* controller = GamePadController::of(this)) controller->padTouchesEnded(touches);
}

void GameScene::resetPadHolds() {
  GamePadController* controller = GamePadController::of(this);
  if (!controller) return;
  controller->releaseAll();
  // The keys' cursor in touch mode leaves the board with the end of the play, as the stroke's
  // highlights do; the on-screen pad's cursor stays with the pad.
  if (_phase == Phase::Over) controller->hideKeyCursor();
}
