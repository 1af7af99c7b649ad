// Small builders the screens share: a picture or a stretched panel from an image file and a zoom
// button over a picture.
#pragma once

#include "framework/core/node.h"
#include "ui/qz_menu_item_sprite_zoom.h"
#include "ui/sender_callback.h"

namespace screens {

// The whole image as a pxl::GSprite; an empty node of no size when the image cannot be loaded,
// so a screen keeps its layout and its buttons even with a picture missing.
fw::Node* makePicture(const char* file);

// The image as a nine-slice sprite stretched to `size` (anchor at its centre); a bare node of that
// size when the image cannot be loaded.
fw::Node* makePanel(const char* file, const fw::Size& size);

// A QzMenuItemSpriteZoom over makePicture(file).
QzMenuItemSpriteZoom* makePictureButton(const char* file, ui::SenderCallback callback);

template <class T>
QzMenuItemSpriteZoom* makePictureButton(const char* file, T* target, void (T::*selector)(fw::Ref*)) {
  return makePictureButton(file, ui::bindSelector(target, selector));
}

}  // namespace screens
