// The game-services box.
#include "ui/game_center_box.h"
#include "texts/game_services_texts.h"
#include "texts/popup_texts.h"

#include "records/pxl_sound.h"
#include "services/hxgame_center.h"
#include "ui/option_button.h"
#include "ui/popup_layout.h"
#include "ui/pxl_sprite.h"
#include "ui/qz_menu_item_sprite_zoom.h"
#include "ui/ui_helper.h"

namespace {
const fw::Size kBoxSize(470, 338);
constexpr const char* kClickEffect = "sounds/FX/Button_01.mp3";

void addPicture(PopupBox* box, const char* file, const fw::Vec2& position) {
  if (auto* sprite = pxl::GSprite::create(file, 1, 1, 0)) {
    sprite->setPosition(position);
    box->addBoxContent(sprite);
  }
}

void addOptionButton(PopupBox* box, const ui::LocalText& text, const fw::Vec2& position) {
  QzMenuItemSpriteZoom* item = QzMenuItemSpriteZoom::create(
      ui::makeOptionPicture("opt_btn_a.png", ui::localize(text), 25, ui::kOptionStroke));
  item->setPosition(position);
  box->addMenuItem(item);
}
}  // namespace

GameCenterBox* GameCenterBox::create() {
  return fw::createAutoreleased<GameCenterBox>();
}

bool GameCenterBox::init() {
  if (!PopupBox::init()) return false;
  ui::setUpStandardBox(this, "pop-up_bg_r.png", kBoxSize);
  addPicture(this, "google_achievement.png", fw::Vec2(115, 266));
  addPicture(this, "google_leader.png", fw::Vec2(115, 184));
  ui::addStandardButton(this, ui::kCloseText, fw::Vec2(235, 65));
  addOptionButton(this, ui::kAchievementsTitle, fw::Vec2(323, 266));
  addOptionButton(this, ui::kLeaderboardsTitle, fw::Vec2(323, 184));
  return true;
}

void GameCenterBox::popupCallbackButtonSelected(int tag) {
  // The click comes first, before the platform's screens are asked for.
  pxlSound::getInstance()->playEffect(kClickEffect, 0);
  switch (tag) {
    case kClose:
      hide();
      break;
    case kAchievements:
      hxengine::hxgame_center::get_instance()->show_achievement();
      break;
    case kLeaderboards:
      hxengine::hxgame_center::get_instance()->show_leaderboard(0);
      break;
    default:
      break;
  }
}
