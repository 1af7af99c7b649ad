// The desktop's controls on the play screen: keys and controller buttons press the pad's buttons,
// the cursor shown on the board in touch mode, right-button strokes that cross, and Start for the
// settings box.
#include "framework/input/event_dispatcher.h"
#include "play/game_pad_controller.h"
#include "ui/popup_cover.h"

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
  using Key = fw::EventKeyboard::KeyCode;
  if (key == Key::KEY_CTRL) ctrlHeld_ = true;
  // With Control held Z and Y step through the history and press no pad button.
  if (ctrlHeld_) {
    if (key == Key::KEY_Z || key == Key::KEY_Y) stepHistory(key == Key::KEY_Y);
    return;
  }
  pressInput(play::padInputForKey(key), play::keySource(key));
}

void GamePadController::onKeyReleased(fw::EventKeyboard::KeyCode key) {
  if (key == fw::EventKeyboard::KeyCode::KEY_CTRL) ctrlHeld_ = false;
  if (play::padInputForKey(key) != play::PadInput::None) release(play::keySource(key));
}

void GamePadController::stepHistory(bool redo) {
  // Not in the middle of a right-button stroke, nor with a mark button held.
  if (isRightStrokeActive() || rules_.heldMark() != pad::MarkButton::None) return;
  host_->padStepHistory(redo);
}

void GamePadController::onButtonPressed(int controller, fw::EventController::Button button) {
  if (button == fw::EventController::Button::START) {
    toggleSettings();
    return;
  }
  if (button == fw::EventController::Button::X || button == fw::EventController::Button::Y) {
    stepHistory(button == fw::EventController::Button::Y);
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
  if (input().padEnabled || keyCursorShown_ || !host_->padBoard()) return;
  keyCursorShown_ = true;
  attachCursor();
  if (!host_->padGeometry().contains(keyCursorCell_)) keyCursorCell_ = 0;
  input().selectedCellIndex = keyCursorCell_;
  showCursor(keyCursorCell_);
}

void GamePadController::hideKeyCursor() {
  if (!keyCursorShown_ || input().padEnabled) return;
  releaseAll();
  keyCursorShown_ = false;
  if (host_->padGeometry().contains(input().selectedCellIndex)) keyCursorCell_ = input().selectedCellIndex;
  detachCursor();
  host_->padHideCellLines();
  input().selectedCellIndex = -1;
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
  // The tutorial leads the player to the settings button itself.
  if (isRightStrokeActive()) return;
  host_->padToggleSettings();
}

// ---- Right-button strokes

bool GamePadController::strokeAllowed() const {
  if (!host_->padBoard() || state().phase != play::Phase::Running || state().colorMode) return false;
  if (input().touchActive || !host_->padBoardListening()) return false;
  return !ui::isCoveredByPopup(host_->padScreen());
}

// The stroke runs through the board's own touch handlers in touch mode and cross mode; the mode,
// the pad and its cursor are put back when it ends.
void GamePadController::beginRightStroke(const fw::Vec2& at) {
  if (isRightStrokeActive() || !strokeAllowed()) return;
  hideKeyCursor();
  releaseAll();
  saved_ = SavedStroke{state().drawMode, input().padEnabled, input().selectedCellIndex};
  state().drawMode = false;
  input().padEnabled = false;
  input().selectedCellIndex = -1;
  rightStroke_ = fw::RefPtr<fw::Touch>(new fw::Touch(kRightStrokeTouchId, at));
  rightStroke_->release();  // the handle holds the only reference
  host_->padFeedTouch(PadHost::TouchPhase::Began, rightStroke_.get());
}

void GamePadController::moveRightStroke(const fw::Vec2& at) {
  if (!isRightStrokeActive()) return;
  rightStroke_->moveTo(at);
  host_->padFeedTouch(PadHost::TouchPhase::Moved, rightStroke_.get());
}

void GamePadController::endRightStroke(const fw::Vec2& at, bool apply) {
  if (!isRightStrokeActive()) return;
  rightStroke_->moveTo(at);
  host_->padFeedTouch(apply ? PadHost::TouchPhase::Ended : PadHost::TouchPhase::Cancelled,
                      rightStroke_.get());
  finishRightStroke();
}

void GamePadController::cancelRightStroke() {
  if (isRightStrokeActive()) endRightStroke(rightStroke_->getLocation(), false);
}

void GamePadController::finishRightStroke() {
  rightStroke_ = nullptr;
  // A stroke the board still holds (the tutorial message swallowed its end) is dropped.
  host_->padCancelFingerStroke();
  state().drawMode = saved_.drawMode;
  input().padEnabled = saved_.padEnabled;
  if (!saved_.padEnabled) return;
  input().selectedCellIndex = host_->padGeometry().contains(saved_.cursor) ? saved_.cursor : 0;
  if (state().phase == play::Phase::Running) showCursor(input().selectedCellIndex);
}
