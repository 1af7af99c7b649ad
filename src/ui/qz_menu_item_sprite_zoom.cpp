// Picture, enable state and colours of the sprite zoom button.
#include "ui/qz_menu_item_sprite_zoom.h"

QzMenuItemSpriteZoom* QzMenuItemSpriteZoom::create(fw::Node* image, ui::SenderCallback callback) {
  return createItem(&QzMenuItemSpriteZoom::initWithImage, image, std::move(callback));
}

bool QzMenuItemSpriteZoom::initWithImage(fw::Node* image, ui::SenderCallback callback) {
  if (!initWithCallback(std::move(callback))) return false;
  savedColor_ = fw::Color3B(255, 255, 255);
  disabledColor_ = fw::Color3B(126, 126, 126);
  setNormalImage(image);
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

void QzMenuItemSpriteZoom::setEnabled(bool enabled) {
  // Without this check, a second disabling call would save the disabled colour as the image's own,
  // and enabling would then leave the image grey.
  if (enabled == isEnabled()) return;
  fw::MenuItem::setEnabled(enabled);
  // An item without an image still changes its enable state; there is just nothing to colour.
  if (!image_) return;
  if (!enabled) {
    // The colour has to be read before the next line overwrites it.
    savedColor_ = image_->getColor();
    image_->setColor(disabledColor_);
  } else {
    image_->setColor(savedColor_);
  }
}

void QzMenuItemSpriteZoom::setNormalImage(fw::Node* image) {
  replaceImage(image_, image);
}
