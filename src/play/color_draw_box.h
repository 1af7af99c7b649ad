// ColorDrawBox: the paint box shown after a clear when the player paints the picture. A black
// panel over the item slots and mode buttons with two rows of six palette buttons (only those of
// the held colour set can be pressed), the eraser, undo, the marker over the chosen button and
// "Finish!" below the panel.
#pragma once

#include "framework/core/layer.h"
#include "framework/core/ref.h"
#include "framework/render/sprite.h"
#include "framework/widgets/menu.h"
#include "ui/qz_menu_item_layer_zoom.h"
#include "ui/qz_menu_item_sprite_zoom.h"
#include "ui/sender_callback.h"

class ColorDrawBox : public fw::LayerColor {
 public:
  static constexpr float kWidth = 704;
  static constexpr float kHeight = 155;
  static constexpr float kCenterY = 320;
  // Above the board, the item slots and the mode buttons.
  static constexpr int kZOrder = 20000;
  static constexpr float kButtonWidth = 97;
  static constexpr float kButtonHeight = 73;
  static constexpr const char* kEraserIcon = "icon_eraser.png";
  static constexpr const char* kUndoIcon = "icon_undo.png";
  static constexpr const char* kMarkerImage = "color_select.png";

  // `onButton` gets the pressed palette, eraser or undo button (its tag says which); `onFinish` the
  // "Finish!" button. Palette buttons outside `colorSet` stay disabled.
  static ColorDrawBox* create(int colorSet, ui::SenderCallback onButton, ui::SenderCallback onFinish);
  template <class T, class C>
  static ColorDrawBox* create(int colorSet, T* target, void (C::*onButton)(fw::Ref*),
                              void (C::*onFinish)(fw::Ref*)) {
    return create(colorSet, ui::bindSelector(target, onButton), ui::bindSelector(target, onFinish));
  }
  using fw::LayerColor::init;  // the plain colour layer's init stays visible beside this one
  bool init(int colorSet, ui::SenderCallback onButton, ui::SenderCallback onFinish);

  // Centres the panel on x = centreX at the paint box height.
  void placeAt(float centreX);
  // Shows the marker over the button of `tag` (0 to 12); nothing for another tag.
  void showSelection(int tag);
  void setUndoEnabled(bool enabled);
  // Off once painting is finished, so nothing under the result popup answers any more; "Finish!"
  // is hidden then.
  void setMenuEnabled(bool enabled);

  // The palette (0 to 11), eraser (12) or undo (13) button; none for another tag.
  QzMenuItemLayerZoom* getButton(int tag) const;
  QzMenuItemSpriteZoom* getFinishButton() const { return finish_.get(); }
  fw::Sprite* getMarker() const { return marker_.get(); }
  fw::Menu* getMenu() const { return menu_.get(); }

  const char* typeName() const override { return "ColorDrawBox"; }

 private:
  QzMenuItemLayerZoom* makeIconButton(const char* icon, int tag, const ui::SenderCallback& onButton);
  fw::Vec2 buttonPosition(int tag) const;

  fw::RefPtr<QzMenuItemLayerZoom> buttons_[14];
  fw::RefPtr<QzMenuItemSpriteZoom> finish_;
  fw::RefPtr<fw::Menu> menu_;
  fw::RefPtr<fw::Sprite> marker_;
};
