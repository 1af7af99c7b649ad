// The silent audio engine: no device, no decoding. It keeps the state a player would have
// (music playing or paused, volumes, running effect ids) and logs every call, so headless runs
// are repeatable and tests can assert what the game asked to hear.
#pragma once

#include <set>
#include <string>

#include "framework/audio/audio_engine.h"
#include "framework/audio/audio_log.h"

namespace fw {

class SilentAudioEngine : public AudioEngine {
 public:
  void preloadBackgroundMusic(const std::string& file) override;
  void playBackgroundMusic(const std::string& file, bool loop) override;
  void stopBackgroundMusic() override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  bool isBackgroundMusicPlaying() const override;
  void setBackgroundMusicVolume(float volume) override;
  float getBackgroundMusicVolume() const override { return musicVolume_; }

  void preloadEffect(const std::string& file) override;
  unsigned int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
  void stopEffect(unsigned int id) override;
  void setEffectsVolume(float volume) override;
  float getEffectsVolume() const override { return effectsVolume_; }

  const std::vector<std::string>& log() const override { return log_.lines(); }
  void clearLog() override { log_.clear(); }

  // The music file last started ("" when none is loaded).
  const std::string& currentMusic() const { return music_; }

 private:
  enum class MusicState { Stopped, Playing, Paused };

  AudioLog log_;
  std::string music_;
  MusicState musicState_ = MusicState::Stopped;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  unsigned int nextEffectId_ = 1;
  // Effects never end by themselves here, so every id stays running until stopped.
  std::set<unsigned int> runningEffects_;
};

}  // namespace fw
