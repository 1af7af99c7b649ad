// Entries stay in place while actions step: an action's callback may stop actions, start new ones
// or remove (and free) its own node. Removed entries are marked and dropped when the step ends.
#include "framework/core/action_manager.h"

#include <algorithm>

#include "framework/core/actions.h"
#include "framework/core/node.h"

namespace fw {

ActionManager* ActionManager::getInstance() {
  // Never destroyed, so nodes released during static destruction still find it.
  static ActionManager* manager = new ActionManager();
  return manager;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  auto entry = std::make_unique<Entry>();
  entry->action = action;
  entry->target = target;
  entry->paused = paused;
  entries_.push_back(std::move(entry));
  action->startWithTarget(target);
}

void ActionManager::markRemoved(Entry& entry) {
  if (entry.removed) return;
  entry.removed = true;
  entry.action->stop();
}

void ActionManager::removeAction(Action* action) {
  for (auto& entry : entries_)
    if (entry->action.get() == action && !entry->removed) {
      markRemoved(*entry);
      break;
    }
  compact();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
  for (auto& entry : entries_)
    if (!entry->removed && entry->target == target && entry->action->getTag() == tag) {
      markRemoved(*entry);
      break;
    }
  compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  for (auto& entry : entries_)
    if (entry->target == target) markRemoved(*entry);
  compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  for (const auto& entry : entries_)
    if (!entry->removed && entry->target == target && entry->action->getTag() == tag) return entry->action;
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [&](const auto& e) { return !e->removed && e->target == target; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->removed; }));
}

bool ActionManager::hasActiveActions() const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [](const auto& e) { return !e->removed && !e->paused; });
}

void ActionManager::pauseTarget(const Node* target) {
  for (auto& entry : entries_)
    if (entry->target == target) entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
  for (auto& entry : entries_)
    if (entry->target == target) entry->paused = false;
}

void ActionManager::update(float dt) {
  bool outermost = !updating_;
  updating_ = true;
  std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (entry.removed || entry.paused) continue;
    RefPtr<Node> keepTarget(entry.target);
    RefPtr<Action> keepAction(entry.action);
    entry.action->step(dt);
    if (!entry.removed && entry.action->isDone()) markRemoved(entry);
  }
  if (outermost) {
    updating_ = false;
    compact();
  }
}

void ActionManager::compact() {
  if (updating_) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->removed; }),
                 entries_.end());
}

}  // namespace fw
