// The silent audio engine: state and log only.
#include "framework/audio/audio_silent.h"

namespace fw {

void SilentAudioEngine::preloadBackgroundMusic(const std::string& file) {
  log_.add("music.preload " + file);
}

void SilentAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  music_ = file;
  musicState_ = MusicState::Playing;
  log_.musicPlay(file, loop);
}

void SilentAudioEngine::stopBackgroundMusic() {
  if (musicState_ == MusicState::Stopped) return;
  musicState_ = MusicState::Stopped;
  log_.add("music.stop");
}

void SilentAudioEngine::pauseBackgroundMusic() {
  if (musicState_ != MusicState::Playing) return;
  musicState_ = MusicState::Paused;
  log_.add("music.pause");
}

void SilentAudioEngine::resumeBackgroundMusic() {
  if (musicState_ != MusicState::Paused) return;
  musicState_ = MusicState::Playing;
  log_.add("music.resume");
}

bool SilentAudioEngine::isBackgroundMusicPlaying() const {
  return musicState_ == MusicState::Playing;
}

void SilentAudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = clampUnit(volume);
  log_.volume("music", musicVolume_);
}

void SilentAudioEngine::preloadEffect(const std::string& file) {
  log_.add("effect.preload " + file);
}

unsigned int SilentAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                           float gain) {
  if (file.empty()) return 0;
  unsigned int id = nextEffectId_++;
  runningEffects_.insert(id);
  log_.effectPlay(file, loop, pitch, pan, gain);
  return id;
}

void SilentAudioEngine::stopEffect(unsigned int id) {
  if (runningEffects_.erase(id) == 0) return;
  log_.add("effect.stop " + std::to_string(id));
}

void SilentAudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = clampUnit(volume);
  log_.volume("effect", effectsVolume_);
}

}  // namespace fw
