// Colour painting after a clear: the colour question, the paint box, strokes that paint the
// picture's cells into the stage record, undo, and "Finish!" with the colour bonus.
#include <memory>
#include <vector>

#include "play/color_draw_box.h"
#include "play/color_question.h"
#include "play/game_scene.h"
#include "play/item_paint/paint_strokes.h"
#include "records/game_data.h"
#include "records/game_item_data.h"
#include "records/pxl_sound.h"
#include "records/user_data.h"

namespace {
constexpr const char* kPenSound = "sounds/FX/Draw_Touch_pen.mp3";

int selectedTag(fw::Ref* sender) {
  auto* popup = dynamic_cast<PopupBox*>(sender);
  return popup ? popup->getSelectedItemTag() : -1;
}
}  // namespace

void GameScene::onStageCleared() {
  if (!UserData::getInstance()->findColorItem()) {
    showResult();
    return;
  }
  showUICover(true);
  QuestionPopupBox* question = play::makeColorQuestion();
  if (!question) {
    showUICover(false);
    showResult();
    return;
  }
  question->setMenuTarget(this, &GameScene::popupCallbackQuestionColor);
  question->show(this);
}

void GameScene::popupCallbackQuestionColor(fw::Ref* sender) {
  playButtonEffect();
  showUICover(false);
  const int answer = selectedTag(sender);
  if (answer == PopupBox::kNoTag) {
    showResult();  // the colour set stays in its slot
    return;
  }
  if (answer != PopupBox::kYesTag) return;
  if (auto* popup = dynamic_cast<PopupBox*>(sender)) popup->hide();
  startPainting();
}

void GameScene::startPainting() {
  UserData* user = UserData::getInstance();
  const int slot = user->findColorItemSlotIndex();
  const _s_gameItemData* item = user->findColorItem();
  // The colour set leaves the inventory (stored and flushed) before the first stroke can land.
  if (!item || !user->removeOwnItem(slot)) {
    showResult();
    return;
  }
  _paintColorSet = item->amount;
  setListenersEnabled(false);
  addColorDrawBox();
  loadCellColorMark();
  _state.colorMode = true;
  updateUI(false);
  setItemMenuEnabled(false);
  // The paint box stands where the slots and the mode buttons were; what its panel would leave
  // peeking out below it is put away with them.
  if (fw::Node* items = getChildByTag(kItemMenuTag)) items->setVisible(false);
  if (_drawModeItem) _drawModeItem->setVisible(false);
  if (_eraseModeItem) _eraseModeItem->setVisible(false);
  if (slot >= 0 && slot < kItemSlotCount && _itemSlots[slot])
    _itemSlots[slot]->removeChildByTag(kItemIconTag, true);
}

void GameScene::addColorDrawBox() {
  ColorDrawBox* box = ColorDrawBox::create(_paintColorSet, this, &GameScene::menuCallbackSelectColor,
                                           &GameScene::menuCallbackFinishColor);
  if (!box) return;
  box->placeAt(getCenterPosition().x);
  addChild(box, ColorDrawBox::kZOrder);
  _colorDrawBox = box;
  _undoItem = box->getButton(play::kUndoTag);
  _colorSelectMarker = box->getMarker();
}

void GameScene::loadCellColorMark() {
  const int n = _geometry.side();
  const _s_quiltStageUser* record = GameData::getInstance()->getSelectedStageUserData();
  std::vector<bool> paintable = play::paintableCells(n, _resultPlayData.cellStatus);
  for (int i = 0; i < _geometry.cellCount(); ++i) {
    fw::Node* mark = _board ? _board->getChildByTag(kMarkTagBase + i) : nullptr;
    if (!mark) {
      paintable[i] = false;
      continue;
    }
    if (!paintable[i]) {
      mark->removeFromParentAndCleanup(true);  // crosses and wrong marks leave only the picture
    } else if (record) {
      mark->setColor(play::storedCellColor(*record, n, i));
    }
  }
  _paintStrokes = std::make_unique<play::PaintStrokes>(n, std::move(paintable));
}

void GameScene::menuCallbackSelectColor(fw::Ref* sender) {
  playButtonEffect();
  auto* button = dynamic_cast<fw::Node*>(sender);
  if (!button || !_state.colorMode || _paintFinished) return;
  const int tag = button->getTag();
  if (tag >= 0 && tag <= play::kEraserTag) {
    _selectedColor = tag;
    if (_colorDrawBox) _colorDrawBox->showSelection(tag);
  } else if (tag == play::kUndoTag) {
    undoPaintStroke();
  }
  // The board takes strokes once a first button was chosen.
  _touchListener->setEnabled(true);
}

void GameScene::undoPaintStroke() {
  GameData* data = GameData::getInstance();
  _s_quiltStageUser* record = data->getSelectedStageUserData();
  if (!record || !_paintStrokes) return;
  const auto changes = _paintStrokes->undo(*record);
  for (const auto& change : changes) showCellColor(change.cell, change.color);
  // Stored at once, so a picture undone and then left is not found painted at the next start.
  if (!changes.empty()) data->saveDataFileForSelectedStage();
  if (_colorDrawBox) _colorDrawBox->setUndoEnabled(_paintStrokes->canUndo());
}

void GameScene::processCellColorMark() {
  _s_quiltStageUser* record = GameData::getInstance()->getSelectedStageUserData();
  if (!record || !_paintStrokes || _paintFinished) return;
  // The colours go into the record in memory; the stroke's end sets the painted flag and saves
  // the record once, so a stroke's colours and the flag are stored together.
  const auto changes = _paintStrokes->paintStroke(*record, _input.touchPath, _selectedColor);
  if (changes.empty()) return;
  pxlSound::getInstance()->playEffect(kPenSound, 0);
  for (const auto& change : changes) showCellColor(change.cell, change.color);
  if (_colorDrawBox) _colorDrawBox->setUndoEnabled(true);
}

void GameScene::setColorMark(fw::Node* node, int index, int colorTag) {
  // One cell painted as a stroke of its own (the paint strokes keep the undo steps).
  if (!node) return;
  const std::vector<int> saved = _input.touchPath;
  _input.touchPath = {index};
  const int savedColor = _selectedColor;
  _selectedColor = colorTag;
  processCellColorMark();
  _selectedColor = savedColor;
  _input.touchPath = saved;
}

void GameScene::showCellColor(int cell, const fw::Color3B& color) {
  if (fw::Node* mark = _board ? _board->getChildByTag(kMarkTagBase + cell) : nullptr) mark->setColor(color);
}

void GameScene::menuCallbackFinishColor(fw::Ref*) {
  // Once only: the paint box stays under the result popup and must not add the bonus again.
  if (_paintFinished) return;
  _paintFinished = true;
  playButtonEffect();
  if (_colorDrawBox) _colorDrawBox->setMenuEnabled(false);
  _touchListener->setEnabled(false);
  // The bonus is stored by calcColorScore. A best time or rank set by the clear stays "new".
  const bool bonusBest = GameData::getInstance()->calcColorScore();
  _state.newBest = _state.newBest || bonusBest;
  showResult();
}
