// Box, dimming and buttons shared by the ready-made popups.
#include "ui/popup_layout.h"

#include "framework/core/layer.h"
#include "framework/widgets/nine_slice_sprite.h"
#include "ui/qz_menu_item_sprite_zoom.h"
#include "ui/ui_helper.h"

namespace ui {

namespace {
constexpr uint8_t kStandardShowOpacity = 69;
const fw::Color4B kFallbackPanelColor{57, 46, 63, 235};

fw::Node* makeFallbackPanel(const fw::Size& size) {
  auto* panel = fw::Node::create();
  panel->setContentSize(size);
  panel->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  panel->addChild(fw::LayerColor::create(kFallbackPanelColor, size.width, size.height), -1);
  return panel;
}
}  // namespace

fw::Node* makeBoxNode(const char* file, const fw::Size& size) {
  if (auto* sprite = fw::Scale9Sprite::create(file)) {
    sprite->setPreferredSize(size);
    return sprite;
  }
  return makeFallbackPanel(size);
}

void setUpStandardBox(PopupBox* popup, const char* file, const fw::Size& size) {
  popup->setBoxSprite(makeBoxNode(file, size));
  popup->setBackgroundVisible(true);
  popup->setBackgroundOpacity(0);
  popup->setBackgroundOpacityShow(kStandardShowOpacity);
  popup->setMenuItemAlignEnabled(false);
}

void addStandardButton(PopupBox* popup, const LocalText& text, const fw::Vec2& position) {
  QzMenuItemSpriteZoom* button = UIHelper::makeButton(localize(text));
  button->setPosition(position);
  popup->addMenuItem(button);
}

}  // namespace ui
