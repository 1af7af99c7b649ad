// The desktop's controls on the play screen: keys and controller buttons press the pad's buttons,
// the cursor shown on the board in touch mode, right-button strokes that cross, and Start for the
// settings box.
#include "framework/input/event_dispatcher.h"
#include "play/game_pad_controller.h"
#include "play/game_scene.h"
#include "ui/popup_cover.h"
#include "ui/setting_box.h"

void GamePadController::addDesktopListeners() {
  auto* dispatcher = fw::EventDispatcher::getInstance();
  keyListener_ = fw::EventListenerKeyboard::create();
  keyListener_->onKeyPressed = [this](fw::EventKeyboard::KeyCode key, fw::Event*) { onKeyPressed(key); };
  keyListener_->onKeyReleased = [this](fw::EventKeyboard::KeyCode key, fw::Event*) { onKeyReleased(key); };
  dispatcher->addEventListenerWithSceneGraphPriority(keyListener_.get(), this);

  controllerListener_ = fw::EventListenerController::create();
  controllerListener_->onButtonPressed = [this](int c, fw::EventController::Button b, fw::Event*) {
    onButtonPressed(c, b);
  };
  controllerListener_->onButtonReleased = [this](int c, fw::EventController::Button b, fw::Event*) {
    onButtonReleased(c, b);
  };
  dispatcher->addEventListenerWithSceneGraphPriority(controllerListener_.get(), this);

  mouseListener_ = fw::EventListenerMouse::create();
  auto right = [](fw::EventMouse* e) { return e->getButton() == fw::EventMouse::Button::RIGHT; };
  mouseListener_->onMouseDown = [this, right](fw::EventMouse* e) {
    if (right(e)) beginRightStroke(e->getLocation());
  };
  mouseListener_->onMouseMove = [this, right](fw::EventMouse* e) {
    if (right(e)) moveRightStroke(e->getLocation());
  };
  mouseListener_->onMouseUp = [this, right](fw::EventMouse* e) {
    if (right(e)) endRightStroke(e->getLocation(), true);
  };
  mouseListener_->onMouseCancel = [this, right](fw::EventMouse* e) {
    if (right(e)) endRightStroke(e->getLocation(), false);
  };
  dispatcher->addEventListenerWithSceneGraphPriority(mouseListener_.get(), this);

  // Asked before the board's own listener (and after the buttons drawn above it).
  touchListener_ = fw::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](fw::Touch* touch, fw::Event*) { return onTouchBeganFirst(touch); };
  dispatcher->addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
}

// ---- Keys and controller buttons

void GamePadController::onKeyPressed(fw::EventKeyboard::KeyCode key) {
  pressInput(play::padInputForKey(key), play::keySource(key));
}

void GamePadController::onKeyReleased(fw::EventKeyboard::KeyCode key) {
  if (play::padInputForKey(key) != play::PadInput::None) release(play::keySource(key));
}

void GamePadController::onButtonPressed(int controller, fw::EventController::Button button) {
  if (button == fw::EventController::Button::START) {
    toggleSettings();
    return;
  }
  pressInput(play::padInputForControllerButton(button), play::controllerSource(controller, button));
}

void GamePadController::onButtonReleased(int controller, fw::EventController::Button button) {
  if (play::padInputForControllerButton(button) != play::PadInput::None)
    release(play::controllerSource(controller, button));
}

void GamePadController::pressInput(play::PadInput input, int source) {
  if (input == play::PadInput::None) return;
  if (play::isDirection(input)) {
    pressDirection(play::directionOf(input), source);
  } else {
    pressMark(play::markOf(input), source);
  }
}

// ---- The cursor in touch mode

void GamePadController::showKeyCursor() {
  GameScene* g = game_;
  if (g->_padEnabled || keyCursorShown_ || !g->_board) return;
  keyCursorShown_ = true;
  attachCursor();
  if (!g->_geometry.contains(keyCursorCell_)) keyCursorCell_ = 0;
  g->_selectedCellIndex = keyCursorCell_;
  showCursor(keyCursorCell_);
}

void GamePadController::hideKeyCursor() {
  GameScene* g = game_;
  if (!keyCursorShown_ || g->_padEnabled) return;
  releaseAll();
  keyCursorShown_ = false;
  if (g->_geometry.contains(g->_selectedCellIndex)) keyCursorCell_ = g->_selectedCellIndex;
  detachCursor();
  if (g->_rowHighlight) g->_rowHighlight->setVisible(false);
  if (g->_columnHighlight) g->_columnHighlight->setVisible(false);
  g->_selectedCellIndex = -1;
}

// A finger (or the left button) going down that no button took: in touch mode it starts a
// stroke, so the cursor leaves the board first (the stroke owns the cell highlight from here).
// While a right-button stroke runs, every other touch is held back from the board.
bool GamePadController::onTouchBeganFirst(fw::Touch*) {
  if (isRightStrokeActive()) return true;
  hideKeyCursor();
  return false;
}

// ---- Start: the settings box

void GamePadController::toggleSettings() {
  GameScene* g = game_;
  // The tutorial leads the player to the settings button itself.
  if (g->_tutorial || isRightStrokeActive() || g->_touchActive) return;
  if (dynamic_cast<SettingBox*>(g->getChildByTag(GameScene::kPopupTag))) {
    // Closed as the back key closes it, so the clock restarts the same way.
    g->onKeyReleased(fw::EventKeyboard::Back, nullptr);
    return;
  }
  if (g->_phase != GameScene::Phase::Running || ui::isCoveredByPopup(g)) return;
  fw::Menu* menu = g->getMenu();
  QzMenuItemSpriteZoom* button = g->getSettingButton();
  if (!menu || !menu->isEnabled() || !button || !button->isVisible() || !button->isEnabled()) return;
  releaseAll();
  g->menuCallbackShowSetting(button);
}

// ---- Right-button strokes

bool GamePadController::strokeAllowed() const {
  const GameScene* g = game_;
  if (!g->_board || g->_phase != GameScene::Phase::Running || g->_colorMode || g->_touchActive) return false;
  if (!g->_touchListener || !g->_touchListener->isEnabled()) return false;
  if (g->_tutorial && g->_tutorialInfoShowing) return false;
  return !ui::isCoveredByPopup(g);
}

// The stroke runs through the board's own touch handlers in touch mode and cross mode; the mode,
// the pad and its cursor are put back when it ends.
void GamePadController::beginRightStroke(const fw::Vec2& at) {
  GameScene* g = game_;
  if (isRightStrokeActive() || !strokeAllowed()) return;
  hideKeyCursor();
  releaseAll();
  saved_ = SavedStroke{g->_drawMode, g->_padEnabled, g->_selectedCellIndex};
  g->_drawMode = false;
  g->_padEnabled = false;
  g->_selectedCellIndex = -1;
  rightStroke_ = fw::RefPtr<fw::Touch>(new fw::Touch(kRightStrokeTouchId, at));
  rightStroke_->release();  // the handle holds the only reference
  fw::EventTouch event(fw::EventTouch::EventCode::BEGAN, {rightStroke_.get()});
  g->onTouchesBegan({rightStroke_.get()}, &event);
}

void GamePadController::moveRightStroke(const fw::Vec2& at) {
  if (!isRightStrokeActive()) return;
  rightStroke_->moveTo(at);
  fw::EventTouch event(fw::EventTouch::EventCode::MOVED, {rightStroke_.get()});
  game_->onTouchesMoved({rightStroke_.get()}, &event);
}

void GamePadController::endRightStroke(const fw::Vec2& at, bool apply) {
  if (!isRightStrokeActive()) return;
  rightStroke_->moveTo(at);
  const auto code = apply ? fw::EventTouch::EventCode::ENDED : fw::EventTouch::EventCode::CANCELLED;
  fw::EventTouch event(code, {rightStroke_.get()});
  if (apply) {
    game_->onTouchesEnded({rightStroke_.get()}, &event);
  } else {
    game_->onTouchesCancelled({rightStroke_.get()}, &event);
  }
  finishRightStroke();
}

void GamePadController::cancelRightStroke() {
  if (isRightStrokeActive()) endRightStroke(rightStroke_->getLocation(), false);
}

void GamePadController::finishRightStroke() {
  GameScene* g = game_;
  rightStroke_ = nullptr;
  // A stroke the board still holds (the tutorial message swallowed its end) is dropped.
  if (g->_touchActive) g->endStroke(false);
  g->_drawMode = saved_.drawMode;
  g->_padEnabled = saved_.padEnabled;
  if (!saved_.padEnabled) return;
  g->_selectedCellIndex = g->_geometry.contains(saved_.cursor) ? saved_.cursor : 0;
  if (g->_phase == GameScene::Phase::Running) showCursor(g->_selectedCellIndex);
}
