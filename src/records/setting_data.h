// The player's settings: music, effects, game pad mode and two one-time flags, kept in the store
// under "_set_" keys, plus the game language (memory only, set at every launch). Creating it
// sets up the sound from the settings and gives the first-start gift once.
#pragma once

#include "records/records_types.h"

class UserData;
class pxlSound;

class SettingData {
 public:
  static constexpr int kGiftItemId = 0;
  static constexpr int kGiftGold = 100;

  // Created on first use over UserData and pxlSound, then init.
  static SettingData* getInstance();
  // The singleton when it has been created, else none (never creates it).
  static SettingData* existingInstance();
  SettingData(UserData* user, pxlSound* sound);

  // Reads the flags, sets the sound from them and gives the gift when not given yet.
  void init();

  _e_gameLanguageType getLanguageType() const { return language_; }
  // A value outside 0 to 2 sets English.
  void setLanguageType(_e_gameLanguageType language);

  // Each setter stores and flushes only when the value changes.
  bool getBgmEnabled() const { return bgmEnabled_; }
  void setBgmEnabled(bool enabled);  // then pxlSound::setEnableBackground
  bool getEffectEnabled() const { return effectEnabled_; }
  void setEffectEnabled(bool enabled);  // then pxlSound::setEnableEffect
  bool getGamepadEnabled() const { return gamepadEnabled_; }
  void setGamepadEnabled(bool enabled);
  bool getReviewAsked() const { return reviewAsked_; }
  void setReviewAsked(bool asked);
  bool getShowFirstTutorialQuestion() const { return showFirstTutorialQuestion_; }
  void setShowFirstTutorialQuestion(bool show);
  bool getGiveDefault() const { return giveDefault_; }

 private:
  bool storeIfChanged(bool* field, const char* key, bool value);
  void giveDefaultGift();

  UserData* user_;
  pxlSound* sound_;
  _e_gameLanguageType language_ = GAME_LANGUAGE_TYPE_ENGLISH;
  bool bgmEnabled_ = true;
  bool effectEnabled_ = true;
  bool gamepadEnabled_ = false;
  bool reviewAsked_ = false;
  bool giveDefault_ = false;
  bool showFirstTutorialQuestion_ = true;
};
