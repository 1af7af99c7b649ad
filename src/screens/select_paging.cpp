#include "screens/select_paging.h"

#include <utility>

#include "framework/core/color.h"
#include "framework/input/event_dispatcher.h"

namespace screens {

TouchStartWatch::~TouchStartWatch() {
  if (listener_) fw::EventDispatcher::getInstance()->removeEventListener(listener_.get());
}

void TouchStartWatch::watch(fw::Node* owner, Handler onStart) {
  if (listener_) fw::EventDispatcher::getInstance()->removeEventListener(listener_.get());
  listener_ = fw::EventListenerTouchOneByOne::create();
  listener_->setAskedBeforeDescendants(true);
  listener_->onTouchBegan = [onStart = std::move(onStart)](fw::Touch* touch, fw::Event* event) {
    onStart(touch, event);
    return false;
  };
  fw::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener_.get(), owner);
}

QzPageView* addPageView(fw::Node* host, const fw::Size& size, const fw::Vec2& centre,
                        fw::ScrollViewDelegate* delegate) {
  QzPageView* view = QzPageView::create(size, 0, fw::Color4B(0, 0, 0, 0));
  if (!view) return nullptr;
  view->setIgnoreAnchorPointForPosition(false);
  view->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  view->setPosition(centre);
  view->setDelegate(delegate);
  host->addChild(view);
  return view;
}

QzPageControl* addPageDots(fw::Node* host, const fw::Vec2& position) {
  QzPageControl* dots = QzPageControl::create();
  if (!dots) return nullptr;
  dots->setPosition(position);
  host->addChild(dots);
  return dots;
}

void releasePressed(const std::vector<fw::RefPtr<QzMenuItemSpriteZoom>>& buttons) {
  for (const auto& button : buttons)
    if (button && button->isSelected()) button->unselected();
}

}  // namespace screens
