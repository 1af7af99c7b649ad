// Dimming background, box and appear animation of every popup.
#include "ui/gpopup_box.h"

#include <climits>

#include "framework/core/actions.h"
#include "framework/core/design_size.h"
#include "framework/input/event_dispatcher.h"
#include "framework/runtime/director.h"

namespace {
constexpr float kBackgroundFadeSeconds = 0.3f;
constexpr float kBoxGrowSeconds = 0.4f;
constexpr float kBoxElasticPeriod = 0.8f;
}  // namespace

GPopupBox::~GPopupBox() {
  if (listener_) fw::EventDispatcher::getInstance()->removeEventListener(listener_.get());
}

bool GPopupBox::init() {
  if (!pxl::GLayer::init()) return false;
  // Claims touches without swallowing them: blocking what lies below is the cover's job.
  listener_ = fw::EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(false);
  listener_->onTouchBegan = [this](fw::Touch* touch, fw::Event* event) { return onTouchBegan(touch, event); };
  fw::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener_.get(), this);

  // The dimming reaches into the margins a frame of another shape leaves around the design.
  const fw::Rect bleed = fw::designBleedRect();
  background_ = fw::LayerColor::create(fw::Color4B(0, 0, 0, 0), bleed.size.width, bleed.size.height);
  background_->setPosition(bleed.origin);
  background_->setVisible(false);
  addChild(background_.get(), 0);
  return true;
}

bool GPopupBox::onTouchBegan(fw::Touch*, fw::Event*) {
  return true;
}

void GPopupBox::popupBoxDidShow() {}

void GPopupBox::setBackgroundColor(const fw::Color3B& color, uint8_t opacity) {
  background_->setColor(color);
  background_->setOpacity(opacity);
}

void GPopupBox::setBackgroundOpacity(uint8_t opacity) {
  background_->setOpacity(opacity);
}

void GPopupBox::setBoxSprite(fw::Node* box) {
  const fw::Size win = fw::Director::getInstance()->getWinSize();
  setBoxSprite(box, fw::Vec2(win.width * 0.5f, win.height * 0.5f));
}

void GPopupBox::setBoxSprite(fw::Node* box, const fw::Vec2& position) {
  if (!box) return;
  if (box_) box_->removeFromParentAndCleanup(true);
  box_ = box;
  box_->setPosition(position);
  box_->setVisible(false);
  addChild(box_.get(), 1);
}

void GPopupBox::addBoxContent(fw::Node* node) {
  if (box_ && node) box_->addChild(node);
}

fw::Size GPopupBox::getBoxContentSize() const {
  return box_ ? box_->getContentSize() : fw::Size();
}

void GPopupBox::show(fw::Node* parent, int) {
  fw::Node* host = parent ? parent : fw::Director::getInstance()->getRunningScene();
  if (host) host->addChild(this, INT_MAX);

  background_->runAction(fw::FadeTo::create(kBackgroundFadeSeconds, backgroundOpacityShow_));
  background_->setVisible(backgroundVisible_);

  if (!box_) return;
  box_->setScale(0.0f);
  box_->setVisible(true);
  auto* grow = fw::Ease::create(fw::EaseCurve::ElasticOut, fw::ScaleTo::create(kBoxGrowSeconds, 1.0f),
                                kBoxElasticPeriod);
  auto* didShow = fw::CallFunc::create([this] { popupBoxDidShow(); });
  box_->runAction(fw::Sequence::create(grow, didShow));
}

void GPopupBox::hide() {
  removeAllChildrenWithCleanup(true);
  removeFromParentAndCleanup(true);
}
