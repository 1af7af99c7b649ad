// The process-wide audio engine and the choice of its backend.
#include <atomic>

#include "framework/audio/audio_mixer.h"
#include "framework/audio/audio_setup.h"
#include "framework/audio/audio_silent.h"

namespace fw {

namespace {
std::atomic<AudioBackend> g_requestedBackend{AudioBackend::Automatic};
}  // namespace

void selectAudioBackend(AudioBackend backend) {
  g_requestedBackend = backend;
}

std::unique_ptr<AudioEngine> createAudioEngine(AudioBackend backend) {
  if (backend == AudioBackend::Automatic) {
    if (auto mixer = MixerAudioEngine::open()) return mixer;
  }
  return std::make_unique<SilentAudioEngine>();
}

AudioEngine* AudioEngine::getInstance() {
  // Created on first use and kept for the life of the process, like every framework singleton.
  static AudioEngine* engine = createAudioEngine(g_requestedBackend).release();
  return engine;
}

}  // namespace fw
