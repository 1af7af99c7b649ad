// The game pad on screen: the layout of both modes, the pad and its highlights, the fill and
// cross buttons, the cursor frame over the grid, and the pad's finger touches.
#include <array>
#include <string>

#include "framework/core/geometry.h"
#include "play/game_pad_controller.h"
#include "play/pad/cursor_frame.h"

namespace {

constexpr const char* kPadImage = "pad_a.png";
constexpr const char* kCursorImage = "pad_select.png";
constexpr const char* kFillOff = "btn_C_a.png";
constexpr const char* kFillOn = "btn_C_b.png";
constexpr const char* kCrossOff = "btn_X_a.png";
constexpr const char* kCrossOn = "btn_X_b.png";
constexpr float kPadOffsetX = -188, kPadY = 266, kPadSize = 308, kPadHalf = kPadSize / 2;

struct Highlight {
  const char* image;
  fw::Vec2 position, anchor;
};
// Top, bottom, left, right: the order of pad::Direction.
const std::array<Highlight, 4> kHighlights = {{
    {"pad_b_01.png", {kPadHalf, kPadSize}, {0.5f, 1}},
    {"pad_b_02.png", {kPadHalf, 0}, {0.5f, 0}},
    {"pad_b_03.png", {0, kPadHalf}, {0, 0.5f}},
    {"pad_b_04.png", {kPadSize, kPadHalf}, {1, 0.5f}},
}};

fw::Sprite* spriteOrEmpty(const char* file) {
  fw::Sprite* sprite = fw::Sprite::create(file);
  return sprite ? sprite : fw::Sprite::create();
}

// The content-rectangle test of the pad's touch areas: the point in the node's own coordinates,
// 0 <= x < width and 0 <= y < height. Visibility does not matter.
bool contains(const fw::Node* node, const fw::Vec2& world) {
  if (!node || !node->getParent()) return false;
  const fw::Vec2 p = node->convertToNodeSpace(world);
  const fw::Size size = node->getContentSize();
  return p.x >= 0 && p.x < size.width && p.y >= 0 && p.y < size.height;
}

}  // namespace

void GamePadController::updateUI(bool pad) {
  cancelRightStroke();
  host_->padCancelFingerStroke();
  releaseAll();
  // The keys' cursor in touch mode starts where the pad's cursor was left.
  if (input().padEnabled && host_->padGeometry().contains(input().selectedCellIndex))
    keyCursorCell_ = input().selectedCellIndex;
  keyCursorShown_ = false;
  input().padEnabled = pad;
  if (pad) {
    showPadLayout();
  } else {
    showTouchLayout();
  }
  host_->padPlaceLayout(pad);
}

void GamePadController::showTouchLayout() {
  if (nodes().padDrawButton) nodes().padDrawButton->setVisible(false);
  if (nodes().padEraseButton) nodes().padEraseButton->setVisible(false);
  if (nodes().padBase && nodes().padBase->getParent()) nodes().padBase->removeFromParentAndCleanup(false);
  detachCursor();
  host_->padHideCellLines();
  input().selectedCellIndex = -1;
  input().dragAxis = -1;
}

void GamePadController::showPadLayout() {
  setPadButtonImages(pad::MarkButton::None);
  if (nodes().padDrawButton) nodes().padDrawButton->setVisible(true);
  if (nodes().padEraseButton) nodes().padEraseButton->setVisible(true);
  ensurePadSprites();
  if (!nodes().padBase->getParent())
    host_->padScreen()->addChild(nodes().padBase.get(), PadHost::kPadButtonZOrder);
  attachCursor();
  if (!host_->padGeometry().contains(input().selectedCellIndex)) input().selectedCellIndex = 0;
  showCursor(input().selectedCellIndex);
}

void GamePadController::ensurePadSprites() {
  if (!nodes().padBase) {
    nodes().padBase = spriteOrEmpty(kPadImage);
    nodes().padBase->setPosition(fw::Vec2(host_->padScreenCenter().x + kPadOffsetX, kPadY));
    for (std::size_t i = 0; i < kHighlights.size(); ++i) {
      fw::Sprite* highlight = spriteOrEmpty(kHighlights[i].image);
      highlight->setAnchorPoint(kHighlights[i].anchor);
      highlight->setPosition(kHighlights[i].position);
      highlight->setVisible(false);
      nodes().padBase->addChild(highlight);
      nodes().padHighlights[i] = highlight;
    }
  }
  if (!nodes().padCursor) {
    nodes().padCursor = spriteOrEmpty(kCursorImage);
    nodes().padCursor->setAnchorPoint(fw::Vec2(0, 1));
  }
}

void GamePadController::attachCursor() {
  ensurePadSprites();
  if (host_->padBoard() && !nodes().padCursor->getParent())
    host_->padBoard()->addChild(nodes().padCursor.get(), PadHost::kPadCursorZOrder);
}

void GamePadController::detachCursor() {
  if (nodes().padCursor && nodes().padCursor->getParent())
    nodes().padCursor->removeFromParentAndCleanup(false);
}

bool GamePadController::isCursorShown() const {
  return input().padEnabled || keyCursorShown_;
}

void GamePadController::showCursor(int index) {
  const play::BoardGeometry& geometry = host_->padGeometry();
  if (!host_->padBoard() || !geometry.contains(index)) return;
  const play::BoardPoint origin = geometry.markOrigin(index);
  host_->padShowCellLines(index);
  if (!isCursorShown() || !nodes().padCursor || !nodes().padCursor->getParent()) return;
  const pad::CursorFrame frame =
      pad::placeCursorFrame(geometry.side(), geometry.cellSize(), geometry.lineThickness(), origin.x,
                            origin.y, nodes().padCursor->getContentSize().width);
  nodes().padCursor->setAnchorPoint(fw::Vec2(0, 1));
  nodes().padCursor->setScale(frame.scale);
  nodes().padCursor->setPosition(fw::Vec2(frame.left, frame.top));
  nodes().padCursor->setVisible(true);
}

int GamePadController::padDirectionAt(fw::Touch* touch) const {
  if (!touch) return -1;
  for (std::size_t i = 0; i < nodes().padHighlights.size(); ++i) {
    if (contains(nodes().padHighlights[i].get(), touch->getLocation())) return static_cast<int>(i);
  }
  return -1;
}

void GamePadController::padTouchesBegan(const std::vector<fw::Touch*>& touches) {
  if (touches.empty()) return;
  fw::Touch* touch = touches.front();
  const int id = touch->getId();
  // A finger id that still holds a button lifted without its release reaching the pad.
  release(id);
  const int direction = padDirectionAt(touch);
  if (direction >= 0) {
    pressDirection(static_cast<pad::Direction>(direction), id);
  } else if (contains(nodes().padDrawButton.get(), touch->getLocation())) {
    pressMark(pad::MarkButton::Fill, id);
  } else if (contains(nodes().padEraseButton.get(), touch->getLocation())) {
    pressMark(pad::MarkButton::Cross, id);
  }
}

void GamePadController::padTouchesEnded(const std::vector<fw::Touch*>& touches) {
  for (fw::Touch* touch : touches) release(touch->getId());
}

void GamePadController::showHighlight(pad::Direction direction) {
  const auto& highlight = nodes().padHighlights[static_cast<std::size_t>(direction)];
  if (input().padEnabled && highlight) highlight->setVisible(true);
}

void GamePadController::hideHighlights() {
  for (auto& highlight : nodes().padHighlights) {
    if (highlight) highlight->setVisible(false);
  }
}

void GamePadController::setPadButtonImages(pad::MarkButton pressed) {
  if (nodes().padDrawButton)
    nodes().padDrawButton->setTexture(std::string(pressed == pad::MarkButton::Fill ? kFillOn : kFillOff));
  if (nodes().padEraseButton)
    nodes().padEraseButton->setTexture(std::string(pressed == pad::MarkButton::Cross ? kCrossOn : kCrossOff));
}
