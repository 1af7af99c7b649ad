// The game pad's holds and steps on the play screen: presses and releases through pad::PadRules,
// the repeat while a direction is held, and marking the cursor cell.
#include "play/game_pad_controller.h"

#include "framework/core/ref.h"
#include "records/pxl_sound.h"
#include "ui/popup_cover.h"

namespace {
constexpr const char* kRepeatKey = "GamePadController.repeat";
}  // namespace

GamePadController* GamePadController::create(PadHost* host) {
  return fw::createAutoreleased<GamePadController>(host);
}

bool GamePadController::init(PadHost* host) {
  if (!fw::Node::init() || !host) return false;
  host_ = host;
  addDesktopListeners();
  return true;
}

int GamePadController::side() const {
  return host_->padGeometry().side();
}

int GamePadController::cursorCell() const {
  const int cell = input().selectedCellIndex;
  return host_->padGeometry().contains(cell) ? cell : 0;
}

bool GamePadController::acceptsInput() const {
  if (!host_->padBoard() || !host_->padBoardListening() || isRightStrokeActive()) return false;
  if (state().phase != play::Phase::Running && !state().colorMode) return false;
  if (!input().padEnabled && input().touchActive) return false;
  return !ui::isCoveredByPopup(host_->padScreen());
}

void GamePadController::pressDirection(pad::Direction direction, int source) {
  adoptExternalReset();
  if (!acceptsInput()) return;
  if (!isCursorShown()) {
    showKeyCursor();
    return;
  }
  const std::vector<pad::Step> steps = rules_.pressDirection(direction, source, cursorCell(), side());
  if (steps.empty()) return;  // another direction is held
  syncSceneFields();
  showHighlight(direction);
  startRepeat();
  applyStep(steps.front());
}

void GamePadController::pressMark(pad::MarkButton button, int source) {
  adoptExternalReset();
  if (!acceptsInput()) return;
  if (!isCursorShown()) {
    showKeyCursor();
    return;
  }
  const std::vector<pad::Step> steps = rules_.pressMark(button, source, cursorCell());
  if (steps.empty()) return;  // the other mark button is held
  state().drawMode = button == pad::MarkButton::Fill;
  host_->padModeChanged();
  setPadButtonImages(button);
  syncSceneFields();
  input().selectedCellIndex = cursorCell();
  markCursorCell();
  showHoldLength(1);
  if (!acceptsInput()) releaseAll();
}

void GamePadController::release(int source) {
  adoptExternalReset();
  const pad::Released released = rules_.release(source);
  if (released.direction) {
    stopRepeat();
    hideHighlights();
  }
  if (released.mark) {
    setPadButtonImages(pad::MarkButton::None);
    showHoldLength(0);
  }
  syncSceneFields();
}

void GamePadController::releaseAll() {
  rules_.releaseAll();
  stopRepeat();
  hideHighlights();
  setPadButtonImages(pad::MarkButton::None);
  showHoldLength(0);
  syncSceneFields();
}

void GamePadController::stepOnce(pad::Direction direction, bool repeating) {
  if (!acceptsInput() || !isCursorShown()) return;
  const int from = cursorCell();
  const int to = pad::stepCursor(from, side(), direction, repeating);
  if (repeating && to == from) return;  // at the edge: nothing moves, nothing is marked again
  applyStep(pad::Step{to, rules_.heldMark()});
}

void GamePadController::applyStep(const pad::Step& step) {
  if (!host_->padGeometry().contains(step.cell)) return;
  pxlSound::getInstance()->playEffect(kPadSound, 0);
  input().selectedCellIndex = step.cell;
  showCursor(step.cell);
  if (step.mark != pad::MarkButton::None) {
    markCursorCell();
    showHoldLength(holdCells_ + 1);
  }
  // A mark may end the play or stop at a tutorial message: nothing stays held past that.
  if (!acceptsInput()) {
    releaseAll();
    if (state().phase == play::Phase::Over) hideKeyCursor();
  }
}

// The cursor cell as a stroke of one cell, applied as a finger's stroke would be.
void GamePadController::markCursorCell() {
  input().touchPath.assign(1, input().selectedCellIndex);
  host_->padApplyPath();
  input().touchPath.clear();
}

void GamePadController::showHoldLength(int cells) {
  if (cells == holdCells_ && cells == 0) return;
  holdCells_ = cells;
  host_->padShowStrokeLength(cells);
}

void GamePadController::startRepeat() {
  schedule([this](float dt) { repeatTick(dt); }, 0, kRepeatKey);
}

void GamePadController::stopRepeat() {
  if (isScheduled(kRepeatKey)) unschedule(kRepeatKey);
}

void GamePadController::repeatTick(float dt) {
  adoptExternalReset();
  if (!rules_.directionHeld()) {
    stopRepeat();
    return;
  }
  // A popup, a running item or the end of the play came while the direction was held: its
  // release may never reach the board, so the hold ends here.
  if (!acceptsInput()) {
    releaseAll();
    return;
  }
  for (const pad::Step& step : rules_.advance(dt, cursorCell(), side())) {
    applyStep(step);
    if (!rules_.directionHeld()) break;
  }
}

// The scene's own fields follow the rules, so the rest of the screen reads the pad as it always
// did (the end of the play, the tutorial).
void GamePadController::syncSceneFields() {
  const pad::MarkButton mark = rules_.heldMark();
  input().padButtonHeld = rules_.directionHeld();
  input().padRepeating = rules_.repeating();
  input().padDrawHeld = mark == pad::MarkButton::Fill;
  input().padEraseHeld = mark == pad::MarkButton::Cross;
  input().padTouchId = rules_.directionHeld() ? rules_.directionSource() : -1;
  input().drawTouchId = mark == pad::MarkButton::Fill ? rules_.markSource() : -1;
  input().eraseTouchId = mark == pad::MarkButton::Cross ? rules_.markSource() : -1;
}

// Code elsewhere that clears the scene's held flags (as the end of a play does) ends the holds.
void GamePadController::adoptExternalReset() {
  const bool directionLost = rules_.directionHeld() && !input().padButtonHeld;
  const bool markLost =
      rules_.heldMark() != pad::MarkButton::None && !input().padDrawHeld && !input().padEraseHeld;
  if (directionLost || markLost) releaseAll();
}
