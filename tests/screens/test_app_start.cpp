// Application start: the design resolution from the frame, the game language from the device
// language, what launch sets up and runs, background and foreground, the random seed and the entry
// hook's log line.
#include <cstdlib>
#include <sstream>

#include "app/app_delegate.h"
#include "app/entry_hook.h"
#include "framework/audio/audio_engine.h"
#include "framework/runtime/director.h"
#include "framework/runtime/file_utils.h"
#include "records/pxl_sound.h"
#include "records/setting_data.h"
#include "screens/logic/app_start_rules.h"
#include "screens/splash_scene.h"
#include "screens_fixture.h"
#include "services/hxgame_center.h"

namespace {

using screenstest::ScreensTest;

class AppStartTest : public ScreensTest {
 protected:
  // A launch as the host makes it: the device frame first, then the launch handler.
  void launch(AppDelegate& app, int frameWidth = 720, int frameHeight = 1280) {
    fw::Director::getInstance()->setDesignResolution(frameWidth, frameHeight);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
  }
};

TEST_F(AppStartTest, DesignResolutionIsHeight1280AndTheFramesAspectRoundedButNeverUnder720) {
  struct Case {
    int frameWidth, frameHeight;
    float designWidth;
  };
  const Case cases[] = {
      {1080, 1920, 720},                                          // 9:16
      {1536, 2048, 960},                                          // 3:4
      {1080, 2340, 720},                                          // 9:19.5: narrower, stays 720
      {720, 1280, 720},  {1440, 1440, 1280}, {1001, 1280, 1001},  // exact
      {1125, 2436, 720},                                          // narrower than 9:16
      {1081, 1920, 721},                                          // 720.67 rounds up
  };
  for (const Case& c : cases) {
    AppDelegate app;
    launch(app, c.frameWidth, c.frameHeight);
    const fw::Size win = fw::Director::getInstance()->getWinSize();
    EXPECT_EQ(win.width, c.designWidth) << c.frameWidth << "x" << c.frameHeight;
    EXPECT_EQ(win.height, 1280) << c.frameWidth << "x" << c.frameHeight;
  }
}

TEST_F(AppStartTest, GameLanguageComesFromTheDeviceLanguage) {
  struct Case {
    const char* device;
    _e_gameLanguageType game;
  };
  const Case cases[] = {
      {"en", GAME_LANGUAGE_TYPE_ENGLISH},           {"ko", GAME_LANGUAGE_TYPE_KOREAN},
      {"ja_JP.UTF-8", GAME_LANGUAGE_TYPE_JAPANESE}, {"fr", GAME_LANGUAGE_TYPE_ENGLISH},
      {"de", GAME_LANGUAGE_TYPE_ENGLISH},           {"zh", GAME_LANGUAGE_TYPE_ENGLISH},
  };
  for (const Case& c : cases) {
    // A different language first, so each launch must set it again.
    SettingData::getInstance()->setLanguageType(
        c.game == GAME_LANGUAGE_TYPE_KOREAN ? GAME_LANGUAGE_TYPE_JAPANESE : GAME_LANGUAGE_TYPE_KOREAN);
    AppDelegate app;
    app.setLanguageOverride(c.device);
    launch(app);
    EXPECT_EQ(SettingData::getInstance()->getLanguageType(), c.game) << c.device;
  }
  EXPECT_EQ(screens::gameLanguageFor(fw::LanguageType::French), GAME_LANGUAGE_TYPE_ENGLISH);
}

TEST_F(AppStartTest, LaunchPreloadsSoundsSetsPathsAndFrameRateAndRunsTheSplash) {
  fw::Director::getInstance()->setAnimationInterval(1.0 / 30);
  AppDelegate app;
  launch(app);

  std::vector<std::string> preloads;
  for (const std::string& line : audioLog())
    if (line.find(".preload ") != std::string::npos) preloads.push_back(line);
  std::vector<std::string> expected;
  for (const char* music : screens::kPreloadedMusic)
    expected.push_back(std::string("music.preload ") + music);
  for (const char* effect : screens::kPreloadedEffects)
    expected.push_back(std::string("effect.preload ") + effect);
  EXPECT_EQ(preloads, expected);
  ASSERT_EQ(expected.size(), 15u);

  EXPECT_EQ(fw::FileUtils::getInstance()->getSearchPaths(),
            (std::vector<std::string>{"images/720x1280", "images/"}));
  EXPECT_DOUBLE_EQ(fw::Director::getInstance()->getAnimationInterval(), 1.0 / 60);
  EXPECT_TRUE(hxengine::hxgame_center::get_instance()->is_ready());
  // The director had a render target, so no view of its own was made.
  EXPECT_EQ(app.getOwnView(), nullptr);

  step();
  EXPECT_NE(find<SplashScene>("SplashScene"), nullptr);
}

TEST_F(AppStartTest, BackgroundStopsFramesAndPausesMusicForegroundResumesBoth) {
  AppDelegate app;
  launch(app);
  step();
  pxlSound::getInstance()->playBackground("sounds/BGM/QuiltWorld_BGM_Main.mp3", true);
  clearAudioLog();

  driver_.background();
  EXPECT_FALSE(fw::Director::getInstance()->isAnimating());
  EXPECT_EQ(audioLog(), (std::vector<std::string>{"music.pause"}));
  const auto frames = fw::Director::getInstance()->getTotalFrames();
  step(30);
  EXPECT_EQ(fw::Director::getInstance()->getTotalFrames(), frames);

  driver_.foreground();
  EXPECT_TRUE(fw::Director::getInstance()->isAnimating());
  EXPECT_EQ(audioLog(), (std::vector<std::string>{"music.pause", "music.resume"}));
  step();
  EXPECT_EQ(fw::Director::getInstance()->getTotalFrames(), frames + 1);
}

TEST_F(AppStartTest, ForegroundWithMusicSwitchedOffResumesNothing) {
  SettingData::getInstance()->setBgmEnabled(false);
  AppDelegate app;
  launch(app);
  step();
  pxlSound::getInstance()->playBackground("sounds/BGM/QuiltWorld_BGM_Main.mp3", true);
  clearAudioLog();
  driver_.background();
  driver_.foreground();
  EXPECT_FALSE(fw::AudioEngine::getInstance()->isBackgroundMusicPlaying());
  EXPECT_EQ(audioLogCount("music.resume"), 0);
}

TEST_F(AppStartTest, AGivenSeedMakesTheRandomSequenceRepeatable) {
  auto sequenceAfterLaunch = [this](unsigned seed) {
    AppDelegate app;
    app.setRandomSeed(seed);
    launch(app);
    std::vector<int> values;
    for (int i = 0; i < 5; ++i) values.push_back(std::rand());
    return values;
  };
  const std::vector<int> first = sequenceAfterLaunch(1234);
  std::srand(99);
  EXPECT_EQ(sequenceAfterLaunch(1234), first);
  EXPECT_NE(sequenceAfterLaunch(4321), first);
}

TEST(EntryHook, LogsOneTaggedLineAndReplacesTheApplicationObject) {
  std::ostringstream log;
  AppDelegate* first = app::enterNativePart(&log);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(fw::Application::getInstance(), first);
  const std::string once = log.str();
  EXPECT_EQ(once.rfind("D/main: ", 0), 0u);
  EXPECT_EQ(std::count(once.begin(), once.end(), '\n'), 1);

  AppDelegate* second = app::enterNativePart(&log);
  EXPECT_EQ(fw::Application::getInstance(), second);
  EXPECT_EQ(app::currentAppDelegate(), second);
  const std::string twice = log.str();
  EXPECT_EQ(std::count(twice.begin(), twice.end(), '\n'), 2);
}

}  // namespace
