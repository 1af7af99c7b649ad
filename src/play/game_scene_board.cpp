// The board: its picture, grid lines, highlights, miniature, clue labels, the marks and the
// restore of a play in progress.
#include <cmath>
#include <string>

#include "catalogue/manager/tool_manager.h"
#include "catalogue/quilt_stage.h"
#include "framework/render/texture_cache.h"
#include "framework/runtime/director.h"
#include "framework/store/settings_store.h"
#include "play/clue_label.h"
#include "play/game_scene.h"
#include "play/logic/cell_status.h"
#include "play/logic/play_clock.h"
#include "play/logic/play_restore.h"
#include "records/game_data.h"

namespace {
constexpr float kBoardBottom = 437;
constexpr float kBoardOffsetX = -4;
constexpr float kBoardWidth = 720;
constexpr float kBoardHeight = 843;
constexpr float kRowHighlightX = 360;
constexpr float kColumnHighlightY = 421.5f;
constexpr fw::Color4B kHighlightColor{236, 116, 61, 51};
constexpr fw::Color4B kSelectionColor{0, 0, 0, 96};
constexpr fw::Color3B kFillColor{31, 31, 31};
constexpr fw::Color3B kRedLineColor{192, 23, 0};
constexpr const char* kCrossImage = "ingame_X.png";
constexpr const char* kWrongImage = "ingame_red_X.png";
// The cross pictures are drawn for a cell of this many points.
constexpr float kCrossImageCell = 105;

fw::Color4F opaque(const fw::Color3B& c) {
  return fw::Color4F(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f);
}

fw::Color3B lineColor(int side) {
  return side == 5 ? fw::Color3B(0, 97, 218) : fw::Color3B(58, 87, 123);
}

fw::LayerColor* makeAnchoredLayer(const fw::Color4B& color, float width, float height) {
  fw::LayerColor* layer = fw::LayerColor::create(color, width, height);
  layer->setIgnoreAnchorPointForPosition(false);
  return layer;
}
}  // namespace

void GameScene::makeGameBase() {
  const int n = _geometry.side();
  const float c = _geometry.cellSize();
  const float t = _geometry.lineThickness();
  const std::string file = "Puzzle/" + std::to_string(n) + "_size.png";
  _board = fw::Sprite::create(file);
  // Without its picture the board still gets its size, so marks, clues and touches line up.
  if (!_board) {
    _board = fw::Sprite::create();
    _board->setContentSize(fw::Size(kBoardWidth, kBoardHeight));
  }
  _board->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  const float height = _board->getContentSize().height;
  _board->setPosition(fw::Vec2(getCenterPosition().x + kBoardOffsetX, height / 2 + kBoardBottom));
  addChild(_board.get());

  _rowHighlight = makeAnchoredLayer(kHighlightColor, kBoardWidth, c + t);
  _rowHighlight->setPosition(fw::Vec2(kRowHighlightX, 0));
  _columnHighlight = makeAnchoredLayer(kHighlightColor, c + t, kBoardHeight);
  _columnHighlight->setPosition(fw::Vec2(0, kColumnHighlightY));
  for (fw::LayerColor* highlight : {_rowHighlight.get(), _columnHighlight.get()}) {
    highlight->setVisible(false);
    _board->addChild(highlight, kHighlightZOrder);
  }

  _thumbnail = fw::DrawNode::create();
  _thumbnail->setPosition(fw::Vec2(play::kThumbnailX, play::kThumbnailY));
  drawThumbnailFrame();
  _board->addChild(_thumbnail.get());

  _selectionBox = makeAnchoredLayer(kSelectionColor, c + t, c + t);
  _selectionBox->setVisible(false);
  _board->addChild(_selectionBox.get());

  addRowClues();
  addColumnClues();
  addGridLines();
}

void GameScene::addGridLines() {
  const int n = _geometry.side();
  fw::DrawNode* grid = fw::DrawNode::create();
  grid->setPosition(fw::Vec2(play::kGridLeft, _geometry.lineThickness()));
  const fw::Color4F line = opaque(lineColor(n));
  const fw::Color4F red = opaque(kRedLineColor);
  for (const play::GridBar& bar : _geometry.gridBars()) {
    grid->drawSolidRect(fw::Vec2(bar.rect.left, bar.rect.bottom), fw::Vec2(bar.rect.right, bar.rect.top),
                        bar.color == play::GridBarColor::Red ? red : line);
  }
  _board->addChild(grid, kGridZOrder);
  _gridLines = grid;
}

fw::LabelAtlas* GameScene::makeNumberInfo(_e_cellType size, bool satisfied, const char* text, int* itemWidth,
                                          int* itemHeight) {
  const play::GlyphSize glyph = play::clueGlyphSize(size);
  if (itemWidth) *itemWidth = glyph.width;
  if (itemHeight) *itemHeight = glyph.height;
  return ClueLabel::create(text, textureFor(play::clueImage(size, satisfied, text)), glyph.width,
                           glyph.height);
}

fw::Texture* GameScene::textureFor(const std::string& file) {
  auto found = _textures.find(file);
  if (found != _textures.end()) return found->second.get();
  fw::Texture* texture = fw::TextureCache::getInstance()->addImage(file);
  _textures.emplace(file, texture);
  return texture;
}

void GameScene::setNumberInfo(fw::LabelAtlas* label, bool satisfied) {
  if (!label || !_stage) return;
  if (fw::Texture* texture =
          textureFor(play::clueImage(_stage->getCellType(), satisfied, label->getString()))) {
    label->setTexture(texture);
  }
}

void GameScene::addRowClues() {
  const int n = _geometry.side();
  const float c = _geometry.cellSize();
  const auto size = static_cast<_e_cellType>(n);
  for (int r = 0; r < n; ++r) {
    const float y = play::kGridSize - c / 2 - c * static_cast<float>(r);
    play::LineClues clues;
    if (!play::rowClues(*_stage, r, &clues)) return;
    if (clues.count == 0) {
      fw::LabelAtlas* zero = makeNumberInfo(size, true, "0", nullptr, nullptr);
      zero->setAnchorPoint(fw::Vec2(1, 0.5f));
      zero->setPosition(fw::Vec2(play::kRowClueRight, y));
      _board->addChild(zero);
      _clueLabels[play::rowClueSlot(r, 0)] = zero;
      continue;
    }
    // Nearest the grid first: the last run.
    std::vector<fw::LabelAtlas*> labels;
    std::vector<float> widths;
    for (int k = clues.count - 1; k >= 0; --k) {
      fw::LabelAtlas* label =
          makeNumberInfo(size, false, std::to_string(clues.runs[k]).c_str(), nullptr, nullptr);
      labels.push_back(label);
      widths.push_back(label->getContentSize().width);
      _clueLabels[play::rowClueSlot(r, k)] = label;
    }
    const play::LineLayout layout = play::layoutLine(widths, play::kRowClueStep, play::kRowClueRoom);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      labels[i]->setAnchorPoint(fw::Vec2(1, 0.5f));
      labels[i]->setScale(layout.scale);
      labels[i]->setPosition(fw::Vec2(play::kRowClueRight - layout.offsets[i], y));
      _board->addChild(labels[i]);
    }
  }
}

void GameScene::addColumnClues() {
  const int n = _geometry.side();
  const float c = _geometry.cellSize();
  const auto size = static_cast<_e_cellType>(n);
  for (int k = 0; k < n; ++k) {
    const float x = play::kGridLeft + c / 2 + c * static_cast<float>(k);
    play::LineClues clues;
    if (!play::columnClues(*_stage, k, &clues)) return;
    if (clues.count == 0) {
      fw::LabelAtlas* zero = makeNumberInfo(size, true, "0", nullptr, nullptr);
      zero->setAnchorPoint(fw::Vec2(0.5f, 0));
      zero->setPosition(fw::Vec2(x, play::kColumnClueBottom));
      _board->addChild(zero);
      _clueLabels[play::columnClueSlot(k, 0)] = zero;
      continue;
    }
    std::vector<fw::LabelAtlas*> labels;
    std::vector<float> heights;
    for (int j = clues.count - 1; j >= 0; --j) {
      fw::LabelAtlas* label =
          makeNumberInfo(size, false, std::to_string(clues.runs[j]).c_str(), nullptr, nullptr);
      labels.push_back(label);
      heights.push_back(label->getContentSize().height);
      _clueLabels[play::columnClueSlot(k, j)] = label;
    }
    const play::LineLayout layout = play::layoutLine(heights, play::kColumnClueStep, play::kColumnClueRoom);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      labels[i]->setAnchorPoint(fw::Vec2(0.5f, 0));
      labels[i]->setScale(layout.scale);
      labels[i]->setPosition(fw::Vec2(x, play::kColumnClueBottom + layout.offsets[i]));
      _board->addChild(labels[i]);
    }
  }
}

fw::Node* GameScene::makeMarkNode(_e_cellStatus status) {
  const float size = _geometry.cellSize() + _geometry.lineThickness();
  // Named by kind, so tree dumps and tests read the board without comparing images.
  if (status == CELL_STATUS_FILLED) {
    fw::LayerColor* fill =
        makeAnchoredLayer(fw::Color4B(kFillColor.r, kFillColor.g, kFillColor.b, 255), size, size);
    fill->setName(kFillName);
    return fill;
  }
  const bool wrong = status == CELL_STATUS_WRONG;
  fw::Sprite* cross = fw::Sprite::createWithTexture(textureFor(wrong ? kWrongImage : kCrossImage));
  fw::Node* node = cross ? static_cast<fw::Node*>(cross) : fw::Node::create();
  node->setScale(size / kCrossImageCell);
  node->setName(wrong ? kWrongName : kCrossName);
  return node;
}

void GameScene::addMark(int index, _e_cellStatus status, int tag, bool save) {
  if (!_board || !_geometry.contains(index)) return;
  if (status != CELL_STATUS_FILLED && status != CELL_STATUS_CROSSED && status != CELL_STATUS_WRONG) return;
  // One mark node per cell: a new mark replaces whatever the cell showed.
  fw::RefPtr<fw::Node>& placed = _markNodes[index];
  if (placed && placed->getParent() == _board.get()) placed->removeFromParentAndCleanup(true);
  fw::Node* mark = makeMarkNode(status);
  placed = mark;
  const play::BoardPoint origin = _geometry.markOrigin(index);
  mark->setAnchorPoint(fw::Vec2(0, 1));
  mark->setPosition(fw::Vec2(origin.x, origin.y));
  _board->addChild(mark, 0, tag);
  if (status == CELL_STATUS_FILLED) drawThumbnailCell(index);
  if (save) recordMark(index, status);
  if (!_restoring) checkComplete(index);
}

void GameScene::drawThumbnailFrame() {
  const fw::Vec2 square[4] = {fw::Vec2(0, 0), fw::Vec2(play::kThumbnailSize, 0),
                              fw::Vec2(play::kThumbnailSize, play::kThumbnailSize),
                              fw::Vec2(0, play::kThumbnailSize)};
  _thumbnail->drawPolygon(square, 4, fw::Color4F(1, 1, 1, 1), 2, opaque(lineColor(_geometry.side())));
}

void GameScene::drawThumbnailCell(int index) {
  const play::BoardRect square = _geometry.thumbnailSquare(index);
  _thumbnail->drawSolidRect(fw::Vec2(square.left, square.top), fw::Vec2(square.right, square.bottom),
                            opaque(kFillColor));
}

void GameScene::recordMark(int index, _e_cellStatus status) {
  GameData* data = GameData::getInstance();
  data->getCurrentPlayUserData()->cellStatus[index] = status;
  if (_tutorial) return;
  data->getCurrentPlayUserData()->inProgress = true;
  savePlayRecord();
}

void GameScene::savePlayRecord() {
  if (_tutorial) return;
  if (_applyingStroke) {
    _strokeSavePending = true;
    return;
  }
  // The marks and the history reach the store together.
  fw::FlushBatch batch;
  GameData::getInstance()->saveCurrentPlayUserData();
  saveHistory();
}

void GameScene::flushStrokeSave() {
  _applyingStroke = false;
  if (!_strokeSavePending) return;
  _strokeSavePending = false;
  savePlayRecord();
}

void GameScene::restorePlay() {
  GameData* data = GameData::getInstance();
  _s_quiltPlayDataUser* play = data->getCurrentPlayUserData();
  int world = -1;
  int stage = -1;
  data->getSelectedStageUserData(&world, &stage);
  const bool sameStage = play->selectType == CToolManager::getInstance()->getQuiltData()->getSelectType() &&
                         play->worldIndex == world && play->stageIndex == stage;
  if (!play->inProgress || !sameStage) {
    // A fresh play: nothing recorded for another stage (or left behind) may reach this board.
    *play = _s_quiltPlayDataUser{};
    _state.remainingSeconds = play::kPlaySeconds;
    _history.clear();
    return;
  }
  const play::RestoredPlay restored =
      play::restoreStatuses({_geometry.side(), play->cellStatus, _stage}, records::kPlayCells);
  _restoring = true;
  for (int i = 0; i < _geometry.cellCount(); ++i) {
    const int status = play->cellStatus[i];
    if (status != play::kEmpty) addMark(i, static_cast<_e_cellStatus>(status), kMarkTagBase + i, false);
  }
  _restoring = false;
  refreshAllClues();
  _state.filledCount = restored.filledCount;
  _state.remainingSeconds = play::resumedRemaining(play->stage.time);
  loadHistory();
}
