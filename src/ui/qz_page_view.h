// QzPageView: a scroll view that moves page by page. When the last finger lifts, it glides to the
// page the finger was last moving towards; there is no inertia. On the desktop the mouse wheel
// (up: back, down: on) and the left and right keys (up and down too for a vertical view) turn one
// page each, while the view is shown, takes touches and no popup covers it.
#pragma once

#include "framework/core/color.h"
#include "framework/core/layer.h"
#include "framework/core/ref.h"
#include "framework/input/event.h"
#include "framework/input/event_listener.h"
#include "framework/widgets/scroll_view.h"

class QzPageView : public fw::ScrollView {
 public:
  // Pages carry tags from 10087 on, in the order added.
  static constexpr int kFirstPageTag = 10087;

  static QzPageView* create(const fw::Size& viewSize, int direction, const fw::Color4B& color);
  // Page count 0; a fresh container of `color` and the view size; direction 0 horizontal, 1
  // vertical, anything else horizontal.
  bool init(const fw::Size& viewSize, int direction, const fw::Color4B& color);
  using fw::ScrollView::init;  // the framework's own init() stays visible beside this one

  void addPage(fw::Node* page);
  void removeAllPages();
  // Jumps without animation to `page` (from 0), kept inside the scroll limits.
  void setDefaultPage(int page);
  // The page the view rests at or glides to, from 1.
  int getCurPage() const;
  int getPageCount() const { return pageCount_; }
  fw::Vec2 getContainLayerPos() const;
  float getTargetOffset() const { return targetOffset_; }
  // Glides `delta` pages on from the page the view rests at or glides to, staying within the
  // pages; nothing while a finger is on the view.
  void turnPage(int delta);

  // Chooses the page after the last finger lifts and starts the glide, also when the view was
  // hidden meanwhile.
  void onTouchEnded(fw::Touch* touch, fw::Event* event) override;
  // A cancelled touch (the system took the finger away) settles on a page the same way, so the
  // view never rests between two pages.
  void onTouchCancelled(fw::Touch* touch, fw::Event* event) override;

  const char* typeName() const override { return "QzPageView"; }

 private:
  void addDesktopListeners();
  bool acceptsDesktopInput() const;
  void onKeyPressed(fw::EventKeyboard::KeyCode key);
  void onWheel(fw::EventMouse* event);
  bool isHorizontal() const;
  float pageLength() const;
  float clampOffset(float offset) const;
  void chooseTargetPage();
  void glide(float dt);
  void stopGlide();

  fw::RefPtr<fw::LayerColor> container_;
  fw::RefPtr<fw::EventListenerKeyboard> keyListener_;
  fw::RefPtr<fw::EventListenerMouse> wheelListener_;
  int pageCount_ = 0;
  float targetOffset_ = 0;
};
