// Press, release and click animation of the zoom buttons.
#include "ui/qz_menu_item_zoom.h"

#include "framework/core/actions.h"

namespace {
constexpr float kScaleSeconds = 0.6f;
constexpr float kScaleElasticPeriod = 0.3f;
constexpr float kJellyHalfSeconds = 0.7f;

float meanScale(const fw::Node* node) {
  return (node->getScaleX() + node->getScaleY()) * 0.5f;
}
}  // namespace

bool QzMenuItemZoom::initWithCallback(ui::SenderCallback callback) {
  if (!fw::MenuItem::init()) return false;
  setCallback(std::move(callback));
  return true;
}

void QzMenuItemZoom::selected() {
  if (!isEnabled()) return;
  fw::MenuItem::selected();
  // A press that interrupts the return animation keeps the rest scale taken at the earlier press.
  if (getActionByTag(kScaleActionTag)) {
    stopActionByTag(kScaleActionTag);
  } else {
    restScale_ = jellyEnabled_ ? meanScale(this) : getScaleX();
  }
  runScaleAnimation(restScale_ * zoomScale_);
}

void QzMenuItemZoom::unselected() {
  if (!isEnabled()) return;
  fw::MenuItem::unselected();
  stopActionByTag(kScaleActionTag);
  runScaleAnimation(restScale_);
}

void QzMenuItemZoom::activate() {
  if (!isEnabled()) return;
  stopActionByTag(kScaleActionTag);
  runScaleAnimation(restScale_);
  fw::MenuItem::activate();
}

void QzMenuItemZoom::setJellyEnabled(bool enabled) {
  jellyEnabled_ = enabled;
  if (!enabled) stopActionByTag(kJellyActionTag);
}

void QzMenuItemZoom::runScaleAnimation(float scale) {
  stopActionByTag(kJellyActionTag);
  fw::ActionInterval* scaleTo = fw::ScaleTo::create(kScaleSeconds, scale);
  if (elasticEnabled_) scaleTo = fw::Ease::create(fw::EaseCurve::ElasticOut, scaleTo, kScaleElasticPeriod);
  fw::Action* animation = scaleTo;
  if (jellyEnabled_)
    animation = fw::Sequence::create(scaleTo, fw::CallFunc::create([this] { startJelly(); }));
  animation->setTag(kScaleActionTag);
  runAction(animation);
}

void QzMenuItemZoom::startJelly() {
  if (!jellyEnabled_ || getActionByTag(kJellyActionTag)) return;
  stopActionByTag(kScaleActionTag);
  const float m = meanScale(this);
  auto* squeeze = fw::ScaleTo::create(kJellyHalfSeconds, 0.95f * m, 1.05f * m);
  auto* stretch = fw::ScaleTo::create(kJellyHalfSeconds, 1.05f * m, 0.95f * m);
  auto* wobble = fw::RepeatForever::create(fw::Sequence::create(squeeze, stretch));
  wobble->setTag(kJellyActionTag);
  runAction(wobble);
}
