// SDL2_mixer backend of the audio engine.
#include "framework/audio/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "framework/runtime/file_utils.h"

namespace fw {

namespace {

constexpr int kEffectChannels = 32;

bool openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// A real device first; with none (CI, containers) SDL picks ALSA and fails, so retry in this
// process on the dummy driver, which mixes in real time and discards the result.
bool openDeviceOrDummy() {
  if (openDevice()) return true;
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  return openDevice();
}

int mixerVolume(float fraction) {
  return static_cast<int>(std::lround(clampUnit(fraction) * MIX_MAX_VOLUME));
}

// Pan -1 is left only, 0 centre, +1 right only.
void applyPan(int channel, float pan) {
  if (!(pan >= -1.0f)) pan = pan > 0 ? 1.0f : -1.0f;  // NaN and below -1
  if (pan > 1.0f) pan = 1.0f;
  auto left = static_cast<Uint8>(std::lround(255 * (pan > 0 ? 1.0f - pan : 1.0f)));
  auto right = static_cast<Uint8>(std::lround(255 * (pan < 0 ? 1.0f + pan : 1.0f)));
  Mix_SetPanning(channel, left, right);
}

}  // namespace

std::unique_ptr<MixerAudioEngine> MixerAudioEngine::open() {
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (!openDeviceOrDummy()) {
    Mix_Quit();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  return std::unique_ptr<MixerAudioEngine>(new MixerAudioEngine(driver ? driver : ""));
}

MixerAudioEngine::MixerAudioEngine(std::string driver) : driver_(std::move(driver)) {
  channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kEffectChannels)));
}

MixerAudioEngine::~MixerAudioEngine() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  for (auto& [path, music] : music_) Mix_FreeMusic(music);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  Mix_Quit();
}

Mix_Music* MixerAudioEngine::loadMusic(const std::string& file) {
  std::string path = FileUtils::getInstance()->fullPathForFilename(file);
  if (path.empty()) return nullptr;
  auto found = music_.find(path);
  if (found != music_.end()) return found->second;
  Mix_Music* music = Mix_LoadMUS(path.c_str());
  if (music) music_[path] = music;
  return music;
}

Mix_Chunk* MixerAudioEngine::loadChunk(const std::string& file) {
  std::string path = FileUtils::getInstance()->fullPathForFilename(file);
  if (path.empty()) return nullptr;
  auto found = chunks_.find(path);
  if (found != chunks_.end()) return found->second;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (chunk) chunks_[path] = chunk;
  return chunk;
}

void MixerAudioEngine::preloadBackgroundMusic(const std::string& file) {
  log_.add((loadMusic(file) ? "music.preload " : "music.error ") + file);
}

void MixerAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  Mix_Music* music = loadMusic(file);
  if (!music || Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
    log_.add("music.error " + file);
    return;
  }
  Mix_VolumeMusic(mixerVolume(musicVolume_));
  log_.musicPlay(file, loop);
}

void MixerAudioEngine::stopBackgroundMusic() {
  if (!Mix_PlayingMusic()) return;
  Mix_HaltMusic();
  log_.add("music.stop");
}

void MixerAudioEngine::pauseBackgroundMusic() {
  if (!Mix_PlayingMusic() || Mix_PausedMusic()) return;
  Mix_PauseMusic();
  log_.add("music.pause");
}

void MixerAudioEngine::resumeBackgroundMusic() {
  if (!Mix_PlayingMusic() || !Mix_PausedMusic()) return;
  Mix_ResumeMusic();
  log_.add("music.resume");
}

bool MixerAudioEngine::isBackgroundMusicPlaying() const {
  return Mix_PlayingMusic() && !Mix_PausedMusic();
}

void MixerAudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = clampUnit(volume);
  Mix_VolumeMusic(mixerVolume(musicVolume_));
  log_.volume("music", musicVolume_);
}

void MixerAudioEngine::preloadEffect(const std::string& file) {
  log_.add((loadChunk(file) ? "effect.preload " : "effect.error ") + file);
}

unsigned int MixerAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                          float gain) {
  Mix_Chunk* chunk = loadChunk(file);
  if (!chunk) {
    log_.add("effect.error " + file);
    return 0;
  }
  int channel = freeChannel();
  if (channel < 0) {
    log_.add("effect.dropped " + file);
    return 0;
  }
  // Volume and panning are set before the channel starts so the first samples already obey them.
  Channel& slot = channels_[static_cast<size_t>(channel)];
  slot.gain = clampUnit(gain);
  applyChannelVolume(channel);
  applyPan(channel, pan);
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) {
    log_.add("effect.error " + file);
    return 0;
  }
  // SDL_mixer cannot shift pitch; the value is accepted and logged.
  slot.effectId = nextEffectId_++;
  log_.effectPlay(file, loop, pitch, pan, gain);
  return slot.effectId;
}

int MixerAudioEngine::freeChannel() const {
  for (size_t channel = 0; channel < channels_.size(); ++channel) {
    if (!Mix_Playing(static_cast<int>(channel))) return static_cast<int>(channel);
  }
  return -1;
}

void MixerAudioEngine::stopEffect(unsigned int id) {
  // A channel is reused once its effect ends, so only the channel still owned by id is halted.
  for (size_t channel = 0; channel < channels_.size(); ++channel) {
    if (id == 0 || channels_[channel].effectId != id) continue;
    channels_[channel].effectId = 0;
    if (!Mix_Playing(static_cast<int>(channel))) return;
    Mix_HaltChannel(static_cast<int>(channel));
    log_.add("effect.stop " + std::to_string(id));
    return;
  }
}

void MixerAudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = clampUnit(volume);
  for (size_t channel = 0; channel < channels_.size(); ++channel)
    applyChannelVolume(static_cast<int>(channel));
  log_.volume("effect", effectsVolume_);
}

void MixerAudioEngine::applyChannelVolume(int channel) {
  Mix_Volume(channel, mixerVolume(effectsVolume_ * channels_[static_cast<size_t>(channel)].gain));
}

}  // namespace fw
