// The game's identity and configuration defaults, as the framework sees them once told.
#include <gtest/gtest.h>

#include <string>

#include "app/game_config.h"
#include "framework/runtime/application.h"
#include "framework/runtime/config.h"
#include "framework/runtime/file_utils.h"

namespace app {
namespace {

// Checks what the framework's shared Config and Application report once tellFrameworkTheGame has
// run. The fixture resets Config and tells the game again before each test, so a value set by one
// test does not carry into the next.
class GameConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::Config::getInstance()->reset();
    tellFrameworkTheGame();
  }
};

TEST_F(GameConfig, IdentityNamesTheDataFolderAndUserAgent) {
  EXPECT_EQ(fw::Application::identity().name, "Quiltopia");
  EXPECT_EQ(fw::Application::userAgent(), "Quiltopia/1");
  // Both folders are passed in as arguments, so the real environment plays no part; a null first
  // one selects the path under the home folder.
  EXPECT_EQ(fw::FileUtils::defaultWritablePath("/xdg", "/home/p"), "/xdg/quiltopia/");
  EXPECT_EQ(fw::FileUtils::defaultWritablePath(nullptr, "/home/p"), "/home/p/.local/share/quiltopia/");
}

TEST_F(GameConfig, DefaultsCoverTheServersAndPages) {
  fw::Config* config = fw::Config::getInstance();
  EXPECT_EQ(config->get("update.base_url"), "https://update.quiltopia.example");
  EXPECT_EQ(config->get("update.version_path"), "/quiltopia/version.php");
  EXPECT_EQ(config->get("update.archive_path"), "/quiltopia/quilt2.zip");
  EXPECT_TRUE(config->has("http.ca_file"));
  // The fallback "unset" would come back for a missing key, so getting "" shows the key is there
  // with an empty value.
  EXPECT_EQ(config->get("http.ca_file", "unset"), "");  // empty: the system's CA bundle
  for (const char* key :
       {"swapline.url", "swapline.app_key", "swapline.icon_host", "store.url", "social.url"}) {
    EXPECT_FALSE(config->get(key).empty()) << key;
  }
  for (const char* url : {"swapline.url", "swapline.icon_host", "store.url", "social.url"}) {
    // Searching backwards from position 0 can match only at the start, so 0 means the prefix is
    // there and anything else gives npos.
    EXPECT_EQ(config->get(url).rfind("https://", 0), 0u) << url;
  }
}

TEST_F(GameConfig, AFileStillOverridesADefault) {
  fw::Config* config = fw::Config::getInstance();
  config->set("store.url", "https://127.0.0.1/store");
  EXPECT_EQ(config->get("store.url"), "https://127.0.0.1/store");
  config->reset();
  // After the reset the default is back without telling the framework again.
  EXPECT_EQ(config->get("store.url"), gameConfigDefaults().at("store.url"));
}

}  // namespace
}  // namespace app
