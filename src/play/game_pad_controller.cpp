// The game pad's holds and steps on the play screen: presses and releases through pad::PadRules,
// the repeat while a direction is held, and marking the cursor cell.
#include "play/game_pad_controller.h"

#include "framework/core/ref.h"
#include "play/game_scene.h"
#include "records/game_data.h"
#include "records/pxl_sound.h"
#include "ui/popup_cover.h"

namespace {
constexpr const char* kRepeatKey = "GamePadController.repeat";
// Painting with this colour tag is the undo button, which paints nothing.
constexpr int kUndoColorTag = 13;
}  // namespace

GamePadController* GamePadController::of(GameScene* scene) {
  if (!scene) return nullptr;
  if (!scene->_padInput) {
    GamePadController* controller = create(scene);
    if (!controller) return nullptr;
    scene->addChild(controller);
    scene->_padInput = controller;
  }
  return static_cast<GamePadController*>(scene->_padInput.get());
}

GamePadController* GamePadController::create(GameScene* scene) {
  return fw::createAutoreleased<GamePadController>(scene);
}

bool GamePadController::init(GameScene* scene) {
  if (!fw::Node::init() || !scene) return false;
  game_ = scene;
  addDesktopListeners();
  return true;
}

int GamePadController::side() const {
  return game_->_geometry.side();
}

int GamePadController::cursorCell() const {
  const int cell = game_->_selectedCellIndex;
  return game_->_geometry.contains(cell) ? cell : 0;
}

bool GamePadController::acceptsInput() const {
  const GameScene* g = game_;
  if (!g->_board || !g->_stage || isRightStrokeActive()) return false;
  if (!g->_touchListener || !g->_touchListener->isEnabled()) return false;
  if (g->_tutorial && g->_tutorialInfoShowing) return false;
  if (g->_phase != GameScene::Phase::Running && !g->_colorMode) return false;
  if (!g->_padEnabled && g->_touchActive) return false;
  return !ui::isCoveredByPopup(g);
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
  game_->_drawMode = button == pad::MarkButton::Fill;
  game_->setModeButtonImages();
  setPadButtonImages(button);
  syncSceneFields();
  game_->_selectedCellIndex = cursorCell();
  markCursorCell();
  if (!acceptsInput()) releaseAll();
}

void GamePadController::release(int source) {
  adoptExternalReset();
  const pad::Released released = rules_.release(source);
  if (released.direction) {
    stopRepeat();
    hideHighlights();
  }
  if (released.mark) setPadButtonImages(pad::MarkButton::None);
  syncSceneFields();
}

void GamePadController::releaseAll() {
  rules_.releaseAll();
  stopRepeat();
  hideHighlights();
  setPadButtonImages(pad::MarkButton::None);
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
  if (!game_->_geometry.contains(step.cell)) return;
  pxlSound::getInstance()->playEffect(kPadSound, 0);
  game_->_selectedCellIndex = step.cell;
  showCursor(step.cell);
  if (step.mark != pad::MarkButton::None) markCursorCell();
  // A mark may end the play or stop at a tutorial message: nothing stays held past that.
  if (!acceptsInput()) {
    releaseAll();
    if (game_->_phase == GameScene::Phase::Over) hideKeyCursor();
  }
}

// The cursor cell as a stroke of one cell, applied as a finger's stroke would be.
void GamePadController::markCursorCell() {
  GameScene* g = game_;
  g->_touchPath.assign(1, g->_selectedCellIndex);
  if (g->_colorMode) {
    if (g->_selectedColor != kUndoColorTag) g->processCellColorMark();
    GameData* data = GameData::getInstance();
    if (_s_quiltStageUser* record = data->getSelectedStageUserData()) record->colorUsed = true;
    data->saveDataFileForSelectedStage();
  } else {
    g->processCellMark();
  }
  g->_touchPath.clear();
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
  GameScene* g = game_;
  const pad::MarkButton mark = rules_.heldMark();
  g->_padButtonHeld = rules_.directionHeld();
  g->_padRepeating = rules_.repeating();
  g->_padDrawHeld = mark == pad::MarkButton::Fill;
  g->_padEraseHeld = mark == pad::MarkButton::Cross;
  g->_padTouchId = rules_.directionHeld() ? rules_.directionSource() : -1;
  g->_drawTouchId = mark == pad::MarkButton::Fill ? rules_.markSource() : -1;
  g->_eraseTouchId = mark == pad::MarkButton::Cross ? rules_.markSource() : -1;
}

// Code elsewhere that clears the scene's held flags (as the end of a play does) ends the holds.
void GamePadController::adoptExternalReset() {
  const bool directionLost = rules_.directionHeld() && !game_->_padButtonHeld;
  const bool markLost =
      rules_.heldMark() != pad::MarkButton::None && !game_->_padDrawHeld && !game_->_padEraseHeld;
  if (directionLost || markLost) releaseAll();
}
