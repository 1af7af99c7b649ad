// The settings dialog.
#include "ui/setting_box.h"
#include "texts/setting_texts.h"

#include <string>

#include "framework/runtime/application.h"
#include "framework/runtime/config.h"
#include "records/game_data.h"
#include "records/pxl_sound.h"
#include "records/setting_data.h"
#include "ui/option_button.h"
#include "ui/popup_layout.h"
#include "ui/pxl_sprite.h"
#include "ui/ui_helper.h"

namespace {
const fw::Size kBoxSize(470, 729);
const fw::Color3B kRowLabelStroke(57, 46, 63);
// The game-pad label stands between the pad picture (72 wide at x 69) and its toggle (220 wide at
// x 323): it keeps 4 points clear of each, set smaller rather than broken when it is longer
// (Korean, to about 0.86). Its outline is drawn wider so that, set smaller, it stays as wide as
// the other rows' (two points: the white letters need it to stand out from the pale box).
const fw::Vec2 kGamepadLabelPosition(159, 497);
constexpr float kGamepadLabelWidth = 100;
constexpr float kGamepadLabelStroke = 2.5f;
constexpr const char* kMainMusic = "sounds/BGM/QuiltWorld_BGM_Main.mp3";
constexpr const char* kClickEffect = "sounds/FX/Button_02.mp3";

QzLabelTTFStroke* addRowLabel(PopupBox* box, const ui::LocalText& text, const fw::Vec2& position,
                              float stroke = ui::kOptionStroke) {
  QzLabelTTFStroke* label = UIHelper::makeStrokeLabel(ui::localize(text), 30, stroke, kRowLabelStroke);
  label->setPosition(position);
  box->addBoxContent(label);
  return label;
}

void addPicture(PopupBox* box, const char* file, const fw::Vec2& position) {
  // A picture that cannot be made leaves its place empty, and the rest of the row still works.
  if (auto* sprite = pxl::GSprite::create(file, 1, 1, 0)) {
    sprite->setPosition(position);
    box->addBoxContent(sprite);
  }
}

QzMenuItemSpriteZoom* makeItem(fw::Node* picture, const fw::Vec2& position) {
  QzMenuItemSpriteZoom* item = QzMenuItemSpriteZoom::create(picture);
  item->setPosition(position);
  return item;
}
}  // namespace

SettingBox* SettingBox::create() {
  return fw::createAutoreleased<SettingBox>();
}

SettingBox::~SettingBox() {
  // Only unregister ourselves: a newer box may have taken the slot meanwhile.
  if (GameData::getInstance()->getSettingBox() == this) GameData::getInstance()->setSettingBox(nullptr);
}

bool SettingBox::init() {
  if (!PopupBox::init()) return false;
  ui::setUpStandardBox(this, "pop-up_bg_r.png", kBoxSize);
  addRowLabels();
  addButtons();
  // Done last, so a box whose base init() failed never replaces the one registered before.
  GameData::getInstance()->setSettingBox(this);
  return true;
}

void SettingBox::addRowLabels() {
  addRowLabel(this, ui::kEffectText, fw::Vec2(115, 669));
  addRowLabel(this, ui::kMusicText, fw::Vec2(115, 583));
  addPicture(this, "pad_option.png", fw::Vec2(69, 497));
  addRowLabel(this, ui::kGamepadText, kGamepadLabelPosition, kGamepadLabelStroke)
      ->setFitBox(fw::Size(kGamepadLabelWidth, 0));
  addPicture(this, "opt_star.png", fw::Vec2(115, 388));
  addPicture(this, "opt_face.png", fw::Vec2(115, 286));
}

void SettingBox::addButtons() {
  SettingData* settings = SettingData::getInstance();
  closeButton_ = UIHelper::makeButton(ui::localize(ui::kOkText));
  closeButton_->setPosition(fw::Vec2(235, 65));
  effectButton_ = makeItem(ui::makeTogglePicture(settings->getEffectEnabled()), fw::Vec2(323, 669));
  musicButton_ = makeItem(ui::makeTogglePicture(settings->getBgmEnabled()), fw::Vec2(323, 583));
  gamepadButton_ = makeItem(ui::makeTogglePicture(settings->getGamepadEnabled()), fw::Vec2(323, 497));
  rateButton_ =
      makeItem(ui::makeOptionPicture("opt_btn_a.png", ui::localize(ui::kRateText), 25, ui::kOptionStroke),
               fw::Vec2(323, 388));
  socialButton_ =
      makeItem(ui::makeOptionPicture("opt_btn_a.png", ui::localize(ui::kSocialText), 25, ui::kOptionStroke),
               fw::Vec2(323, 286));
  // Insertion order gives the tags 0..5 of ButtonTag.
  for (QzMenuItemSpriteZoom* button : {closeButton_.get(), effectButton_.get(), musicButton_.get(),
                                       gamepadButton_.get(), rateButton_.get(), socialButton_.get()})
    addMenuItem(button);
}

// The click effect after the switch is requested for each tag, including one that matches no case.
void SettingBox::popupCallbackButtonSelected(int tag) {
  switch (tag) {
    case kClose:
      hide();
      break;
    case kEffect:
      toggleEffect();
      break;
    case kMusic:
      toggleMusic();
      break;
    case kGamepad:
      toggleGamepad();
      break;
    case kRate:
      openConfiguredPage("store.url");
      break;
    case kSocial:
      openConfiguredPage("social.url");
      break;
    default:
      break;
  }
  // After the change, so switching effects off is silent and switching them on clicks.
  pxlSound::getInstance()->playEffect(kClickEffect, 0);
}

// Each toggle stores the new value first, then shows it, then acts on it.
void SettingBox::toggleEffect() {
  const bool on = !SettingData::getInstance()->getEffectEnabled();
  SettingData::getInstance()->setEffectEnabled(on);
  effectButton_->setNormalImage(ui::makeTogglePicture(on));
}

void SettingBox::toggleMusic() {
  // Holds the value before the press, unlike `on` in the other two toggles. With music on, wasOn
  // is true: false is stored, the off picture is shown and the music stops.
  const bool wasOn = SettingData::getInstance()->getBgmEnabled();
  SettingData::getInstance()->setBgmEnabled(!wasOn);
  musicButton_->setNormalImage(ui::makeTogglePicture(!wasOn));
  if (wasOn) {
    pxlSound::getInstance()->stopBackground();
  } else {
    // Switching on starts the main theme, whichever track was playing when music was switched off.
    pxlSound::getInstance()->playBackground(kMainMusic, true);
  }
}

void SettingBox::toggleGamepad() {
  const bool on = !SettingData::getInstance()->getGamepadEnabled();
  SettingData::getInstance()->setGamepadEnabled(on);
  gamepadButton_->setNormalImage(ui::makeTogglePicture(on));
  // The play screen is told only when there is one; elsewhere the stored value is enough until a
  // screen reads it.
  if (auto* playScreen = GameData::getInstance()->getGameScene()) playScreen->updateUI(on);
}

void SettingBox::openConfiguredPage(const char* key) {
  // Without an application object (tools, tests) or without an address there is nothing to open.
  fw::Application* app = fw::Application::getInstance();
  const std::string url = fw::Config::getInstance()->get(key);
  if (app && !url.empty()) app->openURL(url);
}

// The game-pad button is left out of the list and keeps its present state. No method here enables
// the others again, so CLOSE stays disabled too and the caller has to close the box another way.
void SettingBox::enableGamepadButtonOnly() {
  for (QzMenuItemSpriteZoom* button :
       {closeButton_.get(), effectButton_.get(), musicButton_.get(), rateButton_.get(), socialButton_.get()})
    button->setEnabled(false);
}
