// UIHelper: the game's standard texts and buttons in the game font.
#pragma once

#include "framework/core/color.h"
#include "framework/render/label.h"
#include "ui/qz_label_ttf_stroke.h"
#include "ui/qz_menu_item_sprite_zoom.h"
#include "ui/sender_callback.h"

class UIHelper {
 public:
  static constexpr const char* kGameFont = "fonts/GodoB.ttf";
  // Outline colour of the standard buttons' captions.
  static constexpr fw::Color3B kButtonStrokeColor{64, 67, 208};

  // Game-font label, no dimensions, left and top aligned.
  static fw::Label* makeLabel(const char* text, float fontSize);
  static QzLabelTTFStroke* makeStrokeLabel(const char* text, float fontSize, float strokeSize,
                                           const fw::Color3B& strokeColor);

  // A caption on "btn_bg.png" (font size 30).
  static QzMenuItemSpriteZoom* makeButton(const char* text, ui::SenderCallback callback = {});
  // A caption on "btn_bg.png" stretched to 300 x 84 (font size 40).
  static QzMenuItemSpriteZoom* makeButton9(const char* text, ui::SenderCallback callback = {});
  // An icon left of a caption on "btn_bg.png" (font size 28).
  static QzMenuItemSpriteZoom* makeIconButton(const char* iconFile, const char* text,
                                              ui::SenderCallback callback = {});

  template <class T, class C>
  static QzMenuItemSpriteZoom* makeButton(const char* text, T* target, void (C::*selector)(fw::Ref*)) {
    return makeButton(text, ui::bindSelector(target, selector));
  }
  template <class T, class C>
  static QzMenuItemSpriteZoom* makeButton9(const char* text, T* target, void (C::*selector)(fw::Ref*)) {
    return makeButton9(text, ui::bindSelector(target, selector));
  }
  template <class T, class C>
  static QzMenuItemSpriteZoom* makeIconButton(const char* iconFile, const char* text, T* target,
                                              void (C::*selector)(fw::Ref*)) {
    return makeIconButton(iconFile, text, ui::bindSelector(target, selector));
  }
};
