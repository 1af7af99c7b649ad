// Game pad mode: the play screen's pad methods, carried out by its GamePadController (the pad's
// holds, its look and the desktop's keys, controllers and right-button strokes).
#include <array>

#include "framework/input/event.h"
#include "play/game_pad_controller.h"
#include "play/game_scene.h"
#include "ui/popup_cover.h"
#include "ui/setting_box.h"

namespace {
// Positions by mode, as offsets from the frame's centre x and absolute y.
struct ModeLayout {
  fw::Vec2 mascot;
  std::array<fw::Vec2, 4> slots;
};
constexpr ModeLayout kTouchLayout = {{247, 173}, {{{85, 319}, {183, 319}, {281, 319}, {60, 218}}}};
constexpr ModeLayout kPadLayout = {{247, 141}, {{{16, 375}, {114, 375}, {212, 375}, {310, 375}}}};

}  // namespace

GamePadController* GameScene::padController() {
  if (!_padController) {
    GamePadController* controller = GamePadController::create(this);
    if (!controller) return nullptr;
    addChild(controller);
    _padController = controller;
  }
  return static_cast<GamePadController*>(_padController.get());
}

void GameScene::updateUI(bool pad) {
  if (GamePadController* controller = padController()) controller->updateUI(pad);
}

int GameScene::touchedSelectedPadButtonIndex(fw::Touch* touch) {
  GamePadController* controller = padController();
  return controller ? controller->padDirectionAt(touch) : -1;
}

void GameScene::menuCallbackPadTop(float) {
  if (GamePadController* controller = padController(); controller && _input.padButtonHeld)
    controller->stepOnce(pad::Direction::Top, _input.padRepeating);
}

void GameScene::menuCallbackPadBottom(float) {
  if (GamePadController* controller = padController(); controller && _input.padButtonHeld)
    controller->stepOnce(pad::Direction::Bottom, _input.padRepeating);
}

void GameScene::menuCallbackPadLeft(float) {
  if (GamePadController* controller = padController(); controller && _input.padButtonHeld)
    controller->stepOnce(pad::Direction::Left, _input.padRepeating);
}

void GameScene::menuCallbackPadRight(float) {
  if (GamePadController* controller = padController(); controller && _input.padButtonHeld)
    controller->stepOnce(pad::Direction::Right, _input.padRepeating);
}

void GameScene::showTouchMark2(int index) {
  if (GamePadController* controller = padController()) controller->showCursor(index);
}

void GameScene::padTouchesBegan(const std::vector<fw::Touch*>& touches) {
  if (GamePadController* controller = padController()) controller->padTouchesBegan(touches);
}

void GameScene::padTouchesEnded(const std::vector<fw::Touch*>& touches) {
  if (GamePadController* controller = padController()) controller->padTouchesEnded(touches);
}

void GameScene::resetPadHolds() {
  GamePadController* controller = padController();
  if (!controller) return;
  controller->releaseAll();
  // The keys' cursor in touch mode leaves the board with the end of the play, as the stroke's
  // highlights do; the on-screen pad's cursor stays with the pad.
  if (_state.phase == Phase::Over) controller->hideKeyCursor();
}

// ---- PadHost

bool GameScene::padBoardListening() const {
  if (!_stage || !_touchListener || !_touchListener->isEnabled()) return false;
  return !(_tutorial && _tutorialInfoShowing);
}

void GameScene::padApplyPath() {
  applyStrokePath();
}

void GameScene::padCancelFingerStroke() {
  if (_input.touchActive) endStroke(false);
}

void GameScene::padPlaceLayout(bool pad) {
  const ModeLayout& layout = pad ? kPadLayout : kTouchLayout;
  const float cx = getCenterPosition().x;
  const fw::Vec2 mascot(cx + layout.mascot.x, layout.mascot.y);
  if (_catBody) _catBody->setPosition(mascot);
  if (_catEye) _catEye->setPosition(mascot);
  for (std::size_t k = 0; k < layout.slots.size(); ++k) {
    if (_itemSlots[k]) _itemSlots[k]->setPosition(fw::Vec2(cx + layout.slots[k].x, layout.slots[k].y));
  }
  if (_drawModeItem) _drawModeItem->setVisible(!pad);
  if (_eraseModeItem) _eraseModeItem->setVisible(!pad);
  placeHistoryButtons(pad);
  // The tutorial's free item slot stands where slot 0 of this mode does (the tutorial play shows
  // none of the player's own slots).
  if (_tutorial) placeTutorialItemSlot();
}

void GameScene::padShowCellLines(int index) {
  if (!_board || !_geometry.contains(index)) return;
  const play::BoardPoint origin = _geometry.markOrigin(index);
  _rowHighlight->setAnchorPoint(fw::Vec2(0.5f, 1));
  _rowHighlight->setPositionY(origin.y);
  _rowHighlight->setVisible(true);
  _columnHighlight->setAnchorPoint(fw::Vec2(0, 0.5f));
  _columnHighlight->setPositionX(origin.x);
  _columnHighlight->setVisible(true);
}

void GameScene::padHideCellLines() {
  if (_rowHighlight) _rowHighlight->setVisible(false);
  if (_columnHighlight) _columnHighlight->setVisible(false);
}

void GameScene::padFeedTouch(TouchPhase phase, fw::Touch* touch) {
  using Code = fw::EventTouch::EventCode;
  switch (phase) {
    case TouchPhase::Began: {
      fw::EventTouch event(Code::BEGAN, {touch});
      onTouchesBegan({touch}, &event);
      break;
    }
    case TouchPhase::Moved: {
      fw::EventTouch event(Code::MOVED, {touch});
      onTouchesMoved({touch}, &event);
      break;
    }
    case TouchPhase::Ended: {
      fw::EventTouch event(Code::ENDED, {touch});
      onTouchesEnded({touch}, &event);
      break;
    }
    case TouchPhase::Cancelled: {
      fw::EventTouch event(Code::CANCELLED, {touch});
      onTouchesCancelled({touch}, &event);
      break;
    }
  }
}

void GameScene::padToggleSettings() {
  // The tutorial leads the player to the settings button itself.
  if (_tutorial || _input.touchActive) return;
  if (dynamic_cast<SettingBox*>(getChildByTag(kPopupTag))) {
    // Closed as the back key closes it, so the clock restarts the same way.
    onKeyReleased(fw::EventKeyboard::Back, nullptr);
    return;
  }
  if (_state.phase != Phase::Running || ui::isCoveredByPopup(this)) return;
  fw::Menu* menu = getMenu();
  QzMenuItemSpriteZoom* button = getSettingButton();
  if (!menu || !menu->isEnabled() || !button || !button->isVisible() || !button->isEnabled()) return;
  if (GamePadController* controller = padController()) controller->releaseAll();
  menuCallbackShowSetting(button);
}
