// Colour rectangle, overlay and enable state of the layer zoom button.
#include "ui/qz_menu_item_layer_zoom.h"

namespace {
constexpr uint8_t kOverlayOpacity = 160;
}  // namespace

QzMenuItemLayerZoom* QzMenuItemLayerZoom::create(fw::LayerColor* image, ui::SenderCallback callback) {
  return createItem(&QzMenuItemLayerZoom::initWithLayer, image, std::move(callback));
}

bool QzMenuItemLayerZoom::initWithLayer(fw::LayerColor* image, ui::SenderCallback callback) {
  if (!initWithCallback(std::move(callback))) return false;
  // The overlay must exist before setNormalImage() runs, which resizes it; it starts at 0 x 0 and
  // stays so when no image is given.
  overlay_ = fw::LayerColor::create(fw::Color4B(0, 0, 0, kOverlayOpacity), 0, 0);
  overlay_->setVisible(false);
  addChild(overlay_.get(), kOverlayZOrder);
  setNormalImage(image);
  return true;
}

void QzMenuItemLayerZoom::setEnabled(bool enabled) {
  // Past this check the state really changes, so overlay visibility and enable state switch
  // together.
  if (enabled == isEnabled()) return;
  fw::MenuItem::setEnabled(enabled);
  overlay_->setVisible(!enabled);
}

void QzMenuItemLayerZoom::setDisabledColor(const fw::Color3B& color) {
  disabledColor_ = color;
  overlay_->setColor(color);
}

void QzMenuItemLayerZoom::setNormalImage(fw::LayerColor* image) {
  // The overlay is resized only after a real swap, from the item size replaceImage() has just set;
  // a null image therefore shrinks both to nothing.
  if (replaceImage(image_, image)) overlay_->setContentSize(getContentSize());
}
