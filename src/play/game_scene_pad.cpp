// Game pad mode. Until the pad itself is built the play screen stays in touch mode whatever the
// setting says: updateUI lays out the touch controls and the pad hooks have nothing to drive.
#include "play/game_scene.h"

namespace {
constexpr const char* kPadFillImage = "btn_C_a.png";
constexpr const char* kPadCrossImage = "btn_X_a.png";
}  // namespace

void GameScene::updateUI(bool) {
  _padEnabled = false;
  _padRepeating = false;
  _padButtonHeld = false;
  _padDrawHeld = false;
  _padEraseHeld = false;
  if (_padDrawButton) _padDrawButton->setVisible(false);
  if (_padEraseButton) _padEraseButton->setVisible(false);
  if (_drawModeItem) _drawModeItem->setVisible(true);
  if (_eraseModeItem) _eraseModeItem->setVisible(true);
  if (_padBase && _padBase->getParent()) _padBase->removeFromParentAndCleanup(true);
  if (_padCursor && _padCursor->getParent()) _padCursor->removeFromParentAndCleanup(true);
  if (_rowHighlight) _rowHighlight->setVisible(false);
  if (_columnHighlight) _columnHighlight->setVisible(false);
  _selectedCellIndex = -1;
  _dragAxis = -1;
}

int GameScene::touchedSelectedPadButtonIndex(fw::Touch*) {
  return -1;
}

void GameScene::menuCallbackPadTop(float) {}
void GameScene::menuCallbackPadBottom(float) {}
void GameScene::menuCallbackPadLeft(float) {}
void GameScene::menuCallbackPadRight(float) {}

void GameScene::showTouchMark2(int index) {
  if (!_board || !_geometry.contains(index)) return;
  const play::BoardPoint origin = _geometry.markOrigin(index);
  _rowHighlight->setAnchorPoint(fw::Vec2(0.5f, 1));
  _rowHighlight->setPositionY(origin.y);
  _rowHighlight->setVisible(true);
  _columnHighlight->setAnchorPoint(fw::Vec2(0, 0.5f));
  _columnHighlight->setPositionX(origin.x);
  _columnHighlight->setVisible(true);
}

void GameScene::padTouchesBegan(const std::vector<fw::Touch*>&) {}
void GameScene::padTouchesEnded(const std::vector<fw::Touch*>&) {}

void GameScene::resetPadHolds() {
  _padRepeating = false;
  _padButtonHeld = false;
  _padDrawHeld = false;
  _padEraseHeld = false;
  for (auto& highlight : _padHighlights) {
    if (highlight) highlight->setVisible(false);
  }
  if (_padDrawButton) _padDrawButton->setTexture(std::string(kPadFillImage));
  if (_padEraseButton) _padEraseButton->setTexture(std::string(kPadCrossImage));
}
