// QzMenuItemSpriteZoom: the game's button, an image that swells while pressed and greys out while
// disabled.
#pragma once

#include "framework/core/color.h"
#include "framework/core/ref.h"
#include "ui/qz_menu_item_zoom.h"
#include "ui/sender_callback.h"

class QzMenuItemSpriteZoom : public QzMenuItemZoom {
 public:
  // `callback` receives the item; items for popups are made without one (the popup routes them).
  static QzMenuItemSpriteZoom* create(fw::Node* image, ui::SenderCallback callback = {});
  template <class T, class C>
  static QzMenuItemSpriteZoom* create(fw::Node* image, T* target, void (C::*selector)(fw::Ref*)) {
    return create(image, ui::bindSelector(target, selector));
  }

  bool initWithImage(fw::Node* image, ui::SenderCallback callback);

  // On disabling, the image's colour is kept and the image takes the disabled colour; enabling
  // brings the kept colour back. Nothing when the state does not change.
  void setEnabled(bool enabled) override;
  virtual fw::Color3B getDisabledColor() const { return disabledColor_; }
  virtual void setDisabledColor(const fw::Color3B& color) { disabledColor_ = color; }
  virtual fw::Node* getNormalImage() const { return image_.get(); }
  // Swaps the picture (anchor (0, 0)); the item takes the new picture's size.
  virtual void setNormalImage(fw::Node* image);

  const char* typeName() const override { return "QzMenuItemSpriteZoom"; }

 private:
  fw::RefPtr<fw::Node> image_;
  fw::Color3B disabledColor_{126, 126, 126};
  fw::Color3B savedColor_{255, 255, 255};
};
