// GameCenterBox: leads to the platform's achievements and leaderboards screens.
#pragma once

#include "ui/popup_box.h"
#include "ui/pxl_layers.h"

class GameCenterBox : public PopupBox, public pxlFunc {
 public:
  enum ButtonTag { kClose = 0, kAchievements = 1, kLeaderboards = 2 };

  static GameCenterBox* create();
  bool init() override;
  void popupCallbackButtonSelected(int tag) override;
  const char* typeName() const override { return "GameCenterBox"; }
};
