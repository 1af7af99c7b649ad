// A first start on an empty data folder, through the start-up sequence of the process-wide
// objects: the store then holds the first-start gift and the start's music volume, on disk.
#include <gtest/gtest.h>

#include "catalogue/manager/tool_manager.h"
#include "framework/audio/audio_engine.h"
#include "framework/audio/audio_setup.h"
#include "framework/runtime/file_utils.h"
#include "records/first_start_gift.h"
#include "records/game_data.h"
#include "records/pxl_sound.h"
#include "records/setting_data.h"
#include "records/user_data.h"
#include "services/hxgame_center.h"
#include "services/store_sandbox.h"

namespace {

TEST(FreshStart, GivesTheGiftAndSetsTheMusicVolume) {
  StoreSandbox sandbox;
  fw::selectAudioBackend(fw::AudioBackend::Silent);
  fw::FileUtils::getInstance()->setAssetRoot(QUILTOPIA_ASSET_DIR);
  fw::FileUtils::getInstance()->setSearchPaths({"images/720x1280", "images/"});

  // Application start: the game services, the sound preloads, then the language.
  hxengine::hxgame_center::get_instance();
  pxlSound::getInstance()->preloadBackground("sounds/BGM/QuiltWorld_BGM_Main.mp3");
  pxlSound::getInstance()->preloadEffect("sounds/FX/Button_01.mp3");
  SettingData::getInstance()->setLanguageType(GAME_LANGUAGE_TYPE_ENGLISH);
  records::giveFirstStartGift();
  // Splash: the catalogue (whatever it holds), then the progress.
  CToolManager::getInstance()->loadData();
  GameData::getInstance()->loadDataFile();

  sandbox.restart();
  fw::SettingsStore* store = sandbox.store();
  EXPECT_EQ(store->getInt("_gg", -1), 100);
  EXPECT_EQ(store->getInt("_set_item0", -1), 0);
  EXPECT_FALSE(store->has("_set_item1"));
  EXPECT_TRUE(store->getBool("_set_giveDefault", false));
  EXPECT_FLOAT_EQ(store->getFloat("dBgmVolume", -1.0f), 0.5f);
  EXPECT_FLOAT_EQ(fw::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(fw::AudioEngine::getInstance()->getEffectsVolume(), 1.0f);
  EXPECT_EQ(GameData::getInstance()->getTotalPlayCount(), 0);
  EXPECT_EQ(UserData::getInstance()->getGold(), 100);
}

}  // namespace
