// The player's settings: music, effects, game pad mode and three one-time flags, kept in the store
// under "_set_" keys, plus the game language (memory only, set at every launch, handed on to the
// item texts). Creating it sets up the sound from the settings; the first-start gift
// (records/first_start_gift.h) keeps its "given" flag here.
#pragma once

#include "records/records_types.h"

class pxlSound;

class SettingData {
 public:
  // Created on first use over pxlSound, then init.
  static SettingData* getInstance();
  explicit SettingData(pxlSound* sound);

  // Reads the flags and sets the sound from them.
  void init();

  _e_gameLanguageType getLanguageType() const { return language_; }
  // A value outside 0 to 2 sets English. The item catalogue's texts follow it.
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
  // Stores and flushes that the first-start gift was given.
  void setGiveDefault();

 private:
  bool storeIfChanged(bool* field, const char* key, bool value);

  pxlSound* sound_;
  _e_gameLanguageType language_ = GAME_LANGUAGE_TYPE_ENGLISH;
  bool bgmEnabled_ = true;
  bool effectEnabled_ = true;
  bool gamepadEnabled_ = false;
  bool reviewAsked_ = false;
  bool giveDefault_ = false;
  bool showFirstTutorialQuestion_ = true;
};
