// Eased actions: one action over a table of time curves. Each curve is pinned at both ends
// (0 -> 0, 1 -> exactly 1), so an eased action finishes exactly at its target.
#include <array>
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

using Curve = float (*)(float t, float period);

// In the order of EaseCurve.
constexpr std::array<Curve, 6> kCurves = {
    [](float t, float) { return std::pow(2.0f, 10.0f * (t - 1.0f)); },
    [](float t, float) { return 1.0f - std::pow(2.0f, -10.0f * t); },
    [](float t, float) { return 1.0f - std::cos(t * kPi / 2); },
    [](float t, float) { return std::sin(t * kPi / 2); },
    [](float t, float) { return 0.5f * (1.0f - std::cos(t * kPi)); },
    [](float t, float period) {
      return std::pow(2.0f, -10.0f * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1.0f;
    },
};

}  // namespace

Ease::Ease(EaseCurve curve, ActionInterval* action, float period)
    : ActionInterval(action->getDuration()), inner_(action), curve_(curve), period_(period) {}

Ease* Ease::create(EaseCurve curve, ActionInterval* action, float period) {
  return action ? createAutoreleased<Ease>(curve, action, period > 0 ? period : 0.3f) : nullptr;
}

float Ease::at(EaseCurve curve, float t, float period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return kCurves[static_cast<size_t>(curve)](t, period > 0 ? period : 0.3f);
}

void Ease::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void Ease::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void Ease::update(float t) {
  inner_->update(at(curve_, t, period_));
}

}  // namespace fw
