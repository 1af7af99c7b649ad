// The player's settings.
#include "records/setting_data.h"

#include "framework/store/settings_store.h"
#include "records/game_item_data.h"
#include "records/pxl_sound.h"

namespace {

const char* const kBgmKey = "_set_bgmEnabled";
const char* const kEffectKey = "_set_effectEnabled";
const char* const kGamepadKey = "_set_gamepadEnabled";
const char* const kReviewKey = "_set_reviewAsked";
const char* const kGiveDefaultKey = "_set_giveDefault";
const char* const kTutorialQuestionKey = "_set_showFirstTutorialQuestion";

fw::SettingsStore* store() {
  return fw::SettingsStore::getInstance();
}

}  // namespace

SettingData* SettingData::getInstance() {
  static SettingData* instance = [] {
    auto* settings = new SettingData(pxlSound::getInstance());
    settings->init();
    return settings;
  }();
  return instance;
}

SettingData::SettingData(pxlSound* sound) : sound_(sound) {}

void SettingData::init() {
  bgmEnabled_ = store()->getBool(kBgmKey, true);
  effectEnabled_ = store()->getBool(kEffectKey, true);
  gamepadEnabled_ = store()->getBool(kGamepadKey, false);
  reviewAsked_ = store()->getBool(kReviewKey, false);
  giveDefault_ = store()->getBool(kGiveDefaultKey, false);
  showFirstTutorialQuestion_ = store()->getBool(kTutorialQuestionKey, true);

  sound_->setVolumeBackground();
  sound_->setEnableBackground(bgmEnabled_);
  sound_->setEnableEffect(effectEnabled_);
}

void SettingData::setGiveDefault() {
  giveDefault_ = true;
  store()->setBool(kGiveDefaultKey, true);
  store()->flush();
}

void SettingData::setLanguageType(_e_gameLanguageType language) {
  const bool known = language >= GAME_LANGUAGE_TYPE_ENGLISH && language <= GAME_LANGUAGE_TYPE_JAPANESE;
  language_ = known ? language : GAME_LANGUAGE_TYPE_ENGLISH;
  GameItemData::getInstance()->setLanguage(language_);
}

bool SettingData::storeIfChanged(bool* field, const char* key, bool value) {
  if (*field == value) return false;
  *field = value;
  store()->setBool(key, value);
  store()->flush();
  return true;
}

void SettingData::setBgmEnabled(bool enabled) {
  if (storeIfChanged(&bgmEnabled_, kBgmKey, enabled)) sound_->setEnableBackground(enabled);
}

void SettingData::setEffectEnabled(bool enabled) {
  if (storeIfChanged(&effectEnabled_, kEffectKey, enabled)) sound_->setEnableEffect(enabled);
}

void SettingData::setGamepadEnabled(bool enabled) {
  storeIfChanged(&gamepadEnabled_, kGamepadKey, enabled);
}

void SettingData::setReviewAsked(bool asked) {
  storeIfChanged(&reviewAsked_, kReviewKey, asked);
}

void SettingData::setShowFirstTutorialQuestion(bool show) {
  storeIfChanged(&showFirstTutorialQuestion_, kTutorialQuestionKey, show);
}
