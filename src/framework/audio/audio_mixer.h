// The SDL2_mixer audio engine: music streamed from files found along the search paths (MP3,
// OGG, WAV), effects decoded once into chunks and mixed on their own channels.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/audio/audio_engine.h"
#include "framework/audio/audio_log.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace fw {

class MixerAudioEngine : public AudioEngine {
 public:
  // Opens the default device; when none opens, SDL's dummy driver (sound is mixed and thrown
  // away). Null when even that fails.
  static std::unique_ptr<MixerAudioEngine> open();
  ~MixerAudioEngine() override;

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

  // The SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...).
  const std::string& driverName() const { return driver_; }

 private:
  struct Channel {
    unsigned int effectId = 0;  // the effect last started on it
    float gain = 1.0f;
  };

  explicit MixerAudioEngine(std::string driver);
  _Mix_Music* loadMusic(const std::string& file);
  Mix_Chunk* loadChunk(const std::string& file);
  int freeChannel() const;
  void applyChannelVolume(int channel);

  AudioLog log_;
  std::string driver_;
  std::map<std::string, _Mix_Music*> music_;  // by full path
  std::map<std::string, Mix_Chunk*> chunks_;  // by full path
  std::vector<Channel> channels_;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  unsigned int nextEffectId_ = 1;
};

}  // namespace fw
