// Marking by touch: the fill and cross mode buttons, the stroke a finger draws, its feedback,
// and applying it to the board when the finger lifts.
#include "catalogue/quilt_stage.h"
#include "play/game_scene.h"
#include "play/logic/cell_marking.h"
#include "play/logic/stroke_path.h"
#include "records/game_data.h"
#include "records/pxl_sound.h"
#include "screens/screen_widgets.h"

namespace {
constexpr const char* kFillOn = "btn_C_b.png";
constexpr const char* kFillOff = "btn_C_a.png";
constexpr const char* kCrossOn = "btn_X_b.png";
constexpr const char* kCrossOff = "btn_X_a.png";
constexpr const char* kPenSound = "sounds/FX/Draw_Touch_pen.mp3";
constexpr const char* kCrossSound = "sounds/FX/Draw_X.mp3";
constexpr const char* kMissSound = "sounds/FX/Draw_Miss.mp3";
constexpr float kModeButtonY = 273;
constexpr float kFillButtonOffset = -250;
constexpr float kCrossButtonOffset = -80;
constexpr float kPadButtonY = 226;
constexpr float kPadFillOffset = 102;
constexpr float kPadCrossOffset = 272;
// Painting with this colour tag is the undo button, which paints nothing.
constexpr int kUndoColorTag = 13;

void playEffect(const char* file) {
  pxlSound::getInstance()->playEffect(file, 0);
}

fw::Sprite* makePadButton(const char* file) {
  fw::Sprite* sprite = fw::Sprite::create(file);
  return sprite ? sprite : fw::Sprite::create();
}
}  // namespace

bool GameScene::initUI(fw::Ref* target) {
  if (!CommonUIScene::initUI(target)) return false;
  const float cx = getCenterPosition().x;
  _drawModeItem = screens::makePictureButton(kFillOn, this, &GameScene::menuCallbackDrawMode);
  _drawModeItem->setPosition(fw::Vec2(cx + kFillButtonOffset, kModeButtonY));
  _eraseModeItem = screens::makePictureButton(kCrossOff, this, &GameScene::menuCallbackEraseMode);
  _eraseModeItem->setPosition(fw::Vec2(cx + kCrossButtonOffset, kModeButtonY));
  if (fw::Menu* menu = getMenu()) {
    menu->addChild(_drawModeItem.get());
    menu->addChild(_eraseModeItem.get());
  }
  addHistoryButtons();
  _padNodes.padDrawButton = makePadButton(kFillOff);
  _padNodes.padDrawButton->setPosition(fw::Vec2(cx + kPadFillOffset, kPadButtonY));
  _padNodes.padEraseButton = makePadButton(kCrossOff);
  _padNodes.padEraseButton->setPosition(fw::Vec2(cx + kPadCrossOffset, kPadButtonY));
  for (fw::Sprite* button : {_padNodes.padDrawButton.get(), _padNodes.padEraseButton.get()}) {
    button->setVisible(false);
    addChild(button, kPadButtonZOrder);
  }
  return true;
}

void GameScene::menuCallbackDrawMode(fw::Ref*) {
  playButtonEffect();
  if (_state.drawMode) return;
  _state.drawMode = true;
  setModeButtonImages();
}

void GameScene::menuCallbackEraseMode(fw::Ref*) {
  playButtonEffect();
  if (!_state.drawMode) return;
  _state.drawMode = false;
  setModeButtonImages();
}

void GameScene::setModeButtonImages() {
  if (_drawModeItem)
    _drawModeItem->setNormalImage(screens::makePicture(_state.drawMode ? kFillOn : kFillOff));
  if (_eraseModeItem)
    _eraseModeItem->setNormalImage(screens::makePicture(_state.drawMode ? kCrossOff : kCrossOn));
}

namespace {
// The touch of `id` among `touches`, or null.
fw::Touch* findTouch(const std::vector<fw::Touch*>& touches, int id) {
  for (fw::Touch* touch : touches) {
    if (touch && touch->getId() == id) return touch;
  }
  return nullptr;
}
}  // namespace

void GameScene::onTouchesBegan(const std::vector<fw::Touch*>& touches, fw::Event*) {
  if (touches.empty()) return;
  if (_tutorial && _tutorialInfoShowing) {
    processTutorial();
    return;
  }
  if (_input.padEnabled) {
    padTouchesBegan(touches);
    return;
  }
  if ((_state.phase != Phase::Running && !_state.colorMode) || _input.touchActive || !_board) return;
  _input.touchActive = true;
  _input.strokeTouchId = touches.front()->getId();
  beginStroke(_board->convertToNodeSpace(touches.front()->getLocation()));
  if (_input.touchActive) showFingerStrokeCounter(touches.front()->getLocation());
}

void GameScene::onTouchesMoved(const std::vector<fw::Touch*>& touches, fw::Event*) {
  if (touches.empty() || (_tutorial && _tutorialInfoShowing) || _input.padEnabled || !_input.touchActive)
    return;
  // Only the finger that began the stroke draws it.
  fw::Touch* touch = findTouch(touches, _input.strokeTouchId);
  if (!touch) return;
  moveStroke(_board->convertToNodeSpace(touch->getLocation()));
  if (_input.touchActive) showFingerStrokeCounter(touch->getLocation());
}

void GameScene::onTouchesEnded(const std::vector<fw::Touch*>& touches, fw::Event*) {
  if (touches.empty() || (_tutorial && _tutorialInfoShowing)) return;
  if (_input.padEnabled) {
    padTouchesEnded(touches);
    return;
  }
  if (_input.touchActive && findTouch(touches, _input.strokeTouchId)) endStroke(true);
}

void GameScene::onTouchesCancelled(const std::vector<fw::Touch*>& touches, fw::Event*) {
  if (touches.empty() || (_tutorial && _tutorialInfoShowing)) return;
  if (_input.padEnabled) {
    padTouchesEnded(touches);
    return;
  }
  if (_input.touchActive && findTouch(touches, _input.strokeTouchId)) endStroke(false);
}

void GameScene::beginStroke(const fw::Vec2& boardPoint) {
  const int hit = _geometry.hitCell(boardPoint.x, boardPoint.y);
  // Off the grid the stroke stays active without cells, so the finger may still slide onto it.
  if (hit < 0 || hit == _input.selectedCellIndex) return;
  _input.touchPath.push_back(hit);
  _input.selectedCellIndex = hit;
  showTouchMark(hit);
}

void GameScene::moveStroke(const fw::Vec2& boardPoint) {
  const int hit = _geometry.hitCell(boardPoint.x, boardPoint.y);
  if (play::advanceStroke({&_input.touchPath, &_input.dragAxis, &_input.selectedCellIndex}, hit,
                          _geometry.side())) {
    showTouchMark(_input.selectedCellIndex);
  }
  // Before the first cell the stroke is measured from where it stands (-1: off the grid).
  const int start = _input.touchPath.empty() ? _input.selectedCellIndex : _input.touchPath.front();
  if (_geometry.isOffStrokeLine(boardPoint.x, boardPoint.y, start, _input.dragAxis)) endStroke(false);
}

void GameScene::endStroke(bool apply) {
  if (apply) applyStrokePath();
  _input.selectedCellIndex = -1;
  _input.touchPath.clear();
  _input.dragAxis = -1;
  hideStrokeFeedback();
  _input.touchActive = false;
}

void GameScene::applyStrokePath() {
  if (!_state.colorMode) {
    processCellMark();
    return;
  }
  if (_selectedColor != kUndoColorTag) processCellColorMark();
  GameData* data = GameData::getInstance();
  if (_s_quiltStageUser* record = data->getSelectedStageUserData()) record->colorUsed = true;
  data->saveDataFileForSelectedStage();
}

void GameScene::hideStrokeFeedback() {
  hideStrokeCounter();
  for (fw::LayerColor* layer : {_rowHighlight.get(), _columnHighlight.get(), _selectionBox.get()}) {
    if (layer) layer->setVisible(false);
  }
}

void GameScene::showTouchMark(int index, int, int, bool) {
  if (!_board || !_geometry.contains(index)) return;
  padShowCellLines(index);
  if (_input.touchPath.empty()) return;
  const play::BoardRect box = _geometry.selectionBox(
      _input.touchPath.front(), index, static_cast<int>(_input.touchPath.size()), _input.dragAxis);
  _selectionBox->setAnchorPoint(fw::Vec2(0, 1));
  _selectionBox->changeWidthAndHeight(box.right - box.left, box.top - box.bottom);
  _selectionBox->setPosition(fw::Vec2(box.left, box.top));
  _selectionBox->setVisible(true);
}

void GameScene::processCellMark() {
  if (_input.touchPath.empty() || !_stage || _state.phase != Phase::Running) return;
  _applyingStroke = true;
  _strokeStep.clear();
  applyStrokeCells();
  recordStrokeStep();
  flushStrokeSave();
}

void GameScene::applyStrokeCells() {
  GameData* data = GameData::getInstance();
  play::StrokeMarker marker({_geometry.side(), data->getCurrentPlayUserData()->cellStatus, _stage},
                            _state.drawMode, _state.filledCount, data->getWrongCount());
  // A copy: ending the play below may lead to code that empties the stroke.
  const std::vector<int> path = _input.touchPath;
  for (int cell : path) {
    const int filledBefore = _state.filledCount;
    const play::CellStep step = marker.mark(cell);
    if (step.playCross) playEffect(kCrossSound);
    if (step.playPen) playEffect(kPenSound);
    if (step.playMiss) playEffect(kMissSound);
    switch (step.action) {
      case play::CellAction::RemoveCross:
        _strokeStep.push_back({cell, CELL_STATUS_CROSSED, CELL_STATUS_EMPTY});
        removeCross(cell);
        break;
      case play::CellAction::AddCross:
        _strokeStep.push_back({cell, CELL_STATUS_EMPTY, CELL_STATUS_CROSSED});
        addMark(cell, CELL_STATUS_CROSSED, kMarkTagBase + cell, true);
        break;
      case play::CellAction::AddWrong:
        addMark(cell, CELL_STATUS_WRONG, kMarkTagBase + cell, true);
        applyPenalty(step.penaltyMinutes);
        break;
      case play::CellAction::AddFill:
        _strokeStep.push_back({cell, CELL_STATUS_EMPTY, CELL_STATUS_FILLED});
        addMark(cell, CELL_STATUS_FILLED, kMarkTagBase + cell, true);
        _state.filledCount = marker.filledCount();
        if (step.solved) {
          calcGameResult(true);
          return;
        }
        if (checkTutorialCheckpoint(filledBefore)) return;
        break;
      case play::CellAction::None:
        break;
    }
    if (step.endsStroke || _state.phase != Phase::Running) return;
  }
}

void GameScene::removeCross(int index) {
  fw::RefPtr<fw::Node>& placed = _markNodes[index];
  if (placed && placed->getParent() == _board.get()) {
    placed->removeFromParentAndCleanup(true);
  } else if (_board) {
    _board->removeChildByTag(kMarkTagBase + index, true);
  }
  placed = nullptr;
  GameData* data = GameData::getInstance();
  data->getCurrentPlayUserData()->cellStatus[index] = CELL_STATUS_EMPTY;
  savePlayRecord();
  checkComplete(index);
}
