// Paging on top of the scroll view: page placement, the page chosen when the finger lifts, and the
// glide there at a fixed speed.
#include "ui/qz_page_view.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "framework/input/event_dispatcher.h"
#include "ui/popup_cover.h"

namespace {
constexpr const char* kGlideKey = "qz_page_glide";
constexpr float kMinHorizontalSpeed = 1000;  // points per second
constexpr float kMinVerticalSpeed = 1500;
constexpr float kGlideSettleDistance = 1;
}  // namespace

QzPageView* QzPageView::create(const fw::Size& viewSize, int direction, const fw::Color4B& color) {
  return fw::createAutoreleased<QzPageView>(viewSize, direction, color);
}

bool QzPageView::init(const fw::Size& viewSize, int direction, const fw::Color4B& color) {
  pageCount_ = 0;
  targetOffset_ = 0;
  if (container_) container_->removeFromParentAndCleanup(true);
  container_ = fw::LayerColor::create(color, viewSize.width, viewSize.height);
  if (!fw::ScrollView::initWithViewSize(viewSize, container_.get())) return false;
  setDirection(direction == 1 ? Direction::VERTICAL : Direction::HORIZONTAL);
  updateInset();
  addDesktopListeners();
  return true;
}

void QzPageView::addDesktopListeners() {
  auto* dispatcher = fw::EventDispatcher::getInstance();
  if (!keyListener_) {
    keyListener_ = fw::EventListenerKeyboard::create();
    keyListener_->onKeyPressed = [this](fw::EventKeyboard::KeyCode key, fw::Event*) { onKeyPressed(key); };
    dispatcher->addEventListenerWithSceneGraphPriority(keyListener_.get(), this);
  }
  if (!wheelListener_) {
    wheelListener_ = fw::EventListenerMouse::create();
    wheelListener_->onMouseScroll = [this](fw::EventMouse* event) { onWheel(event); };
    dispatcher->addEventListenerWithSceneGraphPriority(wheelListener_.get(), this);
  }
}

// Keys and the wheel reach the view whatever lies over it, so it checks what a finger would meet.
bool QzPageView::acceptsDesktopInput() const {
  if (!isRunning() || !isTouchEnabled()) return false;
  for (const fw::Node* n = this; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return !ui::isCoveredByPopup(this);
}

void QzPageView::onKeyPressed(fw::EventKeyboard::KeyCode key) {
  using Key = fw::EventKeyboard::KeyCode;
  int delta = 0;
  if (key == Key::KEY_LEFT_ARROW || (!isHorizontal() && key == Key::KEY_UP_ARROW)) delta = -1;
  if (key == Key::KEY_RIGHT_ARROW || (!isHorizontal() && key == Key::KEY_DOWN_ARROW)) delta = 1;
  if (delta != 0 && acceptsDesktopInput()) turnPage(delta);
}

void QzPageView::onWheel(fw::EventMouse* event) {
  const float notches = event->getScrollY();
  if (notches == 0 || !acceptsDesktopInput()) return;
  turnPage(notches > 0 ? -1 : 1);
}

void QzPageView::turnPage(int delta) {
  const float length = pageLength();
  if (!container_ || pageCount_ == 0 || length <= 0 || !getTouches().empty()) return;
  const int page = std::clamp(getCurPage() + delta, 1, pageCount_);
  const float offset =
      isHorizontal() ? static_cast<float>(1 - page) * length : static_cast<float>(page - pageCount_) * length;
  targetOffset_ = clampOffset(offset);
  schedule([this](float dt) { glide(dt); }, 0, kGlideKey);
}

bool QzPageView::isHorizontal() const {
  return getDirection() != Direction::VERTICAL;
}

float QzPageView::pageLength() const {
  return isHorizontal() ? getViewSize().width : getViewSize().height;
}

float QzPageView::clampOffset(float offset) const {
  const fw::Vec2 low = minContainerOffset();
  const fw::Vec2 high = maxContainerOffset();
  return isHorizontal() ? std::clamp(offset, low.x, std::max(low.x, high.x))
                        : std::clamp(offset, low.y, std::max(low.y, high.y));
}

void QzPageView::addPage(fw::Node* page) {
  if (!container_ || !page) return;
  ++pageCount_;
  const fw::Size view = getViewSize();
  const int n = pageCount_;
  const int tag = n + kFirstPageTag - 1;
  if (isHorizontal()) {
    container_->setContentSize(fw::Size(view.width * static_cast<float>(n), view.height));
    page->setPosition(fw::Vec2(view.width * static_cast<float>(n - 1), 0));
    container_->addChild(page, 0, tag);
    updateInset();
    return;
  }
  container_->setContentSize(fw::Size(view.width, view.height * static_cast<float>(n)));
  container_->addChild(page, 0, tag);
  // The first page stays on top: every page moves down by one page height.
  for (int i = 0; i < n; ++i) {
    if (fw::Node* existing = container_->getChildByTag(kFirstPageTag + i))
      existing->setPosition(fw::Vec2(0, view.height * static_cast<float>(n - 1 - i)));
  }
  updateInset();
  // The first page is shown, so it is also where the view rests (getCurPage reports 1).
  targetOffset_ = view.height * static_cast<float>(1 - n);
  container_->setPosition(fw::Vec2(0, targetOffset_));
}

void QzPageView::removeAllPages() {
  pageCount_ = 0;
  if (!container_) return;
  container_->removeAllChildrenWithCleanup(true);
  container_->setPosition(fw::Vec2(0, 0));
  updateInset();
}

void QzPageView::setDefaultPage(int page) {
  stopGlide();
  targetOffset_ = clampOffset(-static_cast<float>(page) * pageLength());
  setContentOffset(isHorizontal() ? fw::Vec2(targetOffset_, 0) : fw::Vec2(0, targetOffset_), false);
}

int QzPageView::getCurPage() const {
  const float length = pageLength();
  if (length <= 0) return 1;
  if (isHorizontal()) return static_cast<int>(1.0f - targetOffset_ / length);
  return static_cast<int>(targetOffset_ / length + static_cast<float>(pageCount_));
}

fw::Vec2 QzPageView::getContainLayerPos() const {
  return container_ ? container_->getPosition() : fw::Vec2();
}

// Visibility is not checked: a view hidden while a finger is on it must still let that finger go
// (a kept touch makes the scroll view refuse every later one) and settle on a page.
void QzPageView::onTouchEnded(fw::Touch* touch, fw::Event*) {
  if (!hasTouch(touch)) {
    if (getTouches().empty()) {
      setDragging(false);
      setTouchMoved(false);
    }
    return;
  }
  if (getTouches().size() == 1) chooseTargetPage();
  removeTouch(touch);
  if (getTouches().empty()) {
    setDragging(false);
    setTouchMoved(false);
  }
}

void QzPageView::onTouchCancelled(fw::Touch* touch, fw::Event* event) {
  onTouchEnded(touch, event);
}

// The page the finger was last moving towards, however short the drag: q pages from the start,
// rounded towards the direction of the last drag step.
void QzPageView::chooseTargetPage() {
  const float length = pageLength();
  if (!container_ || length <= 0) return;
  const fw::Vec2 position = container_->getPosition();
  const float p = isHorizontal() ? position.x : position.y;
  const float d = isHorizontal() ? getScrollDistance().x : getScrollDistance().y;
  int q = static_cast<int>(p / length);
  if (d >= 0 && p > 0) ++q;
  if (d < 0 && p < 0) --q;
  targetOffset_ = clampOffset(length * static_cast<float>(q));
  schedule([this](float dt) { glide(dt); }, 0, kGlideKey);
}

void QzPageView::glide(float dt) {
  if (isDragging() || !container_) {
    stopGlide();
    return;
  }
  const fw::Size view = getViewSize();
  const float speed = isHorizontal() ? std::max(view.width, kMinHorizontalSpeed)
                                     : std::max(2 * view.height, kMinVerticalSpeed);
  const float p = isHorizontal() ? container_->getPosition().x : container_->getPosition().y;
  const float limit = speed * dt;
  const float step = std::clamp(targetOffset_ - p, -limit, limit);
  setContentOffset(isHorizontal() ? fw::Vec2(p + step, 0) : fw::Vec2(0, p + step), false);
  if (std::fabs(step) <= kGlideSettleDistance) stopGlide();
}

void QzPageView::stopGlide() {
  if (isScheduled(kGlideKey)) unschedule(kGlideKey);
}
