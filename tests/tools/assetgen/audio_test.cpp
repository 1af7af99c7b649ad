// The sounds open in the audio engine: every MP3 decodes through SDL_mixer, effects are short,
// the two tunes last at least 30 s and loop without a step at the join.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "manifest.h"

namespace {

const std::string kAssetDir = QUILTOPIA_ASSET_DIR;
constexpr int kRate = 44100;

class AudioTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    // Mono at the files' own rate, so a decoded chunk is the file's samples.
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }
  static std::vector<Sint16> decode(const std::string& name) {
    std::string path = kAssetDir + "/" + name;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return {};
    const Sint16* s = reinterpret_cast<const Sint16*>(chunk->abuf);
    std::vector<Sint16> out(s, s + chunk->alen / 2);
    Mix_FreeChunk(chunk);
    return out;
  }
};

double seconds(const std::vector<Sint16>& s) {
  return double(s.size()) / kRate;
}

}  // namespace

TEST_F(AudioTest, EverySoundDecodesWithSensibleLength) {
  for (const assetgen::AssetEntry& s : assetgen::manifest()) {
    if (s.kind != assetgen::AssetKind::Mp3) continue;
    std::string name(s.name);
    std::vector<Sint16> pcm = decode(name);
    ASSERT_FALSE(pcm.empty()) << name << ": " << Mix_GetError();
    int peak = 0;
    for (Sint16 v : pcm) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 3000) << name << " is nearly silent";
    if (name.rfind("sounds/BGM/", 0) == 0) {
      EXPECT_GE(seconds(pcm), 30.0) << name;
    } else {
      EXPECT_LE(seconds(pcm), 3.0) << name << " is too long for an effect";
    }
    // Music opens as music too.
    Mix_Music* music = Mix_LoadMUS((kAssetDir + "/" + name).c_str());
    EXPECT_NE(music, nullptr) << name << ": " << Mix_GetError();
    if (music) Mix_FreeMusic(music);
  }
}

TEST_F(AudioTest, EffectsEndInSilence) {
  for (const char* name : {"sounds/FX/bag_in.mp3", "sounds/FX/Item_Random.mp3", "sounds/FX/Button_01.mp3"}) {
    std::vector<Sint16> pcm = decode(name);
    ASSERT_GT(pcm.size(), 200u) << name;
    int tail = 0;
    for (size_t i = pcm.size() - 100; i < pcm.size(); ++i) tail = std::max(tail, std::abs(int(pcm[i])));
    EXPECT_LT(tail, 400) << name << " stops while still sounding (a click)";
  }
}

TEST_F(AudioTest, TunesLoopWithoutAStep) {
  for (const char* name : {"sounds/BGM/QuiltWorld_BGM_Main.mp3", "sounds/BGM/QuiltWorld_BGM_Ingame.mp3"}) {
    std::vector<Sint16> pcm = decode(name);
    ASSERT_GT(pcm.size(), size_t(kRate)) << name;
    // The jump from the last sample to the first must look like any other step of the tune.
    std::vector<int> steps;
    for (size_t i = 1; i < pcm.size(); ++i) steps.push_back(std::abs(pcm[i] - pcm[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    int typical = steps[steps.size() * 99 / 100];
    int seam = std::abs(pcm.front() - pcm.back());
    EXPECT_LE(seam, std::max(typical, 200))
        << name << ": step at the loop point " << seam << ", typical " << typical;
    // And the tune does not fade out towards its end (a loop keeps going).
    auto rms = [&](size_t from, size_t n) {
      double sum = 0;
      for (size_t i = from; i < from + n; ++i) sum += double(pcm[i]) * pcm[i];
      return std::sqrt(sum / n);
    };
    EXPECT_GT(rms(pcm.size() - kRate / 10, kRate / 10), 0.2 * rms(0, pcm.size()));
  }
}
