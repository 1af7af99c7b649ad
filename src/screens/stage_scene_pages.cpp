// The pages of the stage selection: twelve stage buttons a page for a world, the 25 parts of the
// big picture over the board picture for a big world.
#include "catalogue/manager/tool_manager.h"
#include "catalogue/quilt_data.h"
#include "framework/render/texture_cache.h"
#include "records/game_data.h"
#include "screens/logic/select_rules.h"
#include "screens/screen_widgets.h"
#include "screens/select_widgets.h"
#include "screens/stage_picture.h"
#include "screens/stage_scene.h"

namespace {
constexpr const char* kStageButtonImage = "world_bg.png";
constexpr const char* kQuestionImage = "world_q.png";
constexpr const char* kBoardImage = "big_stage_bg.png";
constexpr float kLineWidth = 2;
// World stage buttons.
constexpr float kPictureX = 12;
constexpr float kPictureDrop = 25;
constexpr float kPictureSize = 112;
constexpr float kQuestionDx = -2;
constexpr float kQuestionDy = 20;
constexpr float kSizeFontSize = 25;
constexpr fw::Vec2 kSizePoint{23, 32};
constexpr fw::Vec2 kStarPoints[3] = {{58, 32}, {83, 32}, {108, 32}};
// Big-world buttons and board.
constexpr fw::Vec2 kBoardCentre{365, 360};
constexpr fw::Vec2 kBigPicturePoint{2, 147};
constexpr float kBigPictureSize = 120;
constexpr fw::Vec2 kBigQuestionPoint{60.5f, 82.5f};

QuiltData* quiltData() {
  return CToolManager::getInstance()->getQuiltData();
}

fw::DrawNode* addPictureNode(fw::Node* parent, const fw::Vec2& position) {
  fw::DrawNode* node = fw::DrawNode::create();
  node->setLineWidth(kLineWidth);
  node->setPosition(position);
  parent->addChild(node);
  return node;
}
}  // namespace

void StageScene::resetPages(int pageCount, int stageCount) {
  pageButtons_.assign(static_cast<size_t>(stageCount > 0 ? stageCount : 0), nullptr);
  if (pageControl_) pageControl_->setNumberOfPages(pageCount);
}

void StageScene::makeWorldPage() {
  QuiltWorld* world = quiltData()->getSelectedWorld();
  const int stages = world ? static_cast<int>(world->getStageCount()) : 0;
  const int pages = screens::pageCountFor(stages, screens::kStagesPerPage);
  resetPages(pages, stages);
  pages_.reset(pageView_.get(), pages, [this](int page, fw::Node* layer) { buildWorldPage(page, layer); });
  if (!pageView_) return;
  const int order = world ? world->getSelectedStageOrder() : -1;
  pageView_->setDefaultPage(screens::pageForSelectedOrder(order, screens::kStagesPerPage));
  pages_.refresh();
  if (pageControl_) pageControl_->setCurrentPage(pageView_->getCurPage());
}

void StageScene::makeBigPage() {
  QuiltBigWorld* big = quiltData()->getSelectedBigWorld();
  const int stages = big ? static_cast<int>(big->getStageCount()) : 0;
  const int pages = screens::pageCountFor(stages, screens::kBigStagesPerPage);
  resetPages(pages, stages);
  pages_.reset(pageView_.get(), pages, [this](int page, fw::Node* layer) { buildBigPage(page, layer); });
  if (!pageView_) return;
  pageView_->setDefaultPage(0);
  pages_.refresh();
  if (pageControl_) pageControl_->setCurrentPage(pageView_->getCurPage());
}

void StageScene::keepButton(int tag, QzMenuItemSpriteZoom* button) {
  if (tag >= 0 && static_cast<size_t>(tag) < pageButtons_.size())
    pageButtons_[static_cast<size_t>(tag)] = button;
}

QzMenuItemSpriteZoom* StageScene::getStageButton(int tag) const {
  if (tag < 0 || static_cast<size_t>(tag) >= pageButtons_.size()) return nullptr;
  return pageButtons_[static_cast<size_t>(tag)].get();
}

void StageScene::buildWorldPage(int page, fw::Node* layer) {
  for (int j = 0; j < screens::kStagesPerPage; ++j) {
    const int order = page * screens::kStagesPerPage + j;
    QzMenuItemSpriteZoom* button = makeWorldStageButton(order);
    if (!button) break;
    const screens::SelectPoint point = screens::worldStagePoint(j);
    screens::addButtonAt(layer, button, fw::Vec2(point.x, point.y));
  }
}

QzMenuItemSpriteZoom* StageScene::makeWorldStageButton(int order) {
  QuiltWorld* world = quiltData()->getSelectedWorld();
  const QuiltStage* stage = world ? world->getStageForOrder(static_cast<unsigned short>(order)) : nullptr;
  if (!stage) return nullptr;
  GameData* progress = GameData::getInstance();
  QzMenuItemSpriteZoom* button = QzMenuItemSpriteZoom::create(screens::makePicture(kStageButtonImage), this,
                                                              &StageScene::menuCallbackGoGame);
  button->setZoomScale(kStageZoomScale);
  button->setTag(order);
  const fw::Size size = button->getContentSize();
  const int slot = world->getStageIndexFromOrder(static_cast<unsigned>(order));
  if (progress->isWorldStageClearForOrder(order)) {
    drawStageSymbol(addPictureNode(button, fw::Vec2(kPictureX, size.height - kPictureDrop)), stage, slot,
                    fw::Vec2(0, 0), kPictureSize);
  } else {
    fw::Node* question = screens::makePicture(kQuestionImage);
    question->setPosition(fw::Vec2(size.width / 2 + kQuestionDx, size.height / 2 + kQuestionDy));
    button->addChild(question);
  }
  const int side = stage->getCellType();
  screens::addPlainLabel(button, side > 0 ? std::to_string(side) : std::string(), kSizeFontSize,
                         fw::Color3B(255, 255, 255), fw::Vec2(0.5f, 0.5f), kSizePoint);
  const _s_quiltStageUser* record = progress->getStageUserData(slot);
  screens::addRankStars(button, record ? record->bestRank : 0, kStarPoints);
  if (world->getStageNewForOrder(static_cast<unsigned>(order))) screens::addNewMark(button);
  keepButton(order, button);
  return button;
}

void StageScene::buildBigPage(int page, fw::Node* layer) {
  fw::Node* board = screens::makePicture(kBoardImage);
  board->setPosition(kBoardCentre);
  layer->addChild(board);
  const float boardHeight =
      board->getContentSize().height > 0 ? board->getContentSize().height : kDefaultBoardHeight;
  for (int i = 0; i < screens::kBigStagesPerPage; ++i) {
    const int slot = page * screens::kBigStagesPerPage + i;
    QzMenuItemSpriteZoom* button = makeBigStageButton(slot);
    if (!button) break;
    const screens::SelectPoint point = screens::bigStagePoint(i, boardHeight);
    screens::addButtonAt(layer, button, fw::Vec2(point.x, point.y));
  }
}

QzMenuItemSpriteZoom* StageScene::makeBigStageButton(int slot) {
  QuiltBigWorld* big = quiltData()->getSelectedBigWorld();
  const QuiltStage* stage = big ? big->getStage(static_cast<unsigned>(slot)) : nullptr;
  if (!stage) return nullptr;
  fw::Node* area = fw::Node::create();
  area->setContentSize(fw::Size(kBigButtonSize, kBigButtonSize));
  QzMenuItemSpriteZoom* button = QzMenuItemSpriteZoom::create(area, this, &StageScene::menuCallbackGoGame);
  button->setZoomScale(1.0f);
  button->setTag(slot);
  if (GameData::getInstance()->isBigStageClear(slot)) {
    drawStageSymbol(addPictureNode(button, kBigPicturePoint), stage, slot, fw::Vec2(0, 0), kBigPictureSize);
  } else {
    fw::Node* question = screens::makePicture(kQuestionImage);
    question->setPosition(kBigQuestionPoint);
    button->addChild(question);
  }
  keepButton(slot, button);
  return button;
}

void StageScene::drawStageSymbol(fw::DrawNode* node, const QuiltStage* stage, int stageSlot,
                                 const fw::Vec2& origin, float size) {
  screens::drawRecordStage(node, stage, GameData::getInstance()->getStageUserData(stageSlot), origin, size);
}
