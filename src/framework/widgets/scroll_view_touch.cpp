// Scroll view dragging: a touch inside the view becomes a drag once it has moved a few points;
// the content follows the finger along the scroll direction, and after the finger lifts it glides
// on with the last step, slowing down, and settles back inside the limits.
#include <algorithm>
#include <cmath>

#include "framework/widgets/scroll_view.h"

namespace fw {
namespace {

const char* const kDeaccelerateKey = "scrollView.deaccelerate";
constexpr float kDeaccelerationRate = 0.95f;  // per 1/60 s frame
constexpr float kStopSpeed = 1.0f;            // points per frame

}  // namespace

bool ScrollView::isShownOnScreen() const {
  for (const Node* node = this; node; node = node->getParent())
    if (!node->isVisible()) return false;
  return true;
}

bool ScrollView::hasTouch(const Touch* touch) const {
  return std::find(touches_.begin(), touches_.end(), touch) != touches_.end();
}

void ScrollView::removeTouch(const Touch* touch) {
  touches_.erase(std::remove(touches_.begin(), touches_.end(), touch), touches_.end());
}

Vec2 ScrollView::restrictToDirection(Vec2 delta) const {
  if (direction_ == Direction::HORIZONTAL) delta.y = 0;
  if (direction_ == Direction::VERTICAL) delta.x = 0;
  if (direction_ == Direction::NONE) delta = Vec2();
  return delta;
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
  if (!isShownOnScreen() || !touches_.empty() || !getViewRect().containsPoint(touch->getLocation()))
    return false;
  touches_.push_back(touch);
  touchPoint_ = convertToNodeSpace(touch->getLocation());
  touchMoved_ = false;
  dragging_ = true;
  scrollDistance_ = Vec2();
  unschedule(kDeaccelerateKey);
  // The finger takes over from a glide or settle in progress; the animation would undo the drag.
  stopAnimatedScroll();
  return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
  if (!isShownOnScreen() || !hasTouch(touch) || !dragging_) return;
  Vec2 point = convertToNodeSpace(touch->getLocation());
  Vec2 step = restrictToDirection(point - touchPoint_);
  if (!touchMoved_ && step.length() < kDragThreshold) return;
  // The step that crosses the threshold does not move the content, so it does not jump.
  if (!touchMoved_) step = Vec2();
  touchPoint_ = point;
  touchMoved_ = true;
  if (!getViewRect().containsPoint(touch->getLocation())) return;
  scrollDistance_ = step;
  Vec2 offset = getContentOffset() + step;
  setContentOffset(bounceable_ ? clampToBounce(offset) : offset);
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
  if (hasTouch(touch)) {
    // A view hidden during the drag still lets go of the touch (or it would refuse every later
    // one); it just does not glide.
    if (touches_.size() == 1 && touchMoved_ && isShownOnScreen())
      schedule([this](float dt) { deaccelerateScrolling(dt); }, 0, kDeaccelerateKey);
    removeTouch(touch);
  }
  if (touches_.empty()) dragging_ = touchMoved_ = false;
}

void ScrollView::onExit() {
  // The dispatcher tells a view off the stage nothing more about its touches: forget them, or
  // it would refuse every touch once it is back.
  touches_.clear();
  dragging_ = touchMoved_ = false;
  unschedule(kDeaccelerateKey);
  Layer::onExit();
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
  removeTouch(touch);
  if (!touches_.empty()) return;
  dragging_ = touchMoved_ = false;
  relocateContainer(true);
}

void ScrollView::deaccelerateScrolling(float dt) {
  if (dragging_) {
    unschedule(kDeaccelerateKey);
    return;
  }
  float frames = dt * 60.0f;
  Vec2 offset = getContentOffset() + scrollDistance_ * frames;
  Vec2 limited = bounceable_ ? clampToBounce(offset) : clampToLimits(offset);
  setContentOffset(limited);
  scrollDistance_ *= std::pow(kDeaccelerationRate, frames);
  bool slow = std::fabs(scrollDistance_.x) <= kStopSpeed && std::fabs(scrollDistance_.y) <= kStopSpeed;
  // Reaching the edge of the bounce area ends the glide too.
  if (slow || limited != offset) {
    unschedule(kDeaccelerateKey);
    relocateContainer(true);
  }
}

}  // namespace fw
