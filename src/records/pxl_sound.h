// The game's front of the audio engine: keeps the music and effect volumes (stored as
// "dBgmVolume" and "dEffectVolume"), derives on/off from them, and starts music and effects only
// while they are on. One process-wide mutex guards every start.
#pragma once

#include <string>

namespace fw {
class AudioEngine;
}

class pxlSound {
 public:
  // The process-wide front of fw::AudioEngine::getInstance(); reads the stored volumes.
  static pxlSound* getInstance();
  // A front of the given engine; reads the stored volumes and hands them to the engine.
  explicit pxlSound(fw::AudioEngine* engine);

  // Switching music on stores 0.5, off stores 0.0; no change when already in that state. The
  // engine gets the current volume either way.
  void setEnableBackground(bool on);
  // The same for effects, with 1.0 when switching on.
  void setEnableEffect(bool on);
  // Stores 0.5 as the music volume and turns music on.
  void setVolumeBackground();

  void preloadBackground(const std::string& file);
  void preloadEffect(const std::string& file);
  // Starts the file as background music while music is on.
  void playBackground(const std::string& file, bool loop);
  // Stops the background music when the engine reports it playing.
  void stopBackground();
  // Plays an effect (pitch 1, pan 0, gain 1) while effects are on: the engine's id, else 0.
  unsigned int playEffect(const std::string& file, int loop);

  float getBackgroundVolume() const { return musicVolume_; }
  float getEffectVolume() const { return effectVolume_; }
  bool isBackgroundOn() const { return musicOn_; }
  bool isEffectOn() const { return effectOn_; }

 private:
  void storeMusicVolume(float volume);
  void storeEffectVolume(float volume);

  fw::AudioEngine* engine_;
  float musicVolume_ = 1.0f;
  float effectVolume_ = 1.0f;
  bool musicOn_ = true;
  bool effectOn_ = true;
};
