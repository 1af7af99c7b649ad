// Node: placement, the child list, running state, colour cascade, transforms and the tree dump.
// Actions and scheduling live in node_actions.cpp.
#include "framework/core/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/core/action_manager.h"
#include "framework/core/redraw_signal.h"
#include "framework/core/scheduler.h"

namespace fw {
namespace {

unsigned long long g_nextArrival = 0;

std::vector<NodeObserver*>& observers() {
  static std::vector<NodeObserver*> list;
  return list;
}

uint8_t multiply(uint8_t a, uint8_t b) {
  return static_cast<uint8_t>(a * b / 255);
}

Color3B multiply(const Color3B& a, const Color3B& b) {
  return {multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b)};
}

}  // namespace

Node::Node() : scheduler_(Scheduler::getInstance()), actionManager_(ActionManager::getInstance()) {}

Node* Node::create() {
  return createAutoreleased<Node>();
}

bool Node::init() {
  return true;
}

Node::~Node() {
  for (NodeObserver* observer : observers()) observer->nodeDestroyed(this);
  actionManager_->removeAllActionsFromTarget(this);
  scheduler_->unscheduleAllForTarget(this);
  std::vector<Node*> children;
  children.swap(children_);
  for (Node* child : children) {
    child->parent_ = nullptr;
    child->release();
  }
}

void Node::addObserver(NodeObserver* observer) {
  observers().push_back(observer);
}

void Node::removeObserver(NodeObserver* observer) {
  auto& list = observers();
  list.erase(std::remove(list.begin(), list.end(), observer), list.end());
}

// --- placement ---------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
  if (position == position_) return;
  position_ = position;
  markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
  if (anchor == anchorPoint_) return;
  anchorPoint_ = anchor;
  markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
  return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) {
  if (size == contentSize_) return;
  contentSize_ = size;
  markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  if (ignore == ignoreAnchorForPosition_) return;
  ignoreAnchorForPosition_ = ignore;
  markTransformDirty();
}

void Node::setScale(float scale) {
  setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
  setScaleX(scaleX);
  setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
  if (scaleX == scaleX_) return;
  scaleX_ = scaleX;
  markTransformDirty();
}

void Node::setScaleY(float scaleY) {
  if (scaleY == scaleY_) return;
  scaleY_ = scaleY;
  markTransformDirty();
}

void Node::setRotation(float degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  markTransformDirty();
}

void Node::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  contentChanged();
}

void Node::setLocalZOrder(int z) {
  if (z == localZOrder_) return;
  localZOrder_ = z;
  contentChanged();
  // A node that changes layer goes after the nodes already in its new layer.
  orderOfArrival_ = ++g_nextArrival;
  if (parent_) parent_->childrenOrderDirty_ = true;
}

// --- tree --------------------------------------------------------------------------------

void Node::addChild(Node* child) {
  addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
  addChild(child, localZOrder, child ? child->tag_ : 0);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child || child->parent_) return;
  for (Node* ancestor = this; ancestor; ancestor = ancestor->parent_)
    if (ancestor == child) return;  // would make a cycle
  child->tag_ = tag;
  insertChild(child, localZOrder);
  if (running_) {
    child->enterTree();
    if (transitionFinished_) child->enterTransitionDidFinishTree();
  }
}

void Node::insertChild(Node* child, int z) {
  child->retain();
  child->parent_ = this;
  child->localZOrder_ = z;
  child->orderOfArrival_ = ++g_nextArrival;
  children_.push_back(child);
  childrenOrderDirty_ = true;
  contentChanged();
  child->markWorldDirty();
  child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
  child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  detachChild(child, static_cast<std::size_t>(it - children_.begin()), cleanup);
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
  // Taken out of the list first, so a callback below that removes it again finds nothing to do.
  RefPtr<Node> keep(child);
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  child->release();
  contentChanged();
  if (child->running_) {
    child->exitTransitionDidStartTree();
    child->exitTree();
  }
  if (cleanup) child->cleanup();
  child->parent_ = nullptr;
  child->markWorldDirty();
  child->updateDisplayedColor(Color3B::WHITE);
  child->updateDisplayedOpacity(255);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!children_.empty()) detachChild(children_.front(), 0, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
  if (child && child->parent_ == this) child->setLocalZOrder(localZOrder);
}

Node* Node::getChildByTag(int tag) const {
  for (Node* child : getChildren())
    if (child->tag_ == tag) return child;
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : getChildren())
    if (child->name_ == name) return child;
  return nullptr;
}

const std::vector<Node*>& Node::getChildren() const {
  sortAllChildren();
  return children_;
}

Node* Node::getRoot() {
  Node* node = this;
  while (node->parent_) node = node->parent_;
  return node;
}

void Node::sortAllChildren() const {
  if (!childrenOrderDirty_) return;
  std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  childrenOrderDirty_ = false;
}

std::vector<RefPtr<Node>> Node::childrenSnapshot() const {
  const auto& children = getChildren();
  return std::vector<RefPtr<Node>>(children.begin(), children.end());
}

// --- running state -----------------------------------------------------------------------

void Node::enterTree() {
  if (running_) return;
  running_ = true;
  scheduler_->resumeTarget(this);
  actionManager_->resumeTarget(this);
  onEnter();
  for (const RefPtr<Node>& child : childrenSnapshot()) {
    // A callback on the way may take this node off the stage: the rest stays out with it.
    if (!running_) break;
    if (child->parent_ == this) child->enterTree();
  }
}

void Node::exitTree() {
  if (!running_) return;
  for (const RefPtr<Node>& child : childrenSnapshot())
    if (child->parent_ == this) child->exitTree();
  onExit();
  running_ = false;
  transitionFinished_ = false;
  scheduler_->pauseTarget(this);
  actionManager_->pauseTarget(this);
}

void Node::enterTransitionDidFinishTree() {
  if (transitionFinished_ || !running_) return;
  transitionFinished_ = true;
  onEnterTransitionDidFinish();
  for (const RefPtr<Node>& child : childrenSnapshot()) {
    if (!transitionFinished_) break;  // left the stage meanwhile
    if (child->parent_ == this) child->enterTransitionDidFinishTree();
  }
}

void Node::exitTransitionDidStartTree() {
  if (!running_) return;
  onExitTransitionDidStart();
  for (const RefPtr<Node>& child : childrenSnapshot())
    if (child->parent_ == this) child->exitTransitionDidStartTree();
}

void Node::cleanup() {
  actionManager_->removeAllActionsFromTarget(this);
  scheduler_->unscheduleAllForTarget(this);
  for (const RefPtr<Node>& child : childrenSnapshot()) child->cleanup();
}

// --- colour and opacity ------------------------------------------------------------------

void Node::setColor(const Color3B& color) {
  color_ = color;
  bool inherit = parent_ && parent_->cascadeColor_;
  updateDisplayedColor(inherit ? parent_->displayedColor_ : Color3B::WHITE);
}

void Node::setOpacity(uint8_t opacity) {
  opacity_ = opacity;
  bool inherit = parent_ && parent_->cascadeOpacity_;
  updateDisplayedOpacity(inherit ? parent_->displayedOpacity_ : 255);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
  const Color3B displayed = multiply(color_, parentColor);
  if (!(displayed == displayedColor_)) contentChanged();
  displayedColor_ = displayed;
  const Color3B& passed = cascadeColor_ ? displayedColor_ : Color3B::WHITE;
  for (Node* child : children_) child->updateDisplayedColor(passed);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
  const uint8_t displayed = multiply(opacity_, parentOpacity);
  if (displayed != displayedOpacity_) contentChanged();
  displayedOpacity_ = displayed;
  uint8_t passed = cascadeOpacity_ ? displayedOpacity_ : 255;
  for (Node* child : children_) child->updateDisplayedOpacity(passed);
}

void Node::setCascadeColorEnabled(bool enabled) {
  if (enabled == cascadeColor_) return;
  cascadeColor_ = enabled;
  setColor(color_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  if (enabled == cascadeOpacity_) return;
  cascadeOpacity_ = enabled;
  setOpacity(opacity_);
}

// --- transforms --------------------------------------------------------------------------

void Node::contentChanged() {
  RedrawSignal::raise();
}

void Node::markTransformDirty() {
  contentChanged();
  transformDirty_ = true;
  markWorldDirty();
}

void Node::markWorldDirty() {
  // A node whose world transform is stale already has a stale subtree: a clean node always has
  // a clean parent, because computing a world transform computes the parent's first.
  if (worldDirty_) return;
  worldDirty_ = true;
  inverseDirty_ = true;
  for (Node* child : children_) child->markWorldDirty();
}

const AffineTransform& Node::getNodeToParentTransform() const {
  if (!transformDirty_) return nodeToParent_;
  Vec2 anchor = getAnchorPointInPoints();
  float x = position_.x, y = position_.y;
  if (ignoreAnchorForPosition_) {
    x += anchor.x;
    y += anchor.y;
  }
  float cosine = 1, sine = 0;
  if (rotation_ != 0) {
    float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
    cosine = std::cos(radians);
    sine = std::sin(radians);
  }
  // Scale, then rotate clockwise, about the anchor point; then move the anchor to (x, y).
  AffineTransform& t = nodeToParent_;
  t.a = scaleX_ * cosine;
  t.b = -scaleX_ * sine;
  t.c = scaleY_ * sine;
  t.d = scaleY_ * cosine;
  t.tx = x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = y - (t.b * anchor.x + t.d * anchor.y);
  transformDirty_ = false;
  return nodeToParent_;
}

const AffineTransform& Node::getNodeToWorldTransform() const {
  if (!worldDirty_) return nodeToWorld_;
  nodeToWorld_ = parent_
                     ? AffineTransform::concat(getNodeToParentTransform(), parent_->getNodeToWorldTransform())
                     : getNodeToParentTransform();
  worldDirty_ = false;
  return nodeToWorld_;
}

const AffineTransform& Node::getWorldToNodeTransform() const {
  if (worldDirty_ || inverseDirty_) {
    worldToNode_ = getNodeToWorldTransform().invert();
    inverseDirty_ = false;
  }
  return worldToNode_;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- drawing -----------------------------------------------------------------------------

void Node::visit(RenderTarget* target, const AffineTransform& parentToWorld) {
  if (!visible_) return;
  AffineTransform world = AffineTransform::concat(getNodeToParentTransform(), parentToWorld);
  sortAllChildren();
  std::size_t i = 0;
  for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) children_[i]->visit(target, world);
  draw(target, world);
  for (; i < children_.size(); ++i) children_[i]->visit(target, world);
}

// --- tree dump ---------------------------------------------------------------------------

JsonValue Node::toJson() const {
  auto pair = [](float a, float b) { return JsonValue::array().push(a).push(b); };
  Rect box = getNodeToWorldTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
  JsonValue out = JsonValue::object();
  out.set("type", typeName());
  out.set("tag", tag_);
  out.set("z", localZOrder_);
  out.set("pos", pair(position_.x, position_.y));
  out.set("anchor", pair(anchorPoint_.x, anchorPoint_.y));
  out.set("size", pair(contentSize_.width, contentSize_.height));
  out.set("scale", pair(scaleX_, scaleY_));
  out.set("rotation", rotation_);
  out.set("visible", visible_);
  out.set("opacity", static_cast<int>(opacity_));
  out.set("color", JsonValue::array().push(int(color_.r)).push(int(color_.g)).push(int(color_.b)));
  out.set(
      "box",
      JsonValue::array().push(box.origin.x).push(box.origin.y).push(box.size.width).push(box.size.height));
  describe(out);
  JsonValue children = JsonValue::array();
  for (Node* child : getChildren()) children.push(child->toJson());
  out.set("children", std::move(children));
  return out;
}

}  // namespace fw
