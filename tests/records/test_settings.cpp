// The settings and the sound front: defaults, the first-start gift given once, setters that
// write nothing when unchanged, the volume rules and damaged stored volumes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/audio/audio_silent.h"
#include "records/first_start_gift.h"
#include "records/pxl_sound.h"
#include "records/records_fixture.h"
#include "records/setting_data.h"
#include "records/user_data.h"

namespace {

// Base for the settings tests. Anything a test wants to find already stored must be written and
// flushed before start() or restart().
class SettingsTest : public RecordsTest {
 protected:
  // Belongs to the fixture and not to a Start, so it outlives restarts and keeps its volumes and
  // log until clearLog().
  fw::SilentAudioEngine engine;

  // One start of the game over the current store: wallet, sound and settings made afresh.
  struct Start {
    UserData user;
    // Must stay declared before settings, which receives a pointer to it and uses it during
    // init().
    pxlSound sound;
    SettingData settings;
    // The settings are loaded before the gift, because the gift depends on the stored flag that
    // says whether it was given already.
    explicit Start(fw::AudioEngine* engine) : sound(engine), settings(&sound) {
      settings.init();
      records::giveFirstStartGift(settings, user);
    }
  };

  std::unique_ptr<Start> start() { return std::make_unique<Start>(&engine); }
  // Restarts the store first, so the new objects read what was stored and not what the old ones
  // held in memory.
  std::unique_ptr<Start> restart() {
    sandbox.restart();
    return start();
  }
  // -1 lies outside the volume range, so a key that was never written cannot pass for a real
  // volume.
  float stored(const char* key) { return sandbox.store()->getFloat(key, -1.0f); }
};

// Music starts at half volume and effects at full. The gift has already run inside start(), so its
// flag reads true, the wallet holds 100 and item 0 sits in slot 0. Slot 1 shows -1, the value of
// an empty slot.
TEST_F(SettingsTest, FreshInstallationStartsWithDefaultsAndTheGift) {
  auto s = start();
  EXPECT_TRUE(s->settings.getBgmEnabled());
  EXPECT_TRUE(s->settings.getEffectEnabled());
  EXPECT_FALSE(s->settings.getGamepadEnabled());
  EXPECT_FALSE(s->settings.getReviewAsked());
  EXPECT_TRUE(s->settings.getShowFirstTutorialQuestion());
  EXPECT_TRUE(s->settings.getGiveDefault());
  EXPECT_EQ(s->user.getGold(), 100);
  EXPECT_EQ(s->user.getOwnItemId(0), 0);
  EXPECT_EQ(s->user.getOwnItemId(1), -1);
  EXPECT_FLOAT_EQ(s->sound.getBackgroundVolume(), 0.5f);
  EXPECT_FLOAT_EQ(s->sound.getEffectVolume(), 1.0f);
  EXPECT_FLOAT_EQ(engine.getBackgroundMusicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(engine.getEffectsVolume(), 1.0f);
  // The flag must be in the store and not just in memory, since the next start decides by it.
  EXPECT_TRUE(sandbox.store()->getBool("_set_giveDefault"));
  EXPECT_FLOAT_EQ(stored("dBgmVolume"), 0.5f);
}

// Once the flag is stored, the contents of the wallet no longer matter. The gold is spent down to
// 0 and the item removed, and the third start still gives nothing.
TEST_F(SettingsTest, GiftIsGivenOnce) {
  start();
  auto second = restart();
  EXPECT_EQ(second->user.getGold(), 100);
  EXPECT_EQ(second->user.getOwnItemId(1), -1);
  second->user.addGold(-100);
  second->user.removeOwnItem(0);
  auto third = restart();
  EXPECT_EQ(third->user.getGold(), 0);
  EXPECT_EQ(third->user.getOwnItemId(0), -1);
}

// The slots are filled before the first start. The item then finds no place and replaces nothing,
// but the gold does not depend on it.
TEST_F(SettingsTest, GiftGoldArrivesEvenWithFullSlots) {
  for (int slot = 0; slot < 4; ++slot) sandbox.store()->setInt("_set_item" + std::to_string(slot), 5);
  sandbox.store()->flush();
  auto s = start();
  EXPECT_EQ(s->user.getGold(), 100);
  EXPECT_EQ(s->user.getOwnItemId(0), 5);
}

// Describes one flag through pointers to its getter and setter, so a single test body serves the
// five flags.
struct FlagCase {
  const char* key;
  bool defaultValue;
  bool (SettingData::*get)() const;
  void (SettingData::*set)(bool);
};

class FlagSetters : public SettingsTest, public ::testing::WithParamInterface<FlagCase> {};

// Setting a flag to the value it already has must not touch the store; a real change must be
// stored and survive a restart.
TEST_P(FlagSetters, WriteOnlyWhenTheValueChanges) {
  const FlagCase c = GetParam();
  auto s = start();
  SettingData& settings = s->settings;
  EXPECT_EQ((settings.*c.get)(), c.defaultValue);
  // Taken after the start, because the gift and the volumes write to the store as well.
  const long long before = sandbox.store()->writeCount();
  (settings.*c.set)(c.defaultValue);
  EXPECT_EQ(sandbox.store()->writeCount(), before) << c.key;
  // A flag at its default has no key at all, so reading a missing key must yield the same default.
  EXPECT_FALSE(sandbox.store()->has(c.key)) << c.key;
  (settings.*c.set)(!c.defaultValue);
  // Asks for more writes, not for exactly one, since switching music or effects also stores a
  // volume.
  EXPECT_GT(sandbox.store()->writeCount(), before) << c.key;
  // The default passed in is the old value, so a missing key would fail.
  EXPECT_EQ(sandbox.store()->getBool(c.key, c.defaultValue), !c.defaultValue) << c.key;
  auto again = restart();
  EXPECT_EQ((again->settings.*c.get)(), !c.defaultValue) << c.key;
}

// The defaults differ: three flags start on, and gamepad and review-asked start off.
INSTANTIATE_TEST_SUITE_P(
    Flags, FlagSetters,
    ::testing::Values(
        FlagCase{"_set_bgmEnabled", true, &SettingData::getBgmEnabled, &SettingData::setBgmEnabled},
        FlagCase{"_set_effectEnabled", true, &SettingData::getEffectEnabled, &SettingData::setEffectEnabled},
        FlagCase{"_set_gamepadEnabled", false, &SettingData::getGamepadEnabled,
                 &SettingData::setGamepadEnabled},
        FlagCase{"_set_reviewAsked", false, &SettingData::getReviewAsked, &SettingData::setReviewAsked},
        FlagCase{"_set_showFirstTutorialQuestion", true, &SettingData::getShowFirstTutorialQuestion,
                 &SettingData::setShowFirstTutorialQuestion}));

// Switching music off keeps no memory of the earlier volume; switching on goes back to the fixed
// 0.5. While it is off, playBackground returns before reaching the engine, as the empty log shows.
TEST_F(SettingsTest, MusicOffStoresZeroAndStartsNothingOnAgainStoresHalf) {
  auto s = start();
  s->settings.setBgmEnabled(false);
  EXPECT_FLOAT_EQ(stored("dBgmVolume"), 0.0f);
  EXPECT_FALSE(s->sound.isBackgroundOn());
  EXPECT_FLOAT_EQ(engine.getBackgroundMusicVolume(), 0.0f);
  // Drops the entries of the start and the volume change, so the log covers playBackground alone.
  engine.clearLog();
  s->sound.playBackground("sounds/BGM/QuiltWorld_BGM_Main.mp3", true);
  EXPECT_TRUE(engine.log().empty());
  EXPECT_FALSE(engine.isBackgroundMusicPlaying());
  s->settings.setBgmEnabled(true);
  EXPECT_FLOAT_EQ(stored("dBgmVolume"), 0.5f);
  s->sound.playBackground("sounds/BGM/QuiltWorld_BGM_Main.mp3", true);
  EXPECT_TRUE(engine.isBackgroundMusicPlaying());
  s->sound.stopBackground();
  EXPECT_FALSE(engine.isBackgroundMusicPlaying());
}

// With the flag stored as off and no volume stored, the start must bring the front, the store and
// the engine to 0 together.
TEST_F(SettingsTest, MusicDisabledAtStartStartsAtZeroVolume) {
  sandbox.store()->setBool("_set_bgmEnabled", false);
  sandbox.store()->flush();
  auto s = start();
  EXPECT_FLOAT_EQ(s->sound.getBackgroundVolume(), 0.0f);
  EXPECT_FLOAT_EQ(stored("dBgmVolume"), 0.0f);
  EXPECT_FLOAT_EQ(engine.getBackgroundMusicVolume(), 0.0f);
}

// A start with effects on respects the stored 0.3. The flag knows just 0 and 1, so switching off
// and on again ends at 1.0 and not at 0.3.
TEST_F(SettingsTest, EffectVolumeKeepsItsStoredValueUnlessTheFlagTurnsIt) {
  sandbox.store()->setFloat("dEffectVolume", 0.3f);
  sandbox.store()->flush();
  auto s = start();
  EXPECT_FLOAT_EQ(s->sound.getEffectVolume(), 0.3f);
  EXPECT_FLOAT_EQ(engine.getEffectsVolume(), 0.3f);
  s->settings.setEffectEnabled(false);
  EXPECT_FLOAT_EQ(stored("dEffectVolume"), 0.0f);
  s->settings.setEffectEnabled(true);
  EXPECT_FLOAT_EQ(stored("dEffectVolume"), 1.0f);

  // Effects switched off while the stored volume is still up: the start turns it down.
  sandbox.store()->setBool("_set_effectEnabled", false);
  sandbox.store()->setFloat("dEffectVolume", 0.8f);
  sandbox.store()->flush();
  auto off = restart();
  // When the stored flag and the stored volume disagree, the flag wins: 0.8 becomes 0.
  EXPECT_FLOAT_EQ(off->sound.getEffectVolume(), 0.0f);
}

// 0 is the id for no sound played, so a played effect must return more than 0. While effects are
// off the engine is not called.
TEST_F(SettingsTest, EffectsPlayOnlyWhileOn) {
  auto s = start();
  const unsigned id = s->sound.playEffect("sounds/FX/Button_02.mp3", 0);
  EXPECT_GT(id, 0u);
  s->settings.setEffectEnabled(false);
  engine.clearLog();
  EXPECT_EQ(s->sound.playEffect("sounds/FX/Button_02.mp3", 0), 0u);
  EXPECT_TRUE(engine.log().empty());
}

// The front works from the volume it holds in memory. Enabling what is already on returns early
// and leaves the 0.25 in the store, whereas setVolumeBackground writes the 0.5 from memory over
// it.
TEST_F(SettingsTest, SoundFrontSwitchesOnlyOnAChange) {
  auto s = start();
  sandbox.store()->setFloat("dBgmVolume", 0.25f);  // changed behind the front's back
  sandbox.store()->flush();
  s->sound.setEnableBackground(true);  // already on: nothing stored
  EXPECT_FLOAT_EQ(stored("dBgmVolume"), 0.25f);
  EXPECT_FLOAT_EQ(s->sound.getBackgroundVolume(), 0.5f);
  s->sound.setVolumeBackground();
  EXPECT_FLOAT_EQ(stored("dBgmVolume"), 0.5f);
}

// A stored volume and the value the front must read from it.
struct VolumeCase {
  float stored;
  float read;
};

class DamagedVolume : public SettingsTest, public ::testing::WithParamInterface<VolumeCase> {};

// Builds the sound front without SettingData, so what is tested is the reading itself and not the
// correction by the flag. The on state follows from the corrected volume: -2 reads as 0 and counts
// as off.
TEST_P(DamagedVolume, ReadsAsTheNearestValidVolume) {
  sandbox.store()->setFloat("dEffectVolume", GetParam().stored);
  sandbox.store()->flush();
  pxlSound sound(&engine);
  EXPECT_FLOAT_EQ(sound.getEffectVolume(), GetParam().read);
  EXPECT_EQ(sound.isEffectOn(), GetParam().read > 0.0f);
}

// Values outside 0..1 go to the nearer end, so 7 reads as 1 and infinity does too. NaN has no
// nearer end and fails each ordered comparison, so it needs its own rule and reads as 1.
INSTANTIATE_TEST_SUITE_P(Values, DamagedVolume,
                         ::testing::Values(VolumeCase{0.7f, 0.7f}, VolumeCase{7.0f, 1.0f},
                                           VolumeCase{-2.0f, 0.0f},
                                           VolumeCase{std::numeric_limits<float>::quiet_NaN(), 1.0f},
                                           VolumeCase{std::numeric_limits<float>::infinity(), 1.0f}));

// A value of the wrong type counts as missing. The front's own default is 1.0; the 0.5 of a fresh
// installation comes from SettingData, which takes no part here.
TEST_F(SettingsTest, AStringStoredAsVolumeReadsAsTheDefault) {
  sandbox.store()->setString("dBgmVolume", "loud");
  sandbox.store()->flush();
  pxlSound sound(&engine);
  EXPECT_FLOAT_EQ(sound.getBackgroundVolume(), 1.0f);
}

// A value outside the known languages falls back to English instead of being kept.
TEST_F(SettingsTest, LanguageIsMemoryOnlyAndAlwaysOneOfThree) {
  auto s = start();
  EXPECT_EQ(s->settings.getLanguageType(), GAME_LANGUAGE_TYPE_ENGLISH);
  s->settings.setLanguageType(GAME_LANGUAGE_TYPE_JAPANESE);
  EXPECT_EQ(s->settings.getLanguageType(), GAME_LANGUAGE_TYPE_JAPANESE);
  s->settings.setLanguageType(static_cast<_e_gameLanguageType>(9));
  EXPECT_EQ(s->settings.getLanguageType(), GAME_LANGUAGE_TYPE_ENGLISH);
  // Searching for the word without its first letter finds it in both capital and small spelling.
  for (const auto& [key, value] : sandbox.store()->all())
    EXPECT_EQ(key.find("anguage"), std::string::npos) << key;
}

// One log entry for each preload shows that both calls are passed on.
TEST_F(SettingsTest, PreloadsGoToTheEngine) {
  pxlSound sound(&engine);
  engine.clearLog();
  sound.preloadBackground("sounds/BGM/QuiltWorld_BGM_Main.mp3");
  sound.preloadEffect("sounds/FX/bag_in.mp3");
  EXPECT_EQ(engine.log().size(), 2u);
}

}  // namespace
