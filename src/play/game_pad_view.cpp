// The game pad on screen: the layout of both modes, the pad and its highlights, the fill and
// cross buttons, the cursor frame over the grid, and the pad's finger touches.
#include <array>
#include <string>

#include "framework/core/geometry.h"
#include "play/game_pad_controller.h"
#include "play/game_scene.h"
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

// Positions by mode, as offsets from the frame's centre x and absolute y.
struct ModeLayout {
  fw::Vec2 mascot;
  std::array<fw::Vec2, 4> slots;
};
constexpr ModeLayout kTouchLayout = {{247, 173}, {{{85, 319}, {183, 319}, {281, 319}, {60, 218}}}};
constexpr ModeLayout kPadLayout = {{247, 141}, {{{16, 375}, {114, 375}, {212, 375}, {310, 375}}}};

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
  GameScene* g = game_;
  cancelRightStroke();
  if (g->_touchActive) g->endStroke(false);
  releaseAll();
  // The keys' cursor in touch mode starts where the pad's cursor was left.
  if (g->_padEnabled && g->_geometry.contains(g->_selectedCellIndex)) keyCursorCell_ = g->_selectedCellIndex;
  keyCursorShown_ = false;
  g->_padEnabled = pad;
  placeModeLayout(pad);
  if (pad) {
    showPadLayout();
  } else {
    showTouchLayout();
  }
  // The tutorial's free item slot stands where slot 0 of this mode does (the tutorial play shows
  // none of the player's own slots).
  if (g->_tutorial) g->placeTutorialItemSlot();
}

void GamePadController::placeModeLayout(bool pad) {
  GameScene* g = game_;
  const ModeLayout& layout = pad ? kPadLayout : kTouchLayout;
  const float cx = g->getCenterPosition().x;
  const fw::Vec2 mascot(cx + layout.mascot.x, layout.mascot.y);
  if (g->_catBody) g->_catBody->setPosition(mascot);
  if (g->_catEye) g->_catEye->setPosition(mascot);
  for (std::size_t k = 0; k < layout.slots.size(); ++k) {
    if (g->_itemSlots[k]) g->_itemSlots[k]->setPosition(fw::Vec2(cx + layout.slots[k].x, layout.slots[k].y));
  }
}

void GamePadController::showTouchLayout() {
  GameScene* g = game_;
  if (g->_padDrawButton) g->_padDrawButton->setVisible(false);
  if (g->_padEraseButton) g->_padEraseButton->setVisible(false);
  if (g->_drawModeItem) g->_drawModeItem->setVisible(true);
  if (g->_eraseModeItem) g->_eraseModeItem->setVisible(true);
  if (g->_padBase && g->_padBase->getParent()) g->_padBase->removeFromParentAndCleanup(false);
  detachCursor();
  if (g->_rowHighlight) g->_rowHighlight->setVisible(false);
  if (g->_columnHighlight) g->_columnHighlight->setVisible(false);
  g->_selectedCellIndex = -1;
  g->_dragAxis = -1;
}

void GamePadController::showPadLayout() {
  GameScene* g = game_;
  setPadButtonImages(pad::MarkButton::None);
  if (g->_padDrawButton) g->_padDrawButton->setVisible(true);
  if (g->_padEraseButton) g->_padEraseButton->setVisible(true);
  if (g->_drawModeItem) g->_drawModeItem->setVisible(false);
  if (g->_eraseModeItem) g->_eraseModeItem->setVisible(false);
  ensurePadSprites();
  if (!g->_padBase->getParent()) g->addChild(g->_padBase.get(), GameScene::kPadButtonZOrder);
  attachCursor();
  if (!g->_geometry.contains(g->_selectedCellIndex)) g->_selectedCellIndex = 0;
  showCursor(g->_selectedCellIndex);
}

void GamePadController::ensurePadSprites() {
  GameScene* g = game_;
  if (!g->_padBase) {
    g->_padBase = spriteOrEmpty(kPadImage);
    g->_padBase->setPosition(fw::Vec2(g->getCenterPosition().x + kPadOffsetX, kPadY));
    for (std::size_t i = 0; i < kHighlights.size(); ++i) {
      fw::Sprite* highlight = spriteOrEmpty(kHighlights[i].image);
      highlight->setAnchorPoint(kHighlights[i].anchor);
      highlight->setPosition(kHighlights[i].position);
      highlight->setVisible(false);
      g->_padBase->addChild(highlight);
      g->_padHighlights[i] = highlight;
    }
  }
  if (!g->_padCursor) {
    g->_padCursor = spriteOrEmpty(kCursorImage);
    g->_padCursor->setAnchorPoint(fw::Vec2(0, 1));
  }
}

void GamePadController::attachCursor() {
  GameScene* g = game_;
  ensurePadSprites();
  if (g->_board && !g->_padCursor->getParent())
    g->_board->addChild(g->_padCursor.get(), GameScene::kPadCursorZOrder);
}

void GamePadController::detachCursor() {
  GameScene* g = game_;
  if (g->_padCursor && g->_padCursor->getParent()) g->_padCursor->removeFromParentAndCleanup(false);
}

bool GamePadController::isCursorShown() const {
  return game_->_padEnabled || keyCursorShown_;
}

void GamePadController::showCursor(int index) {
  GameScene* g = game_;
  const play::BoardGeometry& geometry = g->_geometry;
  if (!g->_board || !geometry.contains(index)) return;
  const play::BoardPoint origin = geometry.markOrigin(index);
  g->_rowHighlight->setAnchorPoint(fw::Vec2(0.5f, 1));
  g->_rowHighlight->setPositionY(origin.y);
  g->_rowHighlight->setVisible(true);
  g->_columnHighlight->setAnchorPoint(fw::Vec2(0, 0.5f));
  g->_columnHighlight->setPositionX(origin.x);
  g->_columnHighlight->setVisible(true);
  if (!isCursorShown() || !g->_padCursor || !g->_padCursor->getParent()) return;
  const pad::CursorFrame frame =
      pad::placeCursorFrame(geometry.side(), geometry.cellSize(), geometry.lineThickness(), origin.x,
                            origin.y, g->_padCursor->getContentSize().width);
  g->_padCursor->setAnchorPoint(fw::Vec2(0, 1));
  g->_padCursor->setScale(frame.scale);
  g->_padCursor->setPosition(fw::Vec2(frame.left, frame.top));
  g->_padCursor->setVisible(true);
}

int GamePadController::padDirectionAt(fw::Touch* touch) const {
  if (!touch) return -1;
  for (std::size_t i = 0; i < game_->_padHighlights.size(); ++i) {
    if (contains(game_->_padHighlights[i].get(), touch->getLocation())) return static_cast<int>(i);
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
  } else if (contains(game_->_padDrawButton.get(), touch->getLocation())) {
    pressMark(pad::MarkButton::Fill, id);
  } else if (contains(game_->_padEraseButton.get(), touch->getLocation())) {
    pressMark(pad::MarkButton::Cross, id);
  }
}

void GamePadController::padTouchesEnded(const std::vector<fw::Touch*>& touches) {
  for (fw::Touch* touch : touches) release(touch->getId());
}

void GamePadController::showHighlight(pad::Direction direction) {
  const auto& highlight = game_->_padHighlights[static_cast<std::size_t>(direction)];
  if (game_->_padEnabled && highlight) highlight->setVisible(true);
}

void GamePadController::hideHighlights() {
  for (auto& highlight : game_->_padHighlights) {
    if (highlight) highlight->setVisible(false);
  }
}

void GamePadController::setPadButtonImages(pad::MarkButton pressed) {
  GameScene* g = game_;
  if (g->_padDrawButton)
    g->_padDrawButton->setTexture(std::string(pressed == pad::MarkButton::Fill ? kFillOn : kFillOff));
  if (g->_padEraseButton)
    g->_padEraseButton->setTexture(std::string(pressed == pad::MarkButton::Cross ? kCrossOn : kCrossOff));
}
