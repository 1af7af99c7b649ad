// ScrollView: a window of viewSize onto a larger container node. A finger drags the container
// (past the ends by up to a fifth of the view when bounceable); after the finger lifts the
// content glides on and settles back inside the limits. The content offset is the container's
// position; every change of it is reported to the delegate. Children are clipped to the view.
//
// Its touch listener is asked before the listeners of its content and does not swallow, so a drag
// that begins on a button inside the view still scrolls. Subclasses may replace the touch
// handlers (a page view replaces the end of a touch).
#pragma once

#include <vector>

#include "framework/core/layer.h"
#include "framework/core/ref.h"
#include "framework/input/event_listener.h"

namespace fw {

class ScrollView;

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView* view) {}
  virtual void scrollViewDidZoom(ScrollView* view) {}
};

class ScrollView : public Layer {
 public:
  enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };
  // A finger must move this far (points) before a touch becomes a drag.
  static constexpr float kDragThreshold = 7.0f;

  static ScrollView* create();
  // With no container, an empty layer is made.
  static ScrollView* create(const Size& viewSize, Node* container = nullptr);
  bool init() override;
  virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);
  const char* typeName() const override { return "ScrollView"; }

  // Immediate: clamped to the limits unless bounceable; the delegate hears of it. Animated:
  // glides there in 0.15 s, the delegate hearing of every frame.
  void setContentOffset(Vec2 offset, bool animated = false);
  Vec2 getContentOffset() const;
  void setContentOffsetInDuration(Vec2 offset, float duration);
  // The lowest and highest offsets that keep the view filled with content.
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const;
  // Recomputes the bounce limits after the container's size changed.
  void updateInset();

  void setViewSize(const Size& size);
  const Size& getViewSize() const { return viewSize_; }
  // The new container is anchored at its corner; the old one is removed with cleanup.
  void setContainer(Node* container);
  Node* getContainer() const { return container_.get(); }
  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  void setBounceable(bool bounceable) { bounceable_ = bounceable; }
  bool isBounceable() const { return bounceable_; }
  void setClippingToBounds(bool clipping) { clipping_ = clipping; }
  bool isClippingToBounds() const { return clipping_; }
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return listener_ && listener_->isEnabled(); }
  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
  ScrollViewDelegate* getDelegate() const { return delegate_; }

  bool isDragging() const { return dragging_; }
  bool isTouchMoved() const { return touchMoved_; }
  // The fingers on the view (at most one).
  const std::vector<Touch*>& getTouches() const { return touches_; }
  // The container's movement at the last drag step (zero before the finger moved).
  const Vec2& getScrollDistance() const { return scrollDistance_; }
  // The view's rectangle in design coordinates.
  Rect getViewRect() const;
  bool isNodeVisible(const Node* node) const;

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);

  void visit(RenderTarget* target, const AffineTransform& parentToWorld) override;
  // A drag in progress is dropped when the view leaves the stage.
  void onExit() override;

 protected:
  void setDragging(bool dragging) { dragging_ = dragging; }
  void setTouchMoved(bool moved) { touchMoved_ = moved; }
  bool hasTouch(const Touch* touch) const;
  void removeTouch(const Touch* touch);
  bool isShownOnScreen() const;
  // Moves the content back inside the limits.
  void relocateContainer(bool animated);
  void notifyScrolled();
  // The glide after a drag: the last drag step, slowing down every frame.
  void deaccelerateScrolling(float dt);
  void stopAnimatedScroll();
  Vec2 clampToLimits(Vec2 offset) const;

 private:
  Vec2 clampToBounce(Vec2 offset) const;
  Vec2 restrictToDirection(Vec2 delta) const;

  RefPtr<Node> container_;
  RefPtr<EventListenerTouchOneByOne> listener_;
  ScrollViewDelegate* delegate_ = nullptr;
  Size viewSize_;
  Direction direction_ = Direction::BOTH;
  bool bounceable_ = true;
  bool clipping_ = true;
  bool dragging_ = false;
  bool touchMoved_ = false;
  std::vector<Touch*> touches_;
  Vec2 touchPoint_;
  Vec2 scrollDistance_;
  Vec2 minInset_, maxInset_;
};

}  // namespace fw
