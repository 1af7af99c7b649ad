// The audio engines: the silent engine's log of a sequence of calls, and the SDL2_mixer engine
// actually producing samples from WAV and MP3 files on SDL's dummy driver.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>

#include "framework/audio/audio_mixer.h"
#include "framework/audio/audio_setup.h"
#include "framework/audio/audio_silent.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

TEST(SilentAudio, LogsWhatASequenceOfCallsDid) {
  fw::SilentAudioEngine audio;
  audio.preloadBackgroundMusic("sounds/BGM/main.mp3");
  audio.preloadEffect("sounds/FX/click.mp3");
  audio.playBackgroundMusic("sounds/BGM/main.mp3", true);
  audio.pauseBackgroundMusic();
  audio.pauseBackgroundMusic();  // already paused: nothing changes, no line
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.resumeBackgroundMusic();
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.setBackgroundMusicVolume(0.5f);
  unsigned first = audio.playEffect("sounds/FX/click.mp3", false, 1.0f, 0.0f, 1.0f);
  unsigned second = audio.playEffect("sounds/FX/drop.mp3", true, 1.5f, -0.25f, 0.75f);
  audio.stopEffect(first);
  audio.stopEffect(first);  // stopped already
  audio.stopEffect(12345);  // never issued
  audio.playBackgroundMusic("sounds/BGM/game.mp3", false);
  audio.stopBackgroundMusic();
  audio.stopBackgroundMusic();
  audio.resumeBackgroundMusic();  // nothing paused

  EXPECT_EQ(audio.log(), (Lines{
                             "music.preload sounds/BGM/main.mp3",
                             "effect.preload sounds/FX/click.mp3",
                             "music.play sounds/BGM/main.mp3 loop",
                             "music.pause",
                             "music.resume",
                             "music.volume 0.5",
                             "effect.play sounds/FX/click.mp3",
                             "effect.play sounds/FX/drop.mp3 loop pitch 1.5 pan -0.25 gain 0.75",
                             "effect.stop 1",
                             "music.play sounds/BGM/game.mp3 once",
                             "music.stop",
                         }));
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(second, 2u);
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.clearLog();
  EXPECT_TRUE(audio.log().empty());
}

TEST(SilentAudio, VolumesAreClampedToUnitRange) {
  struct Case {
    float given, kept;
  };
  for (Case c : {Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{NAN, 0.0f}, Case{0.25f, 0.25f}}) {
    fw::SilentAudioEngine audio;
    audio.setBackgroundMusicVolume(c.given);
    audio.setEffectsVolume(c.given);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), c.kept) << c.given;
    EXPECT_EQ(audio.getEffectsVolume(), c.kept) << c.given;
    EXPECT_EQ(audio.log().back(), "effect.volume " + fw::formatAudioNumber(c.kept));
  }
}

TEST(SilentAudio, EmptyEffectNamePlaysNothing) {
  fw::SilentAudioEngine audio;
  EXPECT_EQ(audio.playEffect("", false, 1, 0, 1), 0u);
  EXPECT_TRUE(audio.log().empty());
}

TEST(SilentAudio, SelectedBeforeFirstUseTheProcessEngineIsSilent) {
  fw::selectAudioBackend(fw::AudioBackend::Silent);
  fw::AudioEngine* audio = fw::AudioEngine::getInstance();
  ASSERT_NE(dynamic_cast<fw::SilentAudioEngine*>(audio), nullptr);
  EXPECT_EQ(audio, fw::AudioEngine::getInstance());
}

namespace {

// What the mixer did, written on the audio thread after each buffer it mixes: the loudest absolute
// sample since the last reset and the count of buffers mixed. Every buffer wakes the waiters.
std::atomic<int> g_peak{0};
std::mutex g_mixedMutex;
std::condition_variable g_mixed;
int g_buffersMixed = 0;  // guarded by g_mixedMutex

void measurePeak(void*, Uint8* stream, int len) {
  auto* samples = reinterpret_cast<const int16_t*>(stream);
  int peak = 0;
  for (int i = 0; i < len / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  {
    std::lock_guard<std::mutex> lock(g_mixedMutex);
    if (peak > g_peak) g_peak = peak;
    ++g_buffersMixed;
  }
  g_mixed.notify_all();
}

int buffersMixedSoFar() {
  std::lock_guard<std::mutex> lock(g_mixedMutex);
  return g_buffersMixed;
}

// Checks done() now and after every buffer the mixer mixes, where what the tests wait for (sound,
// an effect's end) happens. done() runs without the lock, so it may call into the mixer. The limit
// is loose (a loaded machine mixes late); only a fault reaches it.
bool waitFor(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const int seen = buffersMixedSoFar();
    if (done()) return true;
    std::unique_lock<std::mutex> lock(g_mixedMutex);
    if (!g_mixed.wait_until(lock, deadline, [seen] { return g_buffersMixed != seen; })) return false;
  }
}

// The mixer outputs something above the noise floor.
bool soundArrives() {
  return waitFor([] { return g_peak > 1000; });
}

// The mixer has mixed `count` more buffers from now on.
bool buffersMixed(int count) {
  const int target = buffersMixedSoFar() + count;
  return waitFor([target] { return buffersMixedSoFar() >= target; });
}

void writeSineWav(const fs::path& path, double seconds) {
  const uint32_t rate = 22050, count = static_cast<uint32_t>(rate * seconds), bytes = count * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(rate),
      u32(rate * 2), u16(2), u16(16), out.write("data", 4), u32(bytes);
  for (uint32_t i = 0; i < count; ++i)
    u16(static_cast<uint16_t>(static_cast<int16_t>(16000 * std::sin(i * 0.1))));
}

class MixerAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    wav_ = (dir_ / "tone.wav").string();
    writeSineWav(wav_, 2.0);
    // A driver that does not exist forces the in-process fallback to the dummy driver.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    audio_ = fw::MixerAudioEngine::open();
    ASSERT_NE(audio_, nullptr);
    Mix_SetPostMix(measurePeak, nullptr);
    g_peak = 0;
  }
  void TearDown() override {
    if (audio_) Mix_SetPostMix(nullptr, nullptr);
    audio_.reset();
  }
  // An MP3 made by lame from the tone; empty when lame is missing.
  std::string makeMp3() {
    std::string mp3 = (dir_ / "tone.mp3").string();
    std::string cmd = "lame --silent '" + wav_ + "' '" + mp3 + "' 2>/dev/null";
    return std::system(cmd.c_str()) == 0 && fs::exists(mp3) ? mp3 : "";
  }

  fwtest::TempDir folder_{"audio"};
  fs::path dir_ = folder_.path();
  std::string wav_;
  std::unique_ptr<fw::MixerAudioEngine> audio_;
};

}  // namespace

TEST_F(MixerAudio, FallsBackToTheDummyDriverAndPlaysAnEffect) {
  EXPECT_EQ(audio_->driverName(), "dummy");
  unsigned id = audio_->playEffect(wav_, false, 1, 0, 1);
  EXPECT_GT(id, 0u);
  EXPECT_TRUE(soundArrives());
  audio_->stopEffect(id);
  EXPECT_EQ(audio_->log(), (Lines{"effect.play " + wav_, "effect.stop " + std::to_string(id)}));
}

TEST_F(MixerAudio, ZeroEffectsVolumeIsSilent) {
  audio_->setEffectsVolume(0);
  EXPECT_GT(audio_->playEffect(wav_, false, 1, 0, 1), 0u);
  ASSERT_TRUE(buffersMixed(8));  // the 2 s effect is still playing, silently
  EXPECT_LT(g_peak, 50);
}

TEST_F(MixerAudio, Mp3MusicPlaysPausesResumesAndStops) {
  std::string mp3 = makeMp3();
  if (mp3.empty()) GTEST_SKIP() << "lame is not installed";
  audio_->playBackgroundMusic(mp3, true);
  EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
  EXPECT_TRUE(soundArrives());
  audio_->pauseBackgroundMusic();
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
  audio_->resumeBackgroundMusic();
  EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
  audio_->stopBackgroundMusic();
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
  EXPECT_EQ(audio_->log(),
            (Lines{"music.play " + mp3 + " loop", "music.pause", "music.resume", "music.stop"}));
}

TEST_F(MixerAudio, Mp3EffectProducesSound) {
  std::string mp3 = makeMp3();
  if (mp3.empty()) GTEST_SKIP() << "lame is not installed";
  EXPECT_GT(audio_->playEffect(mp3, false, 1, 0.5f, 0.8f), 0u);
  EXPECT_TRUE(soundArrives());
}

TEST_F(MixerAudio, MissingOrDamagedFilesPlayNothing) {
  std::string damaged = (dir_ / "damaged.mp3").string();
  std::ofstream(damaged) << "not a sound file at all";
  for (const std::string& file : {(dir_ / "missing.wav").string(), damaged}) {
    EXPECT_EQ(audio_->playEffect(file, false, 1, 0, 1), 0u) << file;
    audio_->playBackgroundMusic(file, true);
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying()) << file;
  }
  EXPECT_EQ(audio_->log(), (Lines{"effect.error " + (dir_ / "missing.wav").string(),
                                  "music.error " + (dir_ / "missing.wav").string(), "effect.error " + damaged,
                                  "music.error " + damaged}));
}

TEST_F(MixerAudio, StoppingAFinishedEffectLeavesTheChannelsNextEffectAlone) {
  std::string shortWav = (dir_ / "short.wav").string();
  writeSineWav(shortWav, 0.05);
  unsigned old = audio_->playEffect(shortWav, false, 1, 0, 1);
  ASSERT_TRUE(waitFor([] { return Mix_Playing(-1) == 0; }));  // the short effect has ended
  // Every channel is free again, so the looping effect may land on the old one's channel.
  unsigned looping = audio_->playEffect(wav_, true, 1, 0, 1);
  ASSERT_GT(looping, old);
  audio_->stopEffect(old);
  g_peak = 0;
  EXPECT_TRUE(soundArrives());
  EXPECT_EQ(audio_->log().back(), "effect.play " + wav_ + " loop");
}
