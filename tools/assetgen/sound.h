// Sounds: each effect and tune is synthesized into floating-point samples, written as a WAV file
// and encoded as MP3 by lame with fixed options.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct Sound {
  int rate = 44100;
  int channels = 1;            // 1 mono, 2 stereo (interleaved)
  std::vector<float> samples;  // -1..1
  bool loop = false;           // a tune whose end joins its start
};

using SoundMaker = std::function<Sound()>;
using SoundMap = std::map<std::string, SoundMaker, std::less<>>;

void addEffectSounds(SoundMap& map);
void addMusicSounds(SoundMap& map);
const SoundMap& allSounds();

// 16-bit PCM WAV; samples are clipped to -1..1.
bool writeWav(const Sound& sound, const std::string& path, std::string* error);

// Encodes WAV files to MP3 with lame, at most jobs at a time. Each job is {wav, mp3, stereo}.
struct EncodeJob {
  std::string wav, mp3;
  bool stereo;
};
bool encodeMp3(const std::string& lame, const std::vector<EncodeJob>& jobs, int parallel, std::string* error);

}  // namespace assetgen
