// Colour rectangle, overlay and enable state of the layer zoom button.
#include "ui/qz_menu_item_layer_zoom.h"

#include <new>

namespace {
constexpr uint8_t kOverlayOpacity = 160;
}  // namespace

QzMenuItemLayerZoom* QzMenuItemLayerZoom::create(fw::LayerColor* image, ui::SenderCallback callback) {
  auto* item = new (std::nothrow) QzMenuItemLayerZoom();
  if (item && item->initWithLayer(image, std::move(callback)))
    return static_cast<QzMenuItemLayerZoom*>(item->autorelease());
  delete item;
  return nullptr;
}

bool QzMenuItemLayerZoom::initWithLayer(fw::LayerColor* image, ui::SenderCallback callback) {
  if (!fw::MenuItem::init()) return false;
  setCallback(std::move(callback));
  overlay_ = fw::LayerColor::create(fw::Color4B(0, 0, 0, kOverlayOpacity), 0, 0);
  overlay_->setVisible(false);
  addChild(overlay_.get(), kOverlayZOrder);
  setNormalImage(image);
  return true;
}

void QzMenuItemLayerZoom::setEnabled(bool enabled) {
  if (enabled == isEnabled()) return;
  fw::MenuItem::setEnabled(enabled);
  overlay_->setVisible(!enabled);
}

void QzMenuItemLayerZoom::setDisabledColor(const fw::Color3B& color) {
  disabledColor_ = color;
  overlay_->setColor(color);
}

void QzMenuItemLayerZoom::setNormalImage(fw::LayerColor* image) {
  if (image == image_.get()) return;
  if (image) {
    image->setAnchorPoint(fw::Vec2(0, 0));
    addChild(image);
  }
  if (image_) image_->removeFromParentAndCleanup(true);
  image_ = image;
  const fw::Size size = image ? image->getContentSize() : fw::Size();
  setContentSize(size);
  overlay_->setContentSize(size);
}
