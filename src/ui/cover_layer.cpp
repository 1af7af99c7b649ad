// The touch-swallowing cover.
#include "ui/cover_layer.h"

#include "framework/input/event_dispatcher.h"

CoverLayer* CoverLayer::create() {
  return fw::createAutoreleased<CoverLayer>();
}

CoverLayer::~CoverLayer() {
  if (listener_) fw::EventDispatcher::getInstance()->removeEventListener(listener_.get());
}

bool CoverLayer::init() {
  if (!pxl::GLayer::init()) return false;
  listener_ = fw::EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](fw::Touch* touch, fw::Event* event) { return onTouchBegan(touch, event); };
  fw::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
  return true;
}

bool CoverLayer::onTouchBegan(fw::Touch*, fw::Event*) {
  return true;
}
