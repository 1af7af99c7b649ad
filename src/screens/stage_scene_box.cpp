// The stage box of the stage selection: the hint until a stage is tapped, then the stage's
// picture, size, name, stars, best score and best time; and the frame over the tapped button.
#include "catalogue/manager/tool_manager.h"
#include "catalogue/quilt_data.h"
#include "framework/core/layer.h"
#include "framework/render/texture_cache.h"
#include "framework/widgets/nine_slice_sprite.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "screens/logic/select_rules.h"
#include "screens/screen_widgets.h"
#include "screens/select_widgets.h"
#include "screens/stage_scene.h"
#include "texts/select_texts.h"
#include "ui/ui_helper.h"
#include "ui/ui_text.h"

namespace {
constexpr const char* kBoxImage = "item_info_bg.png";
constexpr const char* kStageFrameImage = "stage_select.png";
constexpr const char* kBigFrameImage = "big_select.png";
constexpr const char* kStageButtonImage = "world_bg.png";
constexpr const char* kQuestionImage = "world_q.png";
constexpr fw::Color3B kStrokeColor{116, 89, 120};
constexpr fw::Color3B kWhite{255, 255, 255};
constexpr fw::Color3B kValueColor{255, 210, 38};
constexpr float kHintFontSize = 30;
constexpr float kHintStroke = 3.0f;
constexpr float kHintMaxWidth = 560;
constexpr float kPictureX = 27;
constexpr float kPictureSize = 89;
constexpr float kQuestionScale = 0.8f;
constexpr float kTextX = 135;
constexpr float kLabelFontSize = 25;
constexpr float kSizeRaise = 35;
constexpr float kNameRaise = 17;
constexpr float kNameFontSize = 30;
constexpr float kNameMinFontSize = 16;
constexpr float kNameStroke = 2.0f;
constexpr fw::Size kNameBox{208, 76};
constexpr float kStarRaise = 34;
constexpr float kStarX[3] = {371, 403, 435};
constexpr float kCaptionX = 355;
constexpr float kValueX = 453;
constexpr float kTimeDrop = 30;
// The values end before the box's right edge.
constexpr float kValueMaxWidth = 120;

QuiltData* quiltData() {
  return CToolManager::getInstance()->getQuiltData();
}

fw::Size textureSize(const char* file) {
  fw::Texture* texture = fw::TextureCache::getInstance()->addImage(file);
  if (!texture) return fw::Size();
  return fw::Size(static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh()));
}

// A nine-slice picture stretched to size; an empty node of that size when the image is missing.
fw::Node* makeStretched(const char* file, const fw::Size& size) {
  fw::Node* node = fw::Scale9Sprite::create(file);
  if (!node) {
    node = fw::Node::create();
    node->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  }
  node->setContentSize(size);
  return node;
}

// The name wrapped into its 208 x 76 box at the largest size (30 down to 16) that lets it fit.
QzLabelTTFStroke* makeNameLabel(const std::string& name) {
  QzLabelTTFStroke* label = nullptr;
  for (float size = kNameFontSize; size >= kNameMinFontSize; size -= 2) {
    label = UIHelper::makeStrokeLabel(name.c_str(), size, kNameStroke, kStrokeColor);
    if (!label) return nullptr;
    label->setDimensions(fw::Size(kNameBox.width, 0));
    const fw::Label* text = label->getTextLabel();
    if (!text || text->getContentSize().height <= kNameBox.height) break;
  }
  if (!label) return nullptr;
  label->setDimensions(kNameBox);
  label->setHorizontalAlignment(fw::TextHAlignment::Left);
  label->setAnchorPoint(fw::Vec2(0, 1));
  return label;
}
}  // namespace

void StageScene::addStageBox() {
  const fw::Vec2 c = getCenterPosition();
  stageBox_ = makeStretched(kBoxImage, fw::Size(kStageBoxWidth, kStageBoxHeight));
  stageBox_->setPosition(fw::Vec2(c.x, c.y + kStageBoxRaise));
  addChild(stageBox_.get());

  stageInfoLayer_ = pxl::GLayer::create();
  stageInfoLayer_->setContentSize(fw::Size(kStageBoxWidth, kStageBoxHeight));
  stageInfoLayer_->setPosition(fw::Vec2(0, 0));
  stageBox_->addChild(stageInfoLayer_.get());

  QzLabelTTFStroke* hint = UIHelper::makeStrokeLabel(ui::localize(screens::kStageBoxHint), kHintFontSize,
                                                     kHintStroke, kStrokeColor);
  if (hint) {
    hint->setPosition(fw::Vec2(kStageBoxWidth / 2, kStageBoxHeight / 2));
    screens::fitStrokeLabel(hint, kHintMaxWidth);
    stageInfoLayer_->addChild(hint);
  }
  stageSelectFrame_ = isBigMode() ? makeStretched(kBigFrameImage, fw::Size(kBigFrameSize, kBigFrameSize))
                                  : makeStretched(kStageFrameImage, textureSize(kStageButtonImage));
}

void StageScene::setStageBoxInfo(int tag) {
  if (stageSelectFrame_) stageSelectFrame_->removeFromParentAndCleanup(true);
  QuiltData* data = quiltData();
  GameData* progress = GameData::getInstance();
  const QuiltStage* stage = nullptr;
  int stageSlot = -1;
  bool cleared = false;
  _s_quiltStageUser* record = nullptr;
  if (isBigMode()) {
    QuiltBigWorld* big = data->getSelectedBigWorld();
    if (!big) return;
    big->selectStage(true, static_cast<unsigned>(tag));
    stage = big->getSelectedStage();
    stageSlot = big->getSelectedStageIndex();
    cleared = progress->isBigStageClear(tag);
    record = progress->getUserData()->bigWorld(data->getSelectedBigWorldIndex(), stageSlot);
  } else {
    QuiltWorld* world = data->getSelectedWorld();
    if (!world) return;
    world->selectStageForOrder(true, static_cast<unsigned>(tag));
    stage = world->getSelectedStage();
    stageSlot = world->getSelectedStageIndex();
    cleared = progress->isWorldStageClearForOrder(tag);
    record = progress->getUserData()->world(data->getSelectedWorldIndex(), stageSlot);
  }
  if (!stage) return;
  frameButton(tag);
  fillStageBox(stage, stageSlot, cleared, record);
}

void StageScene::frameButton(int tag) {
  QzMenuItemSpriteZoom* button = getStageButton(tag);
  if (!button || !stageSelectFrame_) return;
  const fw::Size size = button->getContentSize();
  const fw::Vec2 offset = isBigMode() ? fw::Vec2(-1, 24) : fw::Vec2(-2, 2);
  stageSelectFrame_->setPosition(fw::Vec2(size.width / 2 + offset.x, size.height / 2 + offset.y));
  button->addChild(stageSelectFrame_.get());
}

void StageScene::fillStageBox(const QuiltStage* stage, int stageSlot, bool cleared,
                              const _s_quiltStageUser* record) {
  fw::Node* layer = stageInfoLayer_.get();
  if (!layer) return;
  layer->removeAllChildrenWithCleanup(true);
  const float h = kStageBoxHeight;
  addBoxPicture(stage, stageSlot, cleared);
  screens::addPlainLabel(layer, screens::gridSizeText(stage->getCellType()), kLabelFontSize, kWhite,
                         fw::Vec2(0, 0.5f), fw::Vec2(kTextX, h / 2 + kSizeRaise));
  addBoxName(stage, cleared || isBigMode());
  const fw::Vec2 stars[3] = {
      {kStarX[0], h / 2 + kStarRaise}, {kStarX[1], h / 2 + kStarRaise}, {kStarX[2], h / 2 + kStarRaise}};
  screens::addRankStars(layer, record ? record->bestRank : 0, stars);
  screens::addPlainLabel(layer, "SCORE", kLabelFontSize, kWhite, fw::Vec2(0, 0.5f),
                         fw::Vec2(kCaptionX, h / 2));
  screens::addPlainLabel(layer, "TIME", kLabelFontSize, kWhite, fw::Vec2(0, 0.5f),
                         fw::Vec2(kCaptionX, h / 2 - kTimeDrop));
  const bool shown = cleared && record;
  screens::addPlainLabel(layer, screens::bestScoreText(shown, shown ? record->bestScore : 0), kLabelFontSize,
                         kValueColor, fw::Vec2(0, 0.5f), fw::Vec2(kValueX, h / 2), kValueMaxWidth);
  screens::addPlainLabel(layer, screens::bestTimeText(shown, shown ? record->bestTime : 0), kLabelFontSize,
                         kValueColor, fw::Vec2(0, 0.5f), fw::Vec2(kValueX, h / 2 - kTimeDrop),
                         kValueMaxWidth);
}

void StageScene::addBoxPicture(const QuiltStage* stage, int stageSlot, bool cleared) {
  fw::Node* layer = stageInfoLayer_.get();
  const float h = kStageBoxHeight;
  if (cleared) {
    fw::DrawNode* node = fw::DrawNode::create();
    node->setLineWidth(2);
    node->setPosition(fw::Vec2(kPictureX, (h + kPictureSize) / 2));
    drawStageSymbol(node, stage, stageSlot, fw::Vec2(0, 0), kPictureSize);
    layer->addChild(node);
    return;
  }
  fw::LayerColor* well = fw::LayerColor::create(fw::Color4B(255, 255, 255, 255), kPictureSize, kPictureSize);
  well->setPosition(fw::Vec2(kPictureX, (h - kPictureSize) / 2));
  fw::Node* question = screens::makePicture(kQuestionImage);
  question->setPosition(fw::Vec2(kPictureSize / 2 - 2, kPictureSize / 2));
  question->setScale(kQuestionScale);
  well->addChild(question);
  layer->addChild(well);
}

void StageScene::addBoxName(const QuiltStage* stage, bool showName) {
  const auto language = static_cast<_e_langType>(SettingData::getInstance()->getLanguageType());
  const char* name = showName ? stage->getNameUtf8(language) : nullptr;
  QzLabelTTFStroke* label = makeNameLabel(showName ? (name ? name : "") : "???");
  if (!label) return;
  label->setPosition(fw::Vec2(kTextX, kStageBoxHeight / 2 + kNameRaise));
  stageInfoLayer_->addChild(label);
}
