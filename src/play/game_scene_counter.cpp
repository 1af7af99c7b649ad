// The stroke's length while it is drawn: a small badge above the finger (or above the cursor
// while a pad or keyboard mark button is held) with the number of cells the stroke covers.
#include <algorithm>
#include <string>

#include "play/game_scene.h"
#include "ui/ui_helper.h"

namespace {
constexpr const char* kCounterImage = "stroke_count.png";
constexpr float kCounterFontSize = 34;
// Above the finger, far enough that the fingertip does not hide it.
constexpr float kAboveFinger = 120;
// Above the cursor cell's top edge.
constexpr float kAboveCursor = 44;
constexpr float kMargin = 8;
constexpr int kCounterZOrder = 15000;
}  // namespace

void GameScene::ensureStrokeCounter() {
  if (_strokeCounter) return;
  fw::Sprite* badge = fw::Sprite::create(kCounterImage);
  if (!badge) badge = fw::Sprite::create();
  badge->setVisible(false);
  addChild(badge, kCounterZOrder);
  _strokeCounter = badge;
  _strokeCounterLabel = UIHelper::makeLabel("", kCounterFontSize);
  _strokeCounterLabel->setColor(fw::Color3B(255, 255, 255));
  _strokeCounterLabel->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  const fw::Size size = badge->getContentSize();
  _strokeCounterLabel->setPosition(fw::Vec2(size.width / 2, size.height / 2 + 2));
  badge->addChild(_strokeCounterLabel.get());
}

void GameScene::showStrokeCounter(int cells, const fw::Vec2& at) {
  if (cells <= 0 || _state.colorMode) {
    hideStrokeCounter();
    return;
  }
  ensureStrokeCounter();
  const std::string text = std::to_string(cells);
  if (_strokeCounterLabel->getString() != text) _strokeCounterLabel->setString(text);
  // Kept whole on the screen, even with the finger at an edge.
  const fw::Size size = _strokeCounter->getContentSize();
  const fw::Size frame = getContentSize();
  const float halfW = size.width / 2, halfH = size.height / 2;
  const float x = std::clamp(at.x, halfW + kMargin, std::max(halfW + kMargin, frame.width - halfW - kMargin));
  const float y =
      std::clamp(at.y, halfH + kMargin, std::max(halfH + kMargin, frame.height - halfH - kMargin));
  _strokeCounter->setPosition(fw::Vec2(x, y));
  _strokeCounter->setVisible(true);
}

void GameScene::showFingerStrokeCounter(const fw::Vec2& finger) {
  showStrokeCounter(static_cast<int>(_input.touchPath.size()), fw::Vec2(finger.x, finger.y + kAboveFinger));
}

void GameScene::hideStrokeCounter() {
  if (_strokeCounter) _strokeCounter->setVisible(false);
}

void GameScene::padShowStrokeLength(int cells) {
  if (!_board || !_geometry.contains(_input.selectedCellIndex)) {
    hideStrokeCounter();
    return;
  }
  const play::BoardPoint origin = _geometry.markOrigin(_input.selectedCellIndex);
  const fw::Vec2 top = _board->convertToWorldSpace(fw::Vec2(origin.x + _geometry.cellSize() / 2, origin.y));
  showStrokeCounter(cells, fw::Vec2(top.x, top.y + kAboveCursor));
}

fw::Label* GameScene::getStrokeCounter() const {
  return _strokeCounter && _strokeCounter->isVisible() ? _strokeCounterLabel.get() : nullptr;
}
