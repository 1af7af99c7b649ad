// Interval, instant, composite and eased actions.
#include "framework/core/actions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/core/node.h"

namespace fw {
namespace {

// Frame times are floats summed in double: a millionth of a second (or of a run) decides that an
// end has been reached, so an action never lingers a frame past its duration.
constexpr double kEpsilon = 1e-6;

// Exactly b at the end (t is exactly 1 there); eases may pass values beyond 1 on the way.
float lerp(float a, float b, float t) {
  return t == 1.0f ? b : a + (b - a) * t;
}

}  // namespace

// --- bases -------------------------------------------------------------------------------

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  executed_ = false;
  done_ = false;
}

void ActionInstant::step(float) {
  update(1);
  done_ = true;
}

void ActionInstant::update(float) {
  if (executed_ || !target_) return;
  executed_ = true;
  execute();
}

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  firstTick_ = true;
}

void ActionInterval::step(float dt) {
  if (firstTick_) {
    firstTick_ = false;
    elapsed_ = 0;
  } else {
    elapsed_ += dt;
  }
  bool atEnd = duration_ <= 0 || elapsed_ + kEpsilon >= duration_;
  update(atEnd ? 1.0f : std::max(0.0f, static_cast<float>(elapsed_ / duration_)));
}

bool ActionInterval::isDone() const {
  return !firstTick_ && elapsed_ + kEpsilon >= duration_;
}

// --- simple interval actions ---------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
  return createAutoreleased<DelayTime>(duration);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  return createAutoreleased<MoveTo>(duration, position);
}

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveTo::update(float t) {
  if (target_) target_->setPosition(Vec2(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t)));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  return createAutoreleased<MoveBy>(duration, delta);
}

void MoveBy::startWithTarget(Node* target) {
  MoveTo::startWithTarget(target);
  end_ = start_ + delta_;
}

ScaleTo* ScaleTo::create(float duration, float scale) {
  return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
  if (target_) target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float scale) {
  return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
  return createAutoreleased<ScaleBy>(duration, scaleX, scaleY);
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  endX_ = startX_ * byX_;
  endY_ = startY_ * byY_;
}

RotateBy* RotateBy::create(float duration, float degrees) {
  return createAutoreleased<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateBy::update(float t) {
  if (target_) target_->setRotation(lerp(start_, start_ + by_, t));
}

RotateTo* RotateTo::create(float duration, float degrees) {
  return createAutoreleased<RotateTo>(duration, degrees);
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
  delta_ = std::remainder(end_ - start_, 360.0f);
}

void RotateTo::update(float t) {
  if (target_) target_->setRotation(t == 1.0f ? end_ : start_ + delta_ * t);
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  return createAutoreleased<FadeTo>(duration, opacity);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (!target_) return;
  float value = std::clamp(lerp(start_, end_, t), 0.0f, 255.0f);
  target_->setOpacity(static_cast<uint8_t>(std::lround(value)));
}

FadeIn* FadeIn::create(float duration) {
  return createAutoreleased<FadeIn>(duration);
}

FadeOut* FadeOut::create(float duration) {
  return createAutoreleased<FadeOut>(duration);
}

// --- instant actions ---------------------------------------------------------------------

CallFunc* CallFunc::create(std::function<void()> fn) {
  return createAutoreleased<CallFunc>(std::move(fn));
}

void CallFunc::execute() {
  if (fn_) fn_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
  return createAutoreleased<CallFuncN>(std::move(fn));
}

void CallFuncN::execute() {
  if (fn_) fn_(target_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
  return createAutoreleased<RemoveSelf>(cleanup);
}

void RemoveSelf::execute() {
  target_->removeFromParentAndCleanup(cleanup_);
}

Show* Show::create() {
  return createAutoreleased<Show>();
}

void Show::execute() {
  target_->setVisible(true);
}

Hide* Hide::create() {
  return createAutoreleased<Hide>();
}

void Hide::execute() {
  target_->setVisible(false);
}

}  // namespace fw
