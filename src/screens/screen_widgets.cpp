// Pictures and picture buttons of the screens.
#include "screens/screen_widgets.h"

#include "framework/widgets/nine_slice_sprite.h"
#include "ui/pxl_sprite.h"

namespace screens {

fw::Node* makePicture(const char* file) {
  if (pxl::GSprite* sprite = pxl::GSprite::create(file, 1, 1, 0)) return sprite;
  return fw::Node::create();
}

fw::Node* makePanel(const char* file, const fw::Size& size) {
  if (fw::Scale9Sprite* panel = fw::Scale9Sprite::create(file)) {
    panel->setPreferredSize(size);
    return panel;
  }
  fw::Node* panel = fw::Node::create();
  panel->setContentSize(size);
  panel->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  return panel;
}

QzMenuItemSpriteZoom* makePictureButton(const char* file, ui::SenderCallback callback) {
  return QzMenuItemSpriteZoom::create(makePicture(file), std::move(callback));
}

}  // namespace screens
