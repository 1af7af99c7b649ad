// Node: the element of the scene tree. Placement (position, anchor, size, scale, rotation), the
// children in draw order, the running state with its enter/exit callbacks, colour and opacity,
// cached transforms, actions and scheduled callbacks, drawing, and the tree-dump description.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/color.h"
#include "framework/core/geometry.h"
#include "framework/core/json.h"
#include "framework/core/ref.h"
#include "framework/core/render_target.h"

namespace fw {

class Action;
class ActionManager;
class Scheduler;
class Node;

// Told when a node is destroyed, so services that keep plain node pointers (the event
// dispatcher's listeners) can forget it.
class NodeObserver {
 public:
  virtual ~NodeObserver() = default;
  virtual void nodeDestroyed(Node* node) = 0;
};

class Node : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  static Node* create();
  virtual bool init();
  ~Node() override;
  // The class name the tree dump reports; every node class overrides it with its own name.
  virtual const char* typeName() const { return "Node"; }

  // --- placement -------------------------------------------------------------------------
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  // Anchor in normalised coordinates of the content size: (0.5, 0.5) is the centre.
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  Vec2 getAnchorPointInPoints() const;
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }
  // When set, the position places the node's bottom-left corner instead of its anchor point
  // (scale and rotation still pivot on the anchor).
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }
  virtual void setScale(float scale);
  void setScale(float scaleX, float scaleY);
  virtual void setScaleX(float scaleX);
  virtual void setScaleY(float scaleY);
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // Degrees, clockwise.
  virtual void setRotation(float degrees);
  float getRotation() const { return rotation_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  // Children draw in increasing z-order; equal z-orders keep the order they were added in.
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZOrder_; }

  // --- tree ------------------------------------------------------------------------------
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  // Cleanup stops the child's (and its subtree's) actions and scheduled callbacks.
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeFromParent() { removeFromParentAndCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  void removeAllChildrenWithCleanup(bool cleanup);
  void reorderChild(Node* child, int localZOrder);
  // The first child with the tag, or null.
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  // The children in draw order.
  const std::vector<Node*>& getChildren() const;
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  // The root of the tree this node is in (itself when it has no parent).
  Node* getRoot();
  // Sorts the children into draw order when they changed (stable by z-order).
  void sortAllChildren() const;

  // --- running state ---------------------------------------------------------------------
  bool isRunning() const { return running_; }
  // Hooks of the running state. The tree calls onEnter of a parent before its children's and
  // onExit of the children before their parent's, whether or not an override calls the base.
  virtual void onEnter() {}
  virtual void onEnterTransitionDidFinish() {}
  virtual void onExitTransitionDidStart() {}
  virtual void onExit() {}
  // Stops actions and scheduled callbacks of this node and its subtree.
  virtual void cleanup();
  // Drive the hooks over the subtree (used by scenes, the director and addChild/removeChild).
  void enterTree();
  void exitTree();
  void enterTransitionDidFinishTree();
  void exitTransitionDidStartTree();

  // --- colour and opacity ----------------------------------------------------------------
  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return color_; }
  const Color3B& getDisplayedColor() const { return displayedColor_; }
  virtual void setOpacity(uint8_t opacity);
  uint8_t getOpacity() const { return opacity_; }
  uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
  // With cascading on, the children's displayed colour (opacity) is multiplied by this node's.
  void setCascadeColorEnabled(bool enabled);
  bool isCascadeColorEnabled() const { return cascadeColor_; }
  void setCascadeOpacityEnabled(bool enabled);
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  virtual void updateDisplayedColor(const Color3B& parentColor);
  virtual void updateDisplayedOpacity(uint8_t parentOpacity);

  // --- transforms ------------------------------------------------------------------------
  const AffineTransform& getNodeToParentTransform() const;
  AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().invert(); }
  const AffineTransform& getNodeToWorldTransform() const;
  const AffineTransform& getWorldToNodeTransform() const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // The content rectangle in the parent's coordinates.
  Rect getBoundingBox() const;

  // --- actions ---------------------------------------------------------------------------
  Action* runAction(Action* action);
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActions();
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // --- scheduling ------------------------------------------------------------------------
  // update(dt) every frame while running.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt) {}
  // fn every `interval` seconds (0: every frame), first after `delay`, then `repeat` more times
  // (Scheduler::kRepeatForever for ever). Only fires while the node is running.
  void schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                const std::string& key);
  void schedule(std::function<void(float)> fn, float interval, const std::string& key);
  void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();

  // --- drawing ---------------------------------------------------------------------------
  // Draws children with z-order below 0, then this node, then the other children. Invisible
  // nodes draw nothing, children included.
  virtual void visit(RenderTarget* target, const AffineTransform& parentToWorld);
  // Draws this node alone; nodeToWorld maps its content coordinates to design coordinates.
  virtual void draw(RenderTarget* target, const AffineTransform& nodeToWorld) {}

  // --- tree dump -------------------------------------------------------------------------
  // The common fields of DESIGN's tree JSON; then describe() adds the class's own.
  JsonValue toJson() const;
  // Adds class-specific fields (`texture`, `text`, `enabled`, ...). Overrides call the base.
  virtual void describe(JsonValue& out) const {}

  static void addObserver(NodeObserver* observer);
  static void removeObserver(NodeObserver* observer);

  Node();

 protected:
  // Marks the cached transforms of this node and its subtree as stale.
  void markTransformDirty();

  Scheduler* scheduler_;
  ActionManager* actionManager_;

 private:
  void insertChild(Node* child, int z);
  void detachChild(Node* child, std::size_t index, bool cleanup);
  void markWorldDirty();
  // A retained copy of the children, safe to walk while callbacks change the real list.
  std::vector<RefPtr<Node>> childrenSnapshot() const;

  Vec2 position_;
  Vec2 anchorPoint_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool visible_ = true;
  bool ignoreAnchorForPosition_ = false;
  int tag_ = INVALID_TAG;
  std::string name_;
  int localZOrder_ = 0;
  unsigned long long orderOfArrival_ = 0;

  mutable std::vector<Node*> children_;
  mutable bool childrenOrderDirty_ = false;
  Node* parent_ = nullptr;
  bool running_ = false;
  bool transitionFinished_ = false;

  Color3B color_, displayedColor_;
  uint8_t opacity_ = 255, displayedOpacity_ = 255;
  bool cascadeColor_ = false, cascadeOpacity_ = false;

  mutable AffineTransform nodeToParent_, nodeToWorld_, worldToNode_;
  mutable bool transformDirty_ = true, worldDirty_ = true, inverseDirty_ = true;
};

}  // namespace fw
