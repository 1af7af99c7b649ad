// Listener registration and priority order.
#include "framework/input/event_dispatcher.h"

#include <algorithm>
#include <unordered_map>

namespace fw {
namespace {

// Draw-order ranks of the nodes of one tree: a node's own rank is its place in drawing order;
// its subtree end is the rank after its last descendant.
struct DrawRanks {
  std::unordered_map<const Node*, double> own, subtreeEnd;
  double next = 0;

  void walk(const Node* node) {
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) walk(children[i]);
    own[node] = next++;
    for (; i < children.size(); ++i) walk(children[i]);
    subtreeEnd[node] = next;
  }
};

// 0 before the scene graph, 1 the scene graph, 2 after it.
int band(const EventListener* l) {
  if (l->getSceneGraphNode()) return 1;
  return l->getFixedPriority() < 0 ? 0 : 2;
}

}  // namespace

EventDispatcher* EventDispatcher::getInstance() {
  // Never destroyed: nodes freed during static destruction still report to it.
  static EventDispatcher* dispatcher = new EventDispatcher();
  return dispatcher;
}

EventDispatcher::EventDispatcher() {
  Node::addObserver(this);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node || listener->registered_) return;
  listener->node_ = node;
  listener->fixedPriority_ = 0;
  listener->registered_ = true;
  listener->order_ = nextOrder_++;
  listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
  if (!listener || listener->registered_) return;
  listener->node_ = nullptr;
  listener->fixedPriority_ = fixedPriority;
  listener->registered_ = true;
  listener->order_ = nextOrder_++;
  listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [&](const RefPtr<EventListener>& l) { return l.get() == listener; });
  if (it == listeners_.end()) return;
  listener->registered_ = false;
  listener->node_ = nullptr;
  listeners_.erase(it);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
  std::vector<RefPtr<EventListener>> kept;
  for (auto& listener : listeners_) {
    if (listener->node_ == node) {
      listener->registered_ = false;
      listener->node_ = nullptr;
    } else {
      kept.push_back(listener);
    }
  }
  listeners_.swap(kept);
  if (recursive)
    for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& listener : listeners_) {
    listener->registered_ = false;
    listener->node_ = nullptr;
  }
  listeners_.clear();
}

void EventDispatcher::nodeDestroyed(Node* node) {
  if (std::none_of(listeners_.begin(), listeners_.end(),
                   [&](const RefPtr<EventListener>& l) { return l->node_ == node; }))
    return;
  removeEventListenersForTarget(node, false);
}

bool EventDispatcher::canReceive(const EventListener* listener) const {
  if (!listener->registered_ || !listener->isEnabled()) return false;
  return !listener->node_ || listener->node_->isRunning();
}

std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(EventListener::Type type) const {
  std::vector<RefPtr<EventListener>> result;
  std::unordered_map<const Node*, bool> walkedRoots;
  DrawRanks ranks;
  for (const auto& listener : listeners_) {
    if (listener->getType() != type || !canReceive(listener)) continue;
    result.push_back(listener);
    if (Node* node = listener->node_) {
      Node* root = node->getRoot();
      if (!walkedRoots[root]) {
        walkedRoots[root] = true;
        ranks.walk(root);
      }
    }
  }
  auto rank = [&](const EventListener* l) {
    return l->beforeDescendants_ ? ranks.subtreeEnd[l->node_] - 0.5 : ranks.own[l->node_];
  };
  std::stable_sort(result.begin(), result.end(), [&](const auto& a, const auto& b) {
    int bandA = band(a), bandB = band(b);
    if (bandA != bandB) return bandA < bandB;
    if (bandA == 1) {
      double ra = rank(a), rb = rank(b);
      if (ra != rb) return ra > rb;  // drawn later = on top = asked first
    } else if (a->fixedPriority_ != b->fixedPriority_) {
      return a->fixedPriority_ < b->fixedPriority_;
    }
    return a->order_ < b->order_;
  });
  return result;
}

}  // namespace fw
