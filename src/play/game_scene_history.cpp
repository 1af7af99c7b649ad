// Undo and redo on the play screen: the two buttons below the mode buttons (below the pad in pad
// mode), stepping back and forth through the play's strokes. Wrong fills stay, and so do their
// penalties. The history is stored with the play record, in the same flush.
#include <cstdint>

#include "framework/store/settings_store.h"
#include "play/game_scene.h"
#include "records/game_data.h"
#include "screens/screen_widgets.h"
#include "ui/popup_cover.h"

namespace {
constexpr const char* kUndoImage = "btn_undo.png";
constexpr const char* kRedoImage = "btn_redo.png";
// The history of the current play, beside the current play's own keys.
constexpr const char* kHistoryKey = "_cwmhs";
// Offsets from the frame's centre x and absolute y: under the mode buttons, or under the pad.
constexpr float kTouchUndoX = -250, kTouchRedoX = -80, kTouchY = 150;
constexpr float kPadUndoX = -253, kPadRedoX = -123, kPadY = 58;
// A button with nothing to step through is shown faded.
constexpr std::uint8_t kIdleOpacity = 90;

void setAvailable(QzMenuItemSpriteZoom* item, bool available) {
  if (!item) return;
  item->setEnabled(available);
  item->setOpacity(available ? 255 : kIdleOpacity);
}
}  // namespace

void GameScene::addHistoryButtons() {
  _historyUndoItem = screens::makePictureButton(kUndoImage, this, &GameScene::menuCallbackUndo);
  _historyRedoItem = screens::makePictureButton(kRedoImage, this, &GameScene::menuCallbackRedo);
  if (fw::Menu* menu = getMenu()) {
    menu->addChild(_historyUndoItem.get());
    menu->addChild(_historyRedoItem.get());
  }
  placeHistoryButtons(false);
  refreshHistoryButtons();
}

void GameScene::placeHistoryButtons(bool pad) {
  const float cx = getCenterPosition().x;
  if (_historyUndoItem)
    _historyUndoItem->setPosition(fw::Vec2(cx + (pad ? kPadUndoX : kTouchUndoX), pad ? kPadY : kTouchY));
  if (_historyRedoItem)
    _historyRedoItem->setPosition(fw::Vec2(cx + (pad ? kPadRedoX : kTouchRedoX), pad ? kPadY : kTouchY));
}

void GameScene::refreshHistoryButtons() {
  // The tutorial's play has no history; after the end of the play there is nothing to step.
  const bool shown = !_tutorial && _state.phase != Phase::Over && !_state.colorMode;
  for (QzMenuItemSpriteZoom* item : {_historyUndoItem.get(), _historyRedoItem.get()}) {
    if (item) item->setVisible(shown);
  }
  const bool running = shown && _state.phase == Phase::Running;
  setAvailable(_historyUndoItem.get(), running && _history.canUndo());
  setAvailable(_historyRedoItem.get(), running && _history.canRedo());
}

void GameScene::menuCallbackUndo(fw::Ref*) {
  if (stepHistory(false)) playButtonEffect();
}

void GameScene::menuCallbackRedo(fw::Ref*) {
  if (stepHistory(true)) playButtonEffect();
}

bool GameScene::historyStepAllowed() const {
  if (_tutorial || !_board || !_stage || _state.phase != Phase::Running || _state.colorMode) return false;
  if (_input.touchActive || _randomRun.isRunning() || _hintRunning) return false;
  return !ui::isCoveredByPopup(this);
}

bool GameScene::stepHistory(bool redo) {
  if (!historyStepAllowed() || (redo ? !_history.canRedo() : !_history.canUndo())) return false;
  GameData* data = GameData::getInstance();
  _s_quiltPlayDataUser* play = data->getCurrentPlayUserData();
  const int cells = _geometry.cellCount();
  const std::vector<play::CellChange> changes =
      redo ? _history.redo(play->cellStatus, cells) : _history.undo(play->cellStatus, cells);
  bool fillsChanged = false;
  for (const play::CellChange& change : changes) {
    showCellStatus(change.cell, change.after);
    if (change.before == CELL_STATUS_FILLED) --_state.filledCount;
    if (change.after == CELL_STATUS_FILLED) ++_state.filledCount;
    fillsChanged = fillsChanged || change.before == CELL_STATUS_FILLED || change.after == CELL_STATUS_FILLED;
  }
  if (fillsChanged) redrawThumbnail();
  play->inProgress = true;
  savePlayRecord();
  refreshHistoryButtons();
  // A redo may fill the last picture cell when an item filled the others meanwhile.
  if (_state.filledCount >= _stage->getTotalEnabledCellCount()) calcGameResult(true);
  return true;
}

void GameScene::showCellStatus(int cell, int status) {
  GameData::getInstance()->getCurrentPlayUserData()->cellStatus[cell] = status;
  if (status == CELL_STATUS_EMPTY) {
    fw::RefPtr<fw::Node>& placed = _markNodes[cell];
    if (placed && placed->getParent() == _board.get()) placed->removeFromParentAndCleanup(true);
    placed = nullptr;
    checkComplete(cell);
    return;
  }
  addMark(cell, static_cast<_e_cellStatus>(status), kMarkTagBase + cell, false);
}

void GameScene::redrawThumbnail() {
  if (!_thumbnail) return;
  _thumbnail->clear();
  drawThumbnailFrame();
  const int* status = GameData::getInstance()->getCurrentPlayUserData()->cellStatus;
  for (int i = 0; i < _geometry.cellCount(); ++i) {
    if (status[i] == CELL_STATUS_FILLED) drawThumbnailCell(i);
  }
}

void GameScene::recordStrokeStep() {
  if (!_tutorial) _history.record(std::move(_strokeStep));
  _strokeStep.clear();
  refreshHistoryButtons();
}

void GameScene::loadHistory() {
  const _s_quiltPlayDataUser* play = GameData::getInstance()->getCurrentPlayUserData();
  const int cells = _geometry.cellCount();
  const std::string owner =
      play::historyOwner(play->selectType, play->worldIndex, play->stageIndex, play->cellStatus, cells);
  // Damaged or another play's: the play simply starts without a history.
  _history.decode(fw::SettingsStore::getInstance()->getString(kHistoryKey, ""), owner, cells);
}

void GameScene::saveHistory() {
  const _s_quiltPlayDataUser* play = GameData::getInstance()->getCurrentPlayUserData();
  const int cells = _geometry.cellCount();
  const std::string owner =
      play::historyOwner(play->selectType, play->worldIndex, play->stageIndex, play->cellStatus, cells);
  fw::SettingsStore* store = fw::SettingsStore::getInstance();
  store->setString(kHistoryKey, _history.encode(owner));
  store->flush();
}

void GameScene::padStepHistory(bool redo) {
  if (stepHistory(redo)) playButtonEffect();
}
