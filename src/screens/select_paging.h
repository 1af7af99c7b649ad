// Pieces the page-swiping screens (world and stage selection, the shop) share: the touch watch
// that tells a tap from a swipe, the centred page view with its dots, and letting go of the
// buttons a swipe started on.
#pragma once

#include <functional>
#include <vector>

#include "framework/core/geometry.h"
#include "framework/core/ref.h"
#include "framework/input/event_listener.h"
#include "framework/widgets/scroll_view.h"
#include "ui/qz_menu_item_sprite_zoom.h"
#include "ui/qz_page_control.h"
#include "ui/qz_page_view.h"

namespace screens {

// A touch listener asked before every button of its owner and never claiming the touch, so the
// owner hears each touch start even when a button's menu swallows it. Removed when destroyed.
class TouchStartWatch {
 public:
  using Handler = std::function<void(fw::Touch*, fw::Event*)>;

  TouchStartWatch() = default;
  ~TouchStartWatch();
  TouchStartWatch(const TouchStartWatch&) = delete;
  TouchStartWatch& operator=(const TouchStartWatch&) = delete;

  void watch(fw::Node* owner, Handler onStart);

 private:
  fw::RefPtr<fw::EventListenerTouchOneByOne> listener_;
};

// A clear page view of `size` centred at `centre` of `host`, reporting to `delegate`; null when
// it cannot be made.
QzPageView* addPageView(fw::Node* host, const fw::Size& size, const fw::Vec2& centre,
                        fw::ScrollViewDelegate* delegate);
// The page dots at `position` of `host`; null when they cannot be made.
QzPageControl* addPageDots(fw::Node* host, const fw::Vec2& position);

// Lets go of every pressed button, so a touch that became a swipe opens nothing.
void releasePressed(const std::vector<fw::RefPtr<QzMenuItemSpriteZoom>>& buttons);

}  // namespace screens
