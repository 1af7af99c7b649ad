// CoverLayer: a layer that claims and swallows every touch reaching it, so nothing under an open
// popup reacts. Screens add it with tag 10 under their popups.
#pragma once

#include "framework/core/ref.h"
#include "framework/input/event_listener.h"
#include "ui/pxl_layers.h"

class CoverLayer : public pxl::GLayer {
 public:
  static CoverLayer* create();
  ~CoverLayer() override;

  bool init() override;
  virtual bool onTouchBegan(fw::Touch* touch, fw::Event* event);
  const char* typeName() const override { return "CoverLayer"; }

 private:
  fw::RefPtr<fw::EventListenerTouchOneByOne> listener_;
};
