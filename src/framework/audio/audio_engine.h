// The audio service: background music and sound effects. The SDL2_mixer backend plays them; with
// no audio device a silent backend accepts the same calls and keeps a log of them for tests.
#pragma once

#include <string>
#include <vector>

namespace fw {

class AudioEngine {
 public:
  // The process-wide engine (created on first use: SDL2_mixer when a device opens, else silent).
  static AudioEngine* getInstance();

  virtual void preloadBackgroundMusic(const std::string& file) = 0;
  virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
  virtual void stopBackgroundMusic() = 0;
  virtual void pauseBackgroundMusic() = 0;
  virtual void resumeBackgroundMusic() = 0;
  virtual bool isBackgroundMusicPlaying() const = 0;
  virtual void setBackgroundMusicVolume(float volume) = 0;
  virtual float getBackgroundMusicVolume() const = 0;

  virtual void preloadEffect(const std::string& file) = 0;
  // Returns an id greater than 0 for a started effect, 0 when nothing played.
  virtual unsigned int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) = 0;
  virtual void stopEffect(unsigned int id) = 0;
  virtual void setEffectsVolume(float volume) = 0;
  virtual float getEffectsVolume() const = 0;

  // One line per call that changed what plays ("music.play sounds/BGM/main.mp3 loop",
  // "effect.play sounds/FX/click.mp3", "music.volume 0.5", ...). Kept by every backend.
  virtual const std::vector<std::string>& log() const = 0;
  virtual void clearLog() = 0;

  virtual ~AudioEngine() = default;
};

}  // namespace fw
