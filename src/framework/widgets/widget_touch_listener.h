// Widgets-internal: the one-by-one touch listener a widget handles its own touches with. Its four
// callbacks go to the widget's onTouchBegan/Moved/Ended/Cancelled (virtual, so subclasses
// override them), and it is registered with the widget's place in the scene graph.
#pragma once

#include "framework/input/event_dispatcher.h"
#include "framework/input/event_listener.h"

namespace fw {

struct WidgetTouchOptions {
  bool swallowTouches = false;          // a claimed touch reaches no later listener
  bool askedBeforeDescendants = false;  // sees touches before the widget's content does
};

template <class Widget>
EventListenerTouchOneByOne* addWidgetTouchListener(Widget* widget, WidgetTouchOptions options) {
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(options.swallowTouches);
  listener->setAskedBeforeDescendants(options.askedBeforeDescendants);
  listener->onTouchBegan = [widget](Touch* t, Event* e) { return widget->onTouchBegan(t, e); };
  listener->onTouchMoved = [widget](Touch* t, Event* e) { widget->onTouchMoved(t, e); };
  listener->onTouchEnded = [widget](Touch* t, Event* e) { widget->onTouchEnded(t, e); };
  listener->onTouchCancelled = [widget](Touch* t, Event* e) { widget->onTouchCancelled(t, e); };
  EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, widget);
  return listener;
}

}  // namespace fw
