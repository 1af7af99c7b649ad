// The action manager: runs every node's actions once a frame, in the order they were started.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/core/ref.h"

namespace fw {

class Action;
class Node;

class ActionManager {
 public:
  // The process-wide manager the director ticks and every node uses.
  static ActionManager* getInstance();
  ActionManager() = default;
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Starts action on target; the manager retains the action until it ends or is removed.
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, const Node* target);
  void removeAllActionsFromTarget(const Node* target);
  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  std::size_t getNumberOfRunningActions() const;
  // Whether an action steps at the next update (one that is neither paused nor ended).
  bool hasActiveActions() const;

  void pauseTarget(const Node* target);
  void resumeTarget(const Node* target);

  // Steps every running action by dt; finished actions are stopped and dropped.
  void update(float dt);

 private:
  struct Entry {
    RefPtr<Action> action;
    Node* target = nullptr;
    bool paused = false;
    bool removed = false;
  };
  void markRemoved(Entry& entry);
  void compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  bool updating_ = false;
};

}  // namespace fw
