// The splash screen with no update server: the black cover, the logo after 0.5 s, the storage
// folder first in the search paths, the home screen 0.1 s after the logo has been up 1.5 s (the
// failed connection comes first), the catalogue and progress loaded on the way, and the give-up
// when the updater never reports; only a Korean game tells the cross-promotion service it started.
#include <filesystem>
#include <utility>

#include "catalogue/manager/tool_manager.h"
#include "framework/runtime/file_utils.h"
#include "framework/runtime/transition.h"
#include "framework/store/settings_store.h"
#include "lifecycle/update_source.h"
#include "records/game_data.h"
#include "splash_fixture.h"
#include "support/platform_test_support.h"
#include "ui/pxl_sprite.h"
#include "ui/question_popup_box.h"

namespace {

namespace fs = std::filesystem;

// A splash screen that counts its start notices to the cross-promotion service.
class CountingSplash : public SplashScene {
 public:
  static CountingSplash* create() {
    auto* splash = new CountingSplash();
    if (splash->init()) return static_cast<CountingSplash*>(splash->autorelease());
    delete splash;
    return nullptr;
  }
  int startNotices = 0;

 protected:
  void notifyCrossPromotionStart() override { ++startNotices; }
};

class SplashOfflineTest : public screenstest::SplashTest {
 protected:
  std::string serverBaseUrl() const override {
    // Nothing listens there: the connection is refused at once.
    static const int port = fwtest::closedPort();
    return "https://127.0.0.1:" + std::to_string(port);
  }
};

TEST_F(SplashOfflineTest, CoverThenLogoThenHomeOnceTheLogoHasBeenUpLongEnough) {
  launch();
  wait(0.45);
  ASSERT_NE(splash(), nullptr);
  auto* cover = dynamic_cast<fw::LayerColor*>(splash()->getChildren().back());
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->getLocalZOrder(), SplashScene::kCoverZOrder);
  EXPECT_EQ(cover->getOpacity(), 255);
  EXPECT_EQ(cover->getColor(), fw::Color3B(0, 0, 0));
  EXPECT_EQ(find<pxl::GSprite>("GSprite"), nullptr);

  ASSERT_TRUE(stepUntil([this] { return find<pxl::GSprite>("GSprite") != nullptr; }, 0.2, true));
  EXPECT_NEAR(gameTime(), 0.5, 0.04);
  pxl::GSprite* logo = find<pxl::GSprite>("GSprite");
  EXPECT_EQ(fs::path(logo->getTexture()->getPath()).filename(), "brightmoor_logo.jpg");
  EXPECT_EQ(logo->getPosition(), fw::Vec2(360, 640));

  // The storage folder now heads the launch's two search paths.
  const std::string storage = fw::FileUtils::getInstance()->getWritablePath() + "tmpdir";
  EXPECT_TRUE(fs::is_directory(storage));
  EXPECT_EQ(fw::FileUtils::getInstance()->getSearchPaths(),
            (std::vector<std::string>{storage, "images/720x1280", "images/"}));
  ASSERT_NE(lifecycle::existingAssetsUpdater(), nullptr);
  EXPECT_EQ(lifecycle::existingAssetsUpdater()->getConnectionTimeout(), 3u);

  stepUntil([] { return false; }, 0.45, true);
  EXPECT_EQ(cover->getOpacity(), 0);
  EXPECT_TRUE(splash()->isUpdateFinished());

  const double shown = timeHomeAppears(3, true);
  EXPECT_NEAR(shown, 0.5 + 1.5 + 0.1, 0.06);
  // The fade to home takes 0.8 s.
  EXPECT_EQ(home(), nullptr);
  wait(0.75);
  EXPECT_NE(dynamic_cast<fw::TransitionFade*>(fw::Director::getInstance()->getRunningScene()), nullptr);
  wait(0.1);
  EXPECT_EQ(dynamic_cast<fw::TransitionScene*>(fw::Director::getInstance()->getRunningScene()), nullptr);
  EXPECT_NE(home(), nullptr);
  EXPECT_EQ(splash(), nullptr);
}

TEST_F(SplashOfflineTest, LeavingLoadsTheCatalogueAndTheProgress) {
  fwtest::writeFile(assetDir_ + "/quilt2.grd", screenstest::catalogueBytes(3));
  fw::SettingsStore::getInstance()->setInt("_wm00gp", 2);
  fw::SettingsStore::getInstance()->flush();
  SettingData::getInstance()->setShowFirstTutorialQuestion(true);
  launch();
  ASSERT_GT(timeHomeAppears(4, true), 0);
  EXPECT_EQ(CToolManager::getInstance()->getQuiltData()->getWorldCount(), 3u);
  EXPECT_EQ(GameData::getInstance()->getTotalPlayCount(), 2);
  // Someone who has played is not offered the tutorial.
  EXPECT_EQ(find<QuestionPopupBox>("QuestionPopupBox"), nullptr);
}

TEST_F(SplashOfflineTest, AnUpdaterThatNeverReportsIsGivenUpAfterTenSeconds) {
  launch();
  // The updater outlives a test, so it exists before this splash asks it: wait for the logo's
  // check to make the splash its delegate. Its reports reach the delegate only at a later frame.
  ASSERT_TRUE(stepUntil(
      [this] {
        fw::AssetsUpdater* updater = lifecycle::existingAssetsUpdater();
        return updater && splash() && updater->getDelegate() == splash();
      },
      1));
  // The updater stays silent for this screen from now on.
  lifecycle::existingAssetsUpdater()->setDelegate(nullptr);
  wait(9);
  ASSERT_NE(splash(), nullptr);
  EXPECT_FALSE(splash()->isUpdateFinished());
  const double shown = timeHomeAppears(3, false);
  EXPECT_NEAR(shown, 0.5 + 10 + 0.1, 0.06);
}

TEST_F(SplashOfflineTest, OnlyAKoreanGameTellsTheCrossPromotionServiceItStarted) {
  fw::Config::getInstance()->set("update.base_url", serverBaseUrl());
  const std::pair<_e_gameLanguageType, int> cases[] = {
      {GAME_LANGUAGE_TYPE_ENGLISH, 0}, {GAME_LANGUAGE_TYPE_KOREAN, 1}, {GAME_LANGUAGE_TYPE_JAPANESE, 0}};
  for (const auto& [language, notices] : cases) {
    SettingData::getInstance()->setLanguageType(language);
    fw::Director::getInstance()->purge();
    pxl::GScene* scene = pxl::GScene::create();
    fw::RefPtr<CountingSplash> counting(CountingSplash::create());
    ASSERT_NE(counting.get(), nullptr);
    scene->addChild(counting.get());
    fw::Director::getInstance()->runWithScene(scene);
    // Refused at once or given up after 10 s: either way the screen leaves for home.
    ASSERT_GT(timeHomeAppears(12, false), 0) << language;
    EXPECT_EQ(counting->startNotices, notices) << language;
  }
}

}  // namespace
