// QzMenuItemLayerZoom: a zoom button over a plain colour rectangle (the painting palette). While
// disabled, a dark overlay covers it; the colour itself never changes.
#pragma once

#include "framework/core/color.h"
#include "framework/core/layer.h"
#include "framework/core/ref.h"
#include "ui/qz_menu_item_zoom.h"
#include "ui/sender_callback.h"

class QzMenuItemLayerZoom : public QzMenuItemZoom {
 public:
  static constexpr int kOverlayZOrder = 1000;

  static QzMenuItemLayerZoom* create(fw::LayerColor* image, ui::SenderCallback callback = {});
  template <class T, class C>
  static QzMenuItemLayerZoom* create(fw::LayerColor* image, T* target, void (C::*selector)(fw::Ref*)) {
    return create(image, ui::bindSelector(target, selector));
  }

  bool initWithLayer(fw::LayerColor* image, ui::SenderCallback callback);

  // The overlay shows exactly while the item is disabled.
  void setEnabled(bool enabled) override;
  virtual fw::Color3B getDisabledColor() const { return disabledColor_; }
  // Colours the overlay.
  virtual void setDisabledColor(const fw::Color3B& color);
  virtual fw::LayerColor* getNormalImage() const { return image_.get(); }
  // Swaps the colour rectangle; the item and the overlay take its size.
  virtual void setNormalImage(fw::LayerColor* image);
  fw::LayerColor* getDisabledOverlay() const { return overlay_.get(); }

  const char* typeName() const override { return "QzMenuItemLayerZoom"; }

 private:
  fw::RefPtr<fw::LayerColor> image_;
  fw::RefPtr<fw::LayerColor> overlay_;
  fw::Color3B disabledColor_{0, 0, 0};
};
