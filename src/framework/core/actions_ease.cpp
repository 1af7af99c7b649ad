// Eased actions. Each curve is pinned at both ends (0 -> 0, 1 -> exactly 1), so an eased action
// finishes exactly at its target however the float arithmetic rounds in between.
#include <cmath>
#include <numbers>

#include "framework/core/actions.h"

namespace fw {
namespace {

// Reshapes the progress of an inner action while keeping its duration. ActionEase starts and stops
// the inner action along with itself, and its update() sends fractions between the ends through
// the subclass's ease(). The create functions return null for a null action, because the base
// constructor reads the action's duration.
constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

ActionEase::ActionEase(ActionInterval* action) : ActionInterval(action->getDuration()), inner_(action) {}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void ActionEase::update(float t) {
  // The exponential formulas miss the ends, giving about 0.001 at t = 0 for the In curve and 0.999
  // at t = 1 for the Out curve, so the ends bypass ease().
  if (t <= 0) {
    inner_->update(0);
  } else if (t >= 1) {
    inner_->update(1);
  } else {
    inner_->update(ease(t));
  }
}

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) {
  return action ? createAutoreleased<EaseExponentialIn>(action) : nullptr;
}

float EaseExponentialIn::ease(float t) const {
  return std::pow(2.0f, 10.0f * (t - 1.0f));
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
  return action ? createAutoreleased<EaseExponentialOut>(action) : nullptr;
}

float EaseExponentialOut::ease(float t) const {
  return 1.0f - std::pow(2.0f, -10.0f * t);
}

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
  return action ? createAutoreleased<EaseSineIn>(action) : nullptr;
}

float EaseSineIn::ease(float t) const {
  return 1.0f - std::cos(t * kPi / 2);
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
  return action ? createAutoreleased<EaseSineOut>(action) : nullptr;
}

float EaseSineOut::ease(float t) const {
  return std::sin(t * kPi / 2);
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
  return action ? createAutoreleased<EaseSineInOut>(action) : nullptr;
}

float EaseSineInOut::ease(float t) const {
  // Slow at both ends: 0.25 gives about 0.146 and 0.5 gives 0.5.
  return 0.5f * (1.0f - std::cos(t * kPi));
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
  // ease() divides by the period, so zero or a negative one is replaced by 0.3.
  return action ? createAutoreleased<EaseElasticOut>(action, period > 0 ? period : 0.3f) : nullptr;
}

float EaseElasticOut::ease(float t) const {
  // A quarter period of shift puts the sine at -1 when t = 0, so the curve starts at 0. It
  // overshoots on the way: with period 0.3, t = 0.15 gives about 1.35.
  float shift = period_ / 4;
  return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * 2 * kPi / period_) + 1.0f;
}

}  // namespace fw
