// GPopupBox: the dimming background and the box of every popup, with the appear animation
// (the box grows from nothing with an elastic bounce; the background fades in).
#pragma once

#include <cstdint>

#include "framework/core/color.h"
#include "framework/core/layer.h"
#include "framework/core/ref.h"
#include "framework/input/event_listener.h"
#include "ui/pxl_layers.h"

class GPopupBox : public pxl::GLayer {
 public:
  ~GPopupBox() override;

  bool init() override;
  virtual bool onTouchBegan(fw::Touch* touch, fw::Event* event);
  // Called when the box's appear animation has ended; nothing here.
  virtual void popupBoxDidShow();

  void setBackgroundVisible(bool visible) { backgroundVisible_ = visible; }
  bool isBackgroundVisible() const { return backgroundVisible_; }
  void setBackgroundColor(const fw::Color3B& color, uint8_t opacity);
  void setBackgroundOpacity(uint8_t opacity);
  void setBackgroundOpacityShow(uint8_t opacity) { backgroundOpacityShow_ = opacity; }
  uint8_t getBackgroundOpacityShow() const { return backgroundOpacityShow_; }
  fw::LayerColor* getBackground() const { return background_.get(); }

  // Makes `box` (a sprite or nine-slice sprite) the box, at the window centre or at `position`.
  // An earlier box is removed with cleanup first. Nothing happens without a box.
  void setBoxSprite(fw::Node* box);
  void setBoxSprite(fw::Node* box, const fw::Vec2& position);
  fw::Node* getBoxSprite() const { return box_.get(); }
  // Adds `node` to the box (box coordinates, origin at its bottom-left); dropped without a box.
  void addBoxContent(fw::Node* node);
  fw::Size getBoxContentSize() const;

  // Adds the popup to `parent` (or to the running scene) above everything and starts the appear
  // animation. The integer is unused.
  void show(fw::Node* parent, int unused);
  // At once: removes every child with cleanup, then the popup from its parent.
  virtual void hide();

  const char* typeName() const override { return "GPopupBox"; }

 private:
  fw::RefPtr<fw::EventListenerTouchOneByOne> listener_;
  fw::RefPtr<fw::LayerColor> background_;
  fw::RefPtr<fw::Node> box_;
  bool backgroundVisible_ = true;
  uint8_t backgroundOpacityShow_ = 128;
};
