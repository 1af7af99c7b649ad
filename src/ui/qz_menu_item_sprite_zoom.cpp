// Picture, enable state and colours of the sprite zoom button.
#include "ui/qz_menu_item_sprite_zoom.h"

#include <new>

QzMenuItemSpriteZoom* QzMenuItemSpriteZoom::create(fw::Node* image, ui::SenderCallback callback) {
  auto* item = new (std::nothrow) QzMenuItemSpriteZoom();
  if (item && item->initWithImage(image, std::move(callback)))
    return static_cast<QzMenuItemSpriteZoom*>(item->autorelease());
  delete item;
  return nullptr;
}

bool QzMenuItemSpriteZoom::initWithImage(fw::Node* image, ui::SenderCallback callback) {
  if (!fw::MenuItem::init()) return false;
  setCallback(std::move(callback));
  savedColor_ = fw::Color3B(255, 255, 255);
  disabledColor_ = fw::Color3B(126, 126, 126);
  setNormalImage(image);
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

void QzMenuItemSpriteZoom::setEnabled(bool enabled) {
  if (enabled == isEnabled()) return;
  fw::MenuItem::setEnabled(enabled);
  if (!image_) return;
  if (!enabled) {
    savedColor_ = image_->getColor();
    image_->setColor(disabledColor_);
  } else {
    image_->setColor(savedColor_);
  }
}

void QzMenuItemSpriteZoom::setNormalImage(fw::Node* image) {
  if (image == image_.get()) return;
  if (image) {
    image->setAnchorPoint(fw::Vec2(0, 0));
    addChild(image);
  }
  if (image_) image_->removeFromParentAndCleanup(true);
  image_ = image;
  setContentSize(image ? image->getContentSize() : fw::Size());
}
