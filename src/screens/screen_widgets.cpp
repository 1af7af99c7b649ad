// Pictures and picture buttons of the screens.
#include "screens/screen_widgets.h"

#include "ui/pxl_sprite.h"

namespace screens {

fw::Node* makePicture(const char* file) {
  if (pxl::GSprite* sprite = pxl::GSprite::create(file, 1, 1, 0)) return sprite;
  return fw::Node::create();
}

QzMenuItemSpriteZoom* makePictureButton(const char* file, ui::SenderCallback callback) {
  return QzMenuItemSpriteZoom::create(makePicture(file), std::move(callback));
}

}  // namespace screens
