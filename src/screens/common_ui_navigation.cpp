// The navigation bar of the screen frame: bar, back and settings buttons, title, second line and
// clock.
#include "screens/common_ui_scene.h"

#include <algorithm>
#include <cmath>

#include "framework/render/sprite.h"
#include "framework/render/texture_cache.h"
#include "framework/runtime/director.h"
#include "framework/widgets/nine_slice_sprite.h"
#include "screens/screen_widgets.h"
#include "ui/ui_helper.h"

namespace {
constexpr const char* kBarImage = "top_info_bg.png";
constexpr const char* kInfoImage = "top_info.png";
constexpr const char* kBackImage = "btn_back.png";
constexpr const char* kSettingImage = "btn_option.png";
constexpr float kTitleFontSize = 40;
constexpr float kClockFontSize = 35;
constexpr float kStroke = 2.5f;
constexpr float kInfoLineFontSize = 25;
constexpr float kTitleRaise = 10;
constexpr float kInfoLineDrop = 25;
// Room kept free between the title and the bar buttons or the clock.
constexpr float kTitleGap = 12;
// The title keeps this far inside the ends of its plate.
constexpr float kPlateMargin = 20;
// The title's height: the bar less a margin; with a second line, about one line of the title.
constexpr float kTitleHeight = 88;
constexpr float kTitleHeightWithInfo = 58;

// The bar's picture stretched to 720 x 118; a bare node of that size when the image is missing.
fw::Node* makeBarNode() {
  const fw::Size size(CommonUIScene::kNavigationBarWidth, CommonUIScene::kNavigationBarHeight);
  if (fw::Scale9Sprite* bar = fw::Scale9Sprite::create(kBarImage)) {
    bar->setPreferredSize(size);
    return bar;
  }
  fw::Node* bar = fw::Node::create();
  bar->setContentSize(size);
  bar->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  return bar;
}

// The quilt of the bar's picture: all of it but the piping along its lower edge.
constexpr float kBarQuiltHeight = CommonUIScene::kNavigationBarHeight - 30;

// How many tiles of `tile` points cover `distance` (none for a distance under half a point, which
// is rounding).
int tilesToCover(float distance, float tile) {
  return distance < 0.5f ? 0 : static_cast<int>(std::ceil((distance - 0.5f) / tile));
}

// A copy of the bar's picture (or of its quilt) in the bar, centred at `centre`, mirrored as asked.
void addBarCopy(fw::Node* bar, fw::Texture* texture, const fw::Rect& crop, const fw::Vec2& centre, bool flipX,
                bool flipY) {
  fw::Sprite* copy = fw::Sprite::createWithTexture(texture, crop);
  if (!copy) return;
  copy->setFlippedX(flipX);
  copy->setFlippedY(flipY);
  copy->setPosition(centre);
  bar->addChild(copy, -1);
}

// The bar reaches across the whole screen: where the screen is wider than the bar, mirrored
// copies of its picture continue it at both ends; where it is taller than the design, mirrored
// copies of its quilt continue it up to the screen's top edge, so the bar never floats with the
// background showing above it. Mirrored copies meet their neighbours seamlessly.
void extendBar(fw::Node* bar) {
  fw::Texture* texture = fw::TextureCache::getInstance()->addImage(kBarImage);
  if (!texture) return;
  const float width = CommonUIScene::kNavigationBarWidth, height = CommonUIScene::kNavigationBarHeight;
  const fw::Rect visible = fw::Director::getInstance()->getVisibleRect();
  const float barLeft = bar->getPosition().x - width / 2, barBottom = bar->getPosition().y - height / 2;
  const int left = tilesToCover(barLeft - visible.getMinX(), width);
  const int right = tilesToCover(visible.getMaxX() - barLeft - width, width);
  const int up = tilesToCover(visible.getMaxY() - barBottom - height, kBarQuiltHeight);
  const fw::Rect whole(0, 0, width, height), quilt(0, 0, width, kBarQuiltHeight);
  for (int column = -left; column <= right; ++column) {
    const bool flipX = column % 2 != 0;
    const float x = width * (static_cast<float>(column) + 0.5f);
    if (column != 0) addBarCopy(bar, texture, whole, fw::Vec2(x, height / 2), flipX, false);
    for (int row = 1; row <= up; ++row) {
      const float y = height + kBarQuiltHeight * (static_cast<float>(row) - 0.5f);
      addBarCopy(bar, texture, quilt, fw::Vec2(x, y), flipX, row % 2 != 0);
    }
  }
}

fw::Vec2 halfSize(const fw::Node* node) {
  const fw::Size size = node->getContentSize();
  return fw::Vec2(size.width / 2, size.height / 2);
}
}  // namespace

void CommonUIScene::addNavigationBar(const char* title) {
  addNavigaiontBar();
  addNavigationTitleLabel(title);
}

void CommonUIScene::addNavigaiontBar() {
  const float height = fw::Director::getInstance()->getWinSize().height;
  fw::Node* bar = makeBarNode();
  bar->setPosition(fw::Vec2(centerPosition_.x, height - kNavigationBarHeight / 2));
  extendBar(bar);
  addChild(bar, kNavigationBarZOrder);

  navigationInfo_ = screens::makePicture(kInfoImage);
  navigationInfo_->setPosition(fw::Vec2(kNavigationBarWidth / 2, kNavigationBarHeight / 2));
  bar->addChild(navigationInfo_.get());
  addBarButtons();
}

void CommonUIScene::addBarButtons() {
  const float y = fw::Director::getInstance()->getWinSize().height - kNavigationBarHeight / 2;
  QzMenuItemSpriteZoom* back =
      screens::makePictureButton(kBackImage, this, &CommonUIScene::menuCallbackGoBack);
  back->setPosition(fw::Vec2(centerPosition_.x - kBarButtonOffset, y));
  barButtonHalfWidth_ = back->getContentSize().width / 2;
  settingButton_ = screens::makePictureButton(kSettingImage, this, &CommonUIScene::menuCallbackShowSetting);
  settingButton_->setPosition(fw::Vec2(centerPosition_.x + kBarButtonOffset, y));
  if (menu_) {
    menu_->addChild(back);
    menu_->addChild(settingButton_.get());
    return;
  }
  fw::Menu* menu = fw::Menu::create(back, settingButton_.get());
  menu->setPosition(fw::Vec2(0, 0));
  setMenu(menu);
}

void CommonUIScene::addNavigationTitleLabel(const char* title) {
  if (navigationTitle_) navigationTitle_->removeFromParentAndCleanup(true);
  navigationTitle_ = UIHelper::makeStrokeLabel(title, kTitleFontSize, kStroke, kTitleStrokeColor);
  if (!navigationTitle_) return;
  navigationTitle_->setPosition(halfSize(navigationInfo_.get()));
  // Between the two bar buttons; a long title is set smaller or on two lines.
  navigationTitle_->setFitBox(fw::Size(2 * titleReach(), kTitleHeight), true);
  navigationInfo_->addChild(navigationTitle_.get());
}

// How far from the bar's centre the title may reach: inside the title plate, short of the bar
// buttons.
float CommonUIScene::titleReach() const {
  const float beforeButtons = kBarButtonOffset - barButtonHalfWidth_ - kTitleGap;
  const float plateHalf = navigationInfo_ ? navigationInfo_->getContentSize().width / 2 - kPlateMargin : 0;
  return plateHalf > 0 ? std::min(beforeButtons, plateHalf) : beforeButtons;
}

void CommonUIScene::setNavigationTitle(const char* text) {
  if (navigationTitle_) navigationTitle_->setString(text);
}

void CommonUIScene::addNavigationWorldInfo(const char* text) {
  if (!navigationInfo_) return;
  const fw::Vec2 centre = halfSize(navigationInfo_.get());
  if (navigationTitle_) {
    navigationTitle_->setPosition(fw::Vec2(centre.x, centre.y + kTitleRaise));
    navigationTitle_->setFitBox(fw::Size(2 * titleReach(), kTitleHeightWithInfo), false);
  }
  fw::Label* line = UIHelper::makeLabel(text, kInfoLineFontSize);
  line->setColor(fw::Color3B(0, 0, 0));
  line->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  line->setPosition(fw::Vec2(centre.x, centre.y - kInfoLineDrop));
  navigationInfo_->addChild(line);
}

void CommonUIScene::addNavigationTimer() {
  if (!navigationInfo_) return;
  const fw::Vec2 centre = halfSize(navigationInfo_.get());
  if (navigationTimer_) navigationTimer_->removeFromParentAndCleanup(true);
  navigationTimer_ = UIHelper::makeStrokeLabel(kInitialClockText, kClockFontSize, kStroke, kClockStrokeColor);
  if (navigationTimer_) {
    navigationTimer_->setAnchorPoint(fw::Vec2(1, 0.5f));
    navigationTimer_->setPosition(fw::Vec2(centre.x + kClockOffset, centre.y));
    navigationInfo_->addChild(navigationTimer_.get());
  }
  if (!navigationTitle_) return;
  // The title starts right of the back button and ends before the clock; a stage name too long
  // for that is set on two lines, or smaller.
  const float clockWidth =
      navigationTimer_ ? navigationTimer_->getTextLabel()->getContentSize().width + 2 * kStroke : 0;
  const float left = centre.x - titleReach();
  const float right = centre.x + kClockOffset - clockWidth - kTitleGap;
  navigationTitle_->setPositionX(left);
  navigationTitle_->setAnchorPoint(fw::Vec2(0, 0.5f));
  navigationTitle_->setHorizontalAlignment(fw::TextHAlignment::Left);
  navigationTitle_->setFitBox(fw::Size(right - left, kTitleHeight), true);
}

void CommonUIScene::updateNavigationTimer(const char* text) {
  if (navigationTimer_) navigationTimer_->setString(text);
}
