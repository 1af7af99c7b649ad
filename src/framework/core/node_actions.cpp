// Node: running actions and scheduling callbacks through the action manager and the scheduler.
// Everything a node starts is paused while the node is not running.
#include "framework/core/action_manager.h"
#include "framework/core/actions.h"
#include "framework/core/node.h"
#include "framework/core/scheduler.h"

namespace fw {
namespace {

// scheduleUpdate() and unscheduleUpdate() share this key. It is an ordinary string key on the
// node, so unschedule("__update") stops the per-frame update too.
const char* const kUpdateKey = "__update";

}  // namespace

Action* Node::runAction(Action* action) {
  // running_ is read once, at this call, so a later change of running state must reach the manager
  // separately.
  actionManager_->addAction(action, this, !running_);
  return action;
}

void Node::stopAction(Action* action) {
  actionManager_->removeAction(action);
}

void Node::stopActionByTag(int tag) {
  actionManager_->removeActionByTag(tag, this);
}

void Node::stopAllActions() {
  actionManager_->removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int tag) const {
  return actionManager_->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
  return actionManager_->getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() {
  // The lambda captures a plain this and retains nothing, so the entry must be gone before the
  // node is destroyed. The virtual call reaches a subclass's update().
  scheduler_->schedule([this](float dt) { update(dt); }, this, 0, Scheduler::kRepeatForever, 0, !running_,
                       kUpdateKey);
}

void Node::unscheduleUpdate() {
  scheduler_->unschedule(kUpdateKey, this);
}

void Node::schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
  scheduler_->schedule(std::move(fn), this, interval, repeat, delay, !running_, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
  schedule(std::move(fn), interval, Scheduler::kRepeatForever, 0, key);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
  // Interval 0 with repeat 0 means no calls after the first: a delay of 2 gives one call, about
  // two seconds in.
  schedule(std::move(fn), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
  scheduler_->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
  return scheduler_->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
  // Goes by target rather than key, so it covers the scheduleUpdate() entry as well.
  scheduler_->unscheduleAllForTarget(this);
}

}  // namespace fw
