// Scroll view limits, offsets and drawing.
#include "framework/widgets/scroll_view.h"

#include <algorithm>
#include <functional>

#include "framework/core/actions.h"
#include "framework/core/design_size.h"
#include "framework/core/render_target.h"
#include "framework/widgets/widget_touch_listener.h"

namespace fw {
namespace {

constexpr int kAnimatedScrollTag = static_cast<int>(0x5C011001u);
constexpr float kBounceFraction = 0.2f;

// Calls back with the normalised time of every step (exactly 1 at the end). The scroll view runs
// it on itself to glide, so the delegate hears of each offset in the frame it is set.
class ProgressAction : public ActionInterval {
  friend struct fw::CreateAccess;

 public:
  static ProgressAction* create(float duration, std::function<void(float)> fn) {
    return createAutoreleased<ProgressAction>(duration, std::move(fn));
  }
  void update(float t) override {
    if (target_) fn_(t);
  }

 private:
  ProgressAction(float duration, std::function<void(float)> fn)
      : ActionInterval(duration), fn_(std::move(fn)) {}
  std::function<void(float)> fn_;
};

}  // namespace

ScrollView* ScrollView::create() {
  return create(Size(200, 200));
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
  return createAutoreleased<ScrollView>(&ScrollView::initWithViewSize, viewSize, container);
}

bool ScrollView::init() {
  return initWithViewSize(Size(200, 200));
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
  if (!Layer::init()) return false;
  if (!container) container = Layer::create();
  setContainer(container);
  container->setPosition(Vec2(0, 0));
  setViewSize(viewSize);

  // Asked before its content, so drags that begin on an item still scroll.
  listener_ = addWidgetTouchListener(this, {.askedBeforeDescendants = true});
  return true;
}

void ScrollView::setTouchEnabled(bool enabled) {
  if (listener_) listener_->setEnabled(enabled);
  if (!enabled) {
    touches_.clear();
    dragging_ = touchMoved_ = false;
  }
}

void ScrollView::setViewSize(const Size& size) {
  viewSize_ = size;
  setContentSize(size);
  updateInset();
}

void ScrollView::setContainer(Node* container) {
  if (!container || container == container_.get()) return;
  // A glide toward an offset of the old content must not carry the new content along.
  stopAnimatedScroll();
  if (container_) removeChild(container_, true);
  container_ = container;
  container->setIgnoreAnchorPointForPosition(false);
  container->setAnchorPoint(Vec2(0, 0));
  addChild(container);
  updateInset();
}

Vec2 ScrollView::getContentOffset() const {
  return container_ ? container_->getPosition() : Vec2();
}

Vec2 ScrollView::maxContainerOffset() const {
  return Vec2(0, 0);
}

Vec2 ScrollView::minContainerOffset() const {
  if (!container_) return Vec2();
  const Size& s = container_->getContentSize();
  return Vec2(viewSize_.width - s.width * container_->getScaleX(),
              viewSize_.height - s.height * container_->getScaleY());
}

void ScrollView::updateInset() {
  Vec2 bounce(viewSize_.width * kBounceFraction, viewSize_.height * kBounceFraction);
  // Content smaller than the view rests at the maximum (as clampToLimits has it), so the bounce
  // area spreads around the maximum instead of collapsing onto its far edge.
  Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
  lo.x = std::min(lo.x, hi.x);
  lo.y = std::min(lo.y, hi.y);
  maxInset_ = hi + bounce;
  minInset_ = lo - bounce;
}

Vec2 ScrollView::clampToLimits(Vec2 offset) const {
  // When the content is smaller than the view the two limits cross; the maximum (0) wins.
  Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
  offset.x = std::min(std::max(offset.x, lo.x), hi.x);
  offset.y = std::min(std::max(offset.y, lo.y), hi.y);
  return offset;
}

Vec2 ScrollView::clampToBounce(Vec2 offset) const {
  offset.x = std::min(std::max(offset.x, minInset_.x), maxInset_.x);
  offset.y = std::min(std::max(offset.y, minInset_.y), maxInset_.y);
  return offset;
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
  if (animated) {
    setContentOffsetInDuration(offset, 0.15f);
    return;
  }
  if (!container_) return;
  if (!bounceable_) offset = clampToLimits(offset);
  container_->setPosition(offset);
  notifyScrolled();
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float duration) {
  if (!container_) return;
  stopAnimatedScroll();
  Vec2 from = getContentOffset();
  Action* glide = ProgressAction::create(duration, [this, from, offset](float t) {
    container_->setPosition(t >= 1 ? offset : from + (offset - from) * t);
    notifyScrolled();
  });
  glide->setTag(kAnimatedScrollTag);
  runAction(glide);
}

void ScrollView::stopAnimatedScroll() {
  stopActionByTag(kAnimatedScrollTag);
}

void ScrollView::relocateContainer(bool animated) {
  Vec2 current = getContentOffset();
  Vec2 target = clampToLimits(current);
  if (direction_ == Direction::HORIZONTAL) target.y = current.y;
  if (direction_ == Direction::VERTICAL) target.x = current.x;
  if (target != current) setContentOffset(target, animated);
}

void ScrollView::notifyScrolled() {
  if (delegate_) delegate_->scrollViewDidScroll(this);
}

Rect ScrollView::getViewRect() const {
  return getNodeToWorldTransform().apply(Rect(0, 0, viewSize_.width, viewSize_.height));
}

bool ScrollView::isNodeVisible(const Node* node) const {
  if (!node) return false;
  const Size& s = node->getContentSize();
  return getViewRect().intersectsRect(node->getNodeToWorldTransform().apply(Rect(0, 0, s.width, s.height)));
}

void ScrollView::visit(RenderTarget* target, const AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  bool clip = clipping_ && target;
  if (clip) {
    AffineTransform world = AffineTransform::concat(getNodeToParentTransform(), parentToWorld);
    target->pushClip(world.apply(Rect(0, 0, viewSize_.width, viewSize_.height)));
  }
  Layer::visit(target, parentToWorld);
  if (clip) target->popClip();
}

}  // namespace fw
