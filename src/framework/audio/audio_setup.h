// Choosing and creating the audio engine: SDL2_mixer on the device, SDL2_mixer on SDL's dummy
// driver when no device opens, or the silent logging engine (headless runs, or when even the
// dummy driver fails).
#pragma once

#include <memory>

#include "framework/audio/audio_engine.h"

namespace fw {

enum class AudioBackend {
  Automatic,  // a real device, else the dummy driver, else silent
  Silent,     // no device at all: calls are only logged (headless runs)
};

// Which engine AudioEngine::getInstance() creates. Only the first getInstance() reads it, so
// call this before anything plays (the application does it while parsing --headless).
void selectAudioBackend(AudioBackend backend);

// A new engine of the given kind; never null (Automatic falls back to the silent engine).
std::unique_ptr<AudioEngine> createAudioEngine(AudioBackend backend);

}  // namespace fw
