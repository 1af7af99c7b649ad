// Sequence, spawn, repeat and repeat-forever. Children get their times from the parent's, so
// time left over by one child is where the next begins, and a child's end is always update(1).
// A child's callback may stop the whole action (its node removed with cleanup): every loop
// checks that the action still has a target after each call into a child.
#include <algorithm>

#include "framework/core/actions.h"
#include "framework/core/node.h"

namespace fw {
namespace {

// Runs child actions in order, side by side or repeatedly by mapping the parent's progress onto
// each child's. Sequence, Spawn and Repeat turn the fraction given to update() into seconds or
// runs and hand the child its own fraction; RepeatForever works in seconds and drives its inner
// action through step(). The first three also record which children have started or finished, so
// stop() reaches just those still running. startWithTarget() resets that record and has to come
// before update().
constexpr double kEpsilon = 1e-6;

float sumDurations(const std::vector<FiniteTimeAction*>& actions) {
  double total = 0;
  for (auto* a : actions)
    if (a) total += a->getDuration();
  return static_cast<float>(total);
}

float maxDuration(const std::vector<FiniteTimeAction*>& actions) {
  float longest = 0;
  for (auto* a : actions)
    if (a) longest = std::max(longest, a->getDuration());
  return longest;
}

}  // namespace

// --- Sequence ----------------------------------------------------------------------------

Sequence* Sequence::createWithArray(const std::vector<FiniteTimeAction*>& actions) {
  return createAutoreleased<Sequence>(actions);
}

// Null entries are skipped here as they are in sumDurations, so ends_ stays parallel to actions_
// and its last entry matches the total. Durations 1, 0 and 2 give ends 1, 1 and 3.
Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(sumDurations(actions)) {
  double end = 0;
  for (auto* action : actions) {
    if (!action) continue;
    end += action->getDuration();
    actions_.emplace_back(action);
    ends_.push_back(end);
  }
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

void Sequence::stop() {
  // Earlier children were stopped in update() and later ones have not started, so just the current
  // one can need stopping.
  if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
  ActionInterval::stop();
}

void Sequence::update(float t) {
  double now = static_cast<double>(t) * duration_;
  // The fraction is a float, so its rounding error in seconds grows with the duration: the
  // tolerance is 1e-6 s up to one second and 1e-4 s at 100 s.
  double tolerance = kEpsilon * std::max(1.0, static_cast<double>(duration_));
  // One update can pass several children. With durations 1, 0 and 2 and t = 0.5, now is 1.5: the
  // first two are started, finished and stopped, and the third starts at (1.5 - 1) / 2 = 0.25.
  while (current_ < actions_.size()) {
    FiniteTimeAction* action = actions_[current_];
    if (!currentStarted_) {
      action->startWithTarget(target_);
      currentStarted_ = true;
    }
    // At t >= 1 each remaining child is finished whatever the rounding in ends_, so none is left
    // partly run.
    bool finished = t >= 1 || now + tolerance >= ends_[current_];
    if (!finished) {
      double start = ends_[current_] - action->getDuration();
      action->update(static_cast<float>(std::clamp((now - start) / action->getDuration(), 0.0, 1.0)));
      return;
    }
    action->update(1);
    // Without a target, stop() has already run from inside the child's update and has stopped this
    // child, so it must not be stopped a second time.
    if (!target_) return;
    action->stop();
    ++current_;
    currentStarted_ = false;
  }
}

// --- Spawn -------------------------------------------------------------------------------

Spawn* Spawn::createWithArray(const std::vector<FiniteTimeAction*>& actions) {
  return createAutoreleased<Spawn>(actions);
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(maxDuration(actions)) {
  for (auto* action : actions)
    if (action) actions_.emplace_back(action);
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // One flag per child, cleared on each start, since stop() and update() look it up by the child's
  // index.
  finished_.assign(actions_.size(), false);
  for (auto& action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i)
    if (!finished_[i]) actions_[i]->stop();
  ActionInterval::stop();
}

void Spawn::update(float t) {
  double now = static_cast<double>(t) * duration_;
  for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
    if (finished_[i]) continue;
    double d = actions_[i]->getDuration();
    // Children of 1 s and 2 s at t = 0.75 give now = 1.5: the first ends, the second gets 0.75.
    // The d <= 0 test also keeps a zero duration out of the division.
    bool atEnd = t >= 1 || d <= 0 || now + kEpsilon >= d;
    actions_[i]->update(atEnd ? 1.0f : static_cast<float>(now / d));
    // The flag is set after the child's update: if that update stopped the spawn, stop() saw the
    // flag still false and stopped this child itself.
    if (atEnd && target_) {
      finished_[i] = true;
      actions_[i]->stop();
    }
  }
}

// --- Repeat ------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  // The constructor reads the action's duration, so null has to be turned away before it.
  return action ? createAutoreleased<Repeat>(action, times) : nullptr;
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(static_cast<float>(action->getDuration() * static_cast<double>(times))),
      inner_(action),
      times_(times) {}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  // With zero times the inner action is not started, and the same comparison in stop() and
  // update() then leaves it alone.
  if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
  if (completed_ < times_) inner_->stop();
  ActionInterval::stop();
}

void Repeat::update(float t) {
  // Progress counted in runs: 3 times at t = 0.5 gives 1.5, so one run is completed and the second
  // is set to 0.5.
  double runs = static_cast<double>(t) * times_;
  while (completed_ < times_) {
    bool finishing = t >= 1 || runs + kEpsilon >= completed_ + 1.0;
    if (!finishing) break;
    inner_->update(1);
    if (!target_) return;
    inner_->stop();
    if (++completed_ < times_) inner_->startWithTarget(target_);
  }
  // The tolerance may count a run as complete slightly early, which makes runs - completed_ a tiny
  // negative number; it is raised to 0.
  if (completed_ < times_) inner_->update(static_cast<float>(std::max(0.0, runs - completed_)));
}

// --- RepeatForever -----------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
  return action ? createAutoreleased<RepeatForever>(action) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

void RepeatForever::step(float dt) {
  inner_->step(dt);
  // A run of zero length restarts once per frame, not in an endless loop.
  if (!target_ || !inner_->isDone()) return;
  double leftover = inner_->getElapsed() - inner_->getDuration();
  inner_->startWithTarget(target_);
  inner_->step(0);
  // A long frame may cover several runs: a 1 s action with 2.5 s elapsed leaves 1.5 s, enough for
  // one more full run and half of the next.
  while (target_ && leftover > 0 && inner_->getDuration() > 0) {
    inner_->step(static_cast<float>(leftover));
    if (!target_ || !inner_->isDone()) return;
    leftover = inner_->getElapsed() - inner_->getDuration();
    inner_->startWithTarget(target_);
    inner_->step(0);
  }
}

}  // namespace fw
