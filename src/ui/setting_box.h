// SettingBox: the settings dialog. Switches sound effects, music and the game pad, and opens the
// store page and the social page. Registered in GameData as the open settings box while it exists.
#pragma once

#include "framework/core/ref.h"
#include "records/game_links.h"
#include "ui/popup_box.h"
#include "ui/pxl_layers.h"
#include "ui/qz_menu_item_sprite_zoom.h"

class SettingBox : public PopupBox, public pxlFunc, public SettingBoxLink {
 public:
  enum ButtonTag { kClose = 0, kEffect = 1, kMusic = 2, kGamepad = 3, kRate = 4, kSocial = 5 };

  static SettingBox* create();
  ~SettingBox() override;

  bool init() override;
  void popupCallbackButtonSelected(int tag) override;
  // Leaves only the game-pad toggle usable (the in-play tutorial).
  void enableGamepadButtonOnly();

  const char* typeName() const override { return "SettingBox"; }

 private:
  void addRowLabels();
  void addButtons();
  void toggleEffect();
  void toggleMusic();
  void toggleGamepad();
  static void openConfiguredPage(const char* key);

  fw::RefPtr<QzMenuItemSpriteZoom> closeButton_;
  fw::RefPtr<QzMenuItemSpriteZoom> effectButton_;
  fw::RefPtr<QzMenuItemSpriteZoom> musicButton_;
  fw::RefPtr<QzMenuItemSpriteZoom> gamepadButton_;
  fw::RefPtr<QzMenuItemSpriteZoom> rateButton_;
  fw::RefPtr<QzMenuItemSpriteZoom> socialButton_;
};
