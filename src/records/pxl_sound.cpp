// The game's sound front.
#include "records/pxl_sound.h"

#include <cmath>
#include <mutex>

#include "framework/audio/audio_engine.h"
#include "framework/store/settings_store.h"

namespace {

// Keeps music and effect volumes in step between the settings store, this object and the audio
// engine. A volume above 0 is what "on" means, so switching off is storing 0. The store methods
// update the store and the members but not the engine; their callers pass the new volume on.
// Starting a sound checks the on state first.
const char* const kMusicVolumeKey = "dBgmVolume";
const char* const kEffectVolumeKey = "dEffectVolume";

std::mutex& startMutex() {
  static std::mutex mutex;
  return mutex;
}

fw::SettingsStore* store() {
  return fw::SettingsStore::getInstance();
}

// A damaged stored volume (not a number, or outside 0 to 1) reads as the nearest valid value;
// not a number reads as the default 1.0.
float readVolume(const char* key) {
  const float volume = store()->getFloat(key, 1.0f);
  // Needs its own test: every comparison with NaN is false, so the clamp below would let it
  // through.
  if (std::isnan(volume)) return 1.0f;
  return volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
}

}  // namespace

pxlSound* pxlSound::getInstance() {
  static pxlSound* instance = new pxlSound(fw::AudioEngine::getInstance());
  return instance;
}

pxlSound::pxlSound(fw::AudioEngine* engine) : engine_(engine) {
  musicVolume_ = readVolume(kMusicVolumeKey);
  engine_->setBackgroundMusicVolume(musicVolume_);
  musicOn_ = musicVolume_ > 0.0f;
  effectVolume_ = readVolume(kEffectVolumeKey);
  engine_->setEffectsVolume(effectVolume_);
  effectOn_ = effectVolume_ > 0.0f;
}

void pxlSound::storeMusicVolume(float volume) {
  store()->setFloat(kMusicVolumeKey, volume);
  store()->flush();
  // Read back through readVolume, so the member gets the same range check as at launch and on/off
  // follows from it.
  musicVolume_ = readVolume(kMusicVolumeKey);
  musicOn_ = musicVolume_ > 0.0f;
}

void pxlSound::storeEffectVolume(float volume) {
  store()->setFloat(kEffectVolumeKey, volume);
  store()->flush();
  effectVolume_ = readVolume(kEffectVolumeKey);
  effectOn_ = effectVolume_ > 0.0f;
}

// A stored 0.8 survives switching on again while already on, but off and then on gives 0.5.
void pxlSound::setEnableBackground(bool on) {
  if (on && !musicOn_) {
    storeMusicVolume(0.5f);
  } else if (!on && musicOn_) {
    storeMusicVolume(0.0f);
  }
  engine_->setBackgroundMusicVolume(musicVolume_);
}

void pxlSound::setEnableEffect(bool on) {
  if (on && !effectOn_) {
    storeEffectVolume(1.0f);
  } else if (!on && effectOn_) {
    storeEffectVolume(0.0f);
  }
  engine_->setEffectsVolume(effectVolume_);
}

void pxlSound::setVolumeBackground() {
  storeMusicVolume(0.5f);
  engine_->setBackgroundMusicVolume(musicVolume_);
}

void pxlSound::preloadBackground(const std::string& file) {
  engine_->preloadBackgroundMusic(file);
}

void pxlSound::preloadEffect(const std::string& file) {
  engine_->preloadEffect(file);
}

void pxlSound::playBackground(const std::string& file, bool loop) {
  // Held over both the check and the engine call, and shared with playEffect, so two starts never
  // overlap.
  std::lock_guard<std::mutex> lock(startMutex());
  if (musicOn_) engine_->playBackgroundMusic(file, loop);
}

void pxlSound::stopBackground() {
  if (engine_->isBackgroundMusicPlaying()) engine_->stopBackgroundMusic();
}

unsigned int pxlSound::playEffect(const std::string& file, int loop) {
  std::lock_guard<std::mutex> lock(startMutex());
  // Returns 0 without asking the engine, so callers get no playing effect's id while effects are
  // off.
  if (!effectOn_) return 0;
  return engine_->playEffect(file, loop != 0, 1.0f, 0.0f, 1.0f);
}
