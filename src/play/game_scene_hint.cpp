// The hint item in the play: the line logic can advance now is shown with the cells it proves,
// and after a moment those cells are filled or crossed. The board waits meanwhile, as it does for
// a random item: no strokes, no back key, no other item, the clock stopped.
#include <memory>
#include <vector>

#include "catalogue/quilt_stage.h"
#include "framework/core/actions.h"
#include "framework/store/settings_store.h"
#include "play/game_scene.h"
#include "play/logic/clue_layout.h"
#include "records/game_data.h"
#include "records/pxl_sound.h"

namespace {
constexpr const char* kHintSound = "sounds/FX/Item_Random.mp3";
constexpr const char* kPenSound = "sounds/FX/Draw_Touch_pen.mp3";
constexpr const char* kCrossSound = "sounds/FX/Draw_X.mp3";
constexpr const char* kHintKey = "GameScene.hint";
constexpr float kHintSeconds = 1.2f;
constexpr float kPulseSeconds = 0.3f;
const fw::Color4B kLineColor(255, 214, 23, 70);
const fw::Color4B kCellColor(255, 177, 0, 150);
constexpr int kHintZOrder = 1300;

void playEffect(const char* file) {
  pxlSound::getInstance()->playEffect(file, 0);
}

fw::LayerColor* hintLayer(const fw::Color4B& color, float width, float height) {
  fw::LayerColor* layer = fw::LayerColor::create(color, width, height);
  if (!layer) return nullptr;
  layer->setIgnoreAnchorPointForPosition(false);
  layer->setAnchorPoint(fw::Vec2(0, 1));
  return layer;
}

std::vector<int> runsOf(const play::LineClues& clues) {
  return std::vector<int>(clues.runs.begin(), clues.runs.begin() + clues.count);
}
}  // namespace

play::Hint GameScene::findPlayHint() const {
  const int n = _geometry.side();
  if (!_stage || n <= 0) return {};
  std::vector<std::vector<int>> rows, columns;
  std::unique_ptr<bool[]> picture(new bool[static_cast<size_t>(n) * n]);
  for (int line = 0; line < n; ++line) {
    play::LineClues rowRuns, columnRuns;
    if (!play::rowClues(*_stage, line, &rowRuns) || !play::columnClues(*_stage, line, &columnRuns)) return {};
    rows.push_back(runsOf(rowRuns));
    columns.push_back(runsOf(columnRuns));
    for (int k = 0; k < n; ++k) picture[static_cast<size_t>(line) * n + k] = _stage->getCellEnabled(line, k);
  }
  const int* status = GameData::getInstance()->getCurrentPlayUserData()->cellStatus;
  return play::findHint({n, status, picture.get(), &rows, &columns});
}

void GameScene::startHint(const play::Hint& hint) {
  playEffect(kHintSound);
  holdPlayForItem();
  _hint = hint;
  _hintRunning = true;
  showHintMarks();
  scheduleOnce([this](float) { applyHint(); }, kHintSeconds, kHintKey);
}

void GameScene::showHintMarks() {
  const float c = _geometry.cellSize(), t = _geometry.lineThickness();
  const int first = _hint.row ? _hint.line * _geometry.side() : _hint.line;
  const int last =
      _hint.row ? first + _geometry.side() - 1 : first + (_geometry.side() - 1) * _geometry.side();
  const play::BoardPoint a = _geometry.markOrigin(first), b = _geometry.markOrigin(last);
  // The line as one band over its cells, and each proven cell on it, pulsing.
  const float width = b.x - a.x + c + t, height = a.y - b.y + c + t;
  if (fw::LayerColor* band = hintLayer(kLineColor, width, height)) {
    band->setPosition(fw::Vec2(a.x, a.y));
    _board->addChild(band, kHintZOrder);
    _hintNodes.push_back(band);
  }
  std::vector<int> proven = _hint.fills;
  proven.insert(proven.end(), _hint.crosses.begin(), _hint.crosses.end());
  for (int cell : proven) {
    const play::BoardPoint origin = _geometry.markOrigin(cell);
    fw::LayerColor* box = hintLayer(kCellColor, c + t, c + t);
    if (!box) continue;
    box->setPosition(fw::Vec2(origin.x, origin.y));
    box->runAction(fw::RepeatForever::create(
        fw::Sequence::create(fw::FadeTo::create(kPulseSeconds, 60), fw::FadeTo::create(kPulseSeconds, 150))));
    _board->addChild(box, kHintZOrder + 1);
    _hintNodes.push_back(box);
  }
}

void GameScene::clearHintMarks() {
  for (fw::RefPtr<fw::Node>& node : _hintNodes) {
    if (node && node->getParent()) node->removeFromParentAndCleanup(true);
  }
  _hintNodes.clear();
}

void GameScene::applyHint() {
  if (!_hintRunning) return;
  _hintRunning = false;
  clearHintMarks();
  if (_state.phase != Phase::Running) return;
  {
    // Every mark of the hint in one flush.
    fw::FlushBatch batch;
    for (int cell : _hint.crosses) addMark(cell, CELL_STATUS_CROSSED, kMarkTagBase + cell, true);
    // addMark replaces a cross on a picture cell with the fill.
    for (int cell : _hint.fills) addMark(cell, CELL_STATUS_FILLED, kMarkTagBase + cell, true);
  }
  if (!_hint.crosses.empty()) playEffect(kCrossSound);
  if (!_hint.fills.empty()) playEffect(kPenSound);
  _state.filledCount += static_cast<int>(_hint.fills.size());
  if (_state.filledCount >= _stage->getTotalEnabledCellCount()) {
    calcGameResult(true);
    return;
  }
  setListenersEnabled(true);
  setMenuEnabled(true);
  startTimer();
  setItemMenuEnabled(true);
}
