// The cards of the world selection: world cards with a thumbnail and the clear count, big-world
// cards with the placeholder or, once every stage is cleared, the 5 x 5 mosaic and the grid size.
#include <string>

#include "catalogue/manager/tool_manager.h"
#include "catalogue/quilt_data.h"
#include "framework/render/draw_node.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "screens/logic/select_rules.h"
#include "screens/screen_widgets.h"
#include "screens/select_widgets.h"
#include "screens/stage_picture.h"
#include "screens/world_scene.h"

namespace {
constexpr float kPictureX = 26;
constexpr float kPictureDrop = 24;
constexpr float kThumbnailSize = 120;
constexpr float kMosaicCell = 24;
constexpr float kLineWidth = 2;
constexpr float kNameFontSize = 23;
constexpr float kNameY = 55;
constexpr float kCountFontSize = 19;
constexpr float kCountY = 26;
constexpr float kPlaceholderDx = -2;
constexpr float kPlaceholderDy = 25;
// A name keeps this much room at each side of the card.
constexpr float kNameMargin = 10;

QuiltData* quiltData() {
  return CToolManager::getInstance()->getQuiltData();
}

fw::Color4F paletteColor(int theme) {
  const screens::PaletteColor c = screens::themePaletteColor(theme);
  return fw::Color4F(fw::Color3B(c.r, c.g, c.b));
}

fw::DrawNode* addPictureNode(fw::Node* card) {
  fw::DrawNode* node = fw::DrawNode::create();
  node->setLineWidth(kLineWidth);
  node->setPosition(fw::Vec2(kPictureX, card->getContentSize().height - kPictureDrop));
  card->addChild(node);
  return node;
}

// Every stage of the big world is cleared; a big world without stages has nothing to show and
// keeps its placeholder.
bool isBigWorldComplete(const QuiltBigWorld* big, int order) {
  return big && big->getStageCount() > 0 && GameData::getInstance()->isBigClearForOrder(order);
}
}  // namespace

void WorldScene::buildPage(int page, fw::Node* layer) {
  for (int j = 0; j < screens::kWorldCardsPerPage; ++j) {
    const int order = page * screens::kWorldCardsPerPage + j;
    QzMenuItemSpriteZoom* card = makeCard(order);
    if (!card) break;
    const screens::SelectPoint point = screens::worldCardPoint(j);
    screens::addButtonAt(layer, card, fw::Vec2(point.x, point.y));
  }
}

QzMenuItemSpriteZoom* WorldScene::makeCard(int order) {
  const auto key = static_cast<unsigned short>(order);
  const bool big = pageMode_ == SELECT_TYPE_BIG_WORLD;
  if (big ? !quiltData()->getBigWorldForOrder(key) : !quiltData()->getWorldForOrder(key)) return nullptr;
  fw::Node* image = screens::makePicture(screens::themeCardImage(screens::themeIndex(order)));
  QzMenuItemSpriteZoom* card = QzMenuItemSpriteZoom::create(image, this, &WorldScene::menuCallbackGoStage);
  card->setZoomScale(kCardZoomScale);
  card->setTag(order);
  if (big) {
    fillBigCard(card, order);
  } else {
    fillWorldCard(card, order);
  }
  pageButtons_.emplace_back(card);
  return card;
}

void WorldScene::fillWorldCard(QzMenuItemSpriteZoom* card, int order) {
  QuiltData* data = quiltData();
  QuiltWorld* world = data->getWorldForOrder(static_cast<unsigned short>(order));
  const int theme = screens::themeIndex(order);
  const auto thumbnailOrder =
      static_cast<unsigned short>(screens::thumbnailStageOrder(world->getStageCount()));
  drawStageSymbol(addPictureNode(card), world->getStageForOrder(thumbnailOrder), fw::Vec2(0, 0),
                  kThumbnailSize, theme);
  addCardName(card, world);
  const int slot = data->getWorldIndexFromOrder(static_cast<unsigned>(order));
  const std::string count =
      screens::progressText(GameData::getInstance()->worldClearCount(slot), world->getStageCount());
  const float w = card->getContentSize().width;
  screens::addPlainLabel(card, count, kCountFontSize, fw::Color3B(0, 0, 0), fw::Vec2(0.5f, 0.5f),
                         fw::Vec2(w / 2, kCountY), w - 2 * kNameMargin);
  if (data->getWorldNewForOrder(static_cast<unsigned>(order))) screens::addNewMark(card);
}

void WorldScene::fillBigCard(QzMenuItemSpriteZoom* card, int order) {
  QuiltData* data = quiltData();
  QuiltBigWorld* big = data->getBigWorldForOrder(static_cast<unsigned short>(order));
  const int theme = screens::themeIndex(order);
  const fw::Size size = card->getContentSize();
  if (isBigWorldComplete(big, order)) {
    addBigMosaic(card, big, theme);
  } else {
    fw::Node* placeholder = screens::makePicture(screens::themePlaceholderImage(theme));
    placeholder->setPosition(fw::Vec2(size.width / 2 + kPlaceholderDx, size.height / 2 + kPlaceholderDy));
    card->addChild(placeholder);
  }
  addCardName(card, big);
  const QuiltStage* first = big->getStage(0);
  screens::addPlainLabel(card, screens::gridSizeText(first ? first->getCellType() : 0), kCountFontSize,
                         fw::Color3B(0, 0, 0), fw::Vec2(0.5f, 0.5f), fw::Vec2(size.width / 2, kCountY));
  if (data->getBigWorldNewForOrder(static_cast<unsigned>(order))) screens::addNewMark(card);
}

void WorldScene::addBigMosaic(QzMenuItemSpriteZoom* card, const QuiltBigWorld* big, int theme) {
  fw::DrawNode* node = addPictureNode(card);
  for (unsigned k = 0; k < big->getStageCount() && k < catalogue::kBigWorldStages; ++k) {
    const fw::Vec2 origin(kMosaicCell * static_cast<float>(k % 5), -kMosaicCell * static_cast<float>(k / 5));
    drawStageSymbol(node, big->getStage(k), origin, kMosaicCell, theme);
  }
}

void WorldScene::addCardName(QzMenuItemSpriteZoom* card, const QuiltBase* entry) {
  const auto language = static_cast<_e_langType>(SettingData::getInstance()->getLanguageType());
  const char* name = entry->getNameUtf8(language);
  const float w = card->getContentSize().width;
  screens::addPlainLabel(card, name ? name : "", kNameFontSize, fw::Color3B(255, 255, 255),
                         fw::Vec2(0.5f, 0.5f), fw::Vec2(w / 2, kNameY), w - 2 * kNameMargin);
}

void WorldScene::drawStageSymbol(fw::DrawNode* node, const QuiltStage* stage, const fw::Vec2& origin,
                                 float size, int colourIndex) {
  screens::drawPaletteStage(node, stage, origin, size, paletteColor(colourIndex));
}
