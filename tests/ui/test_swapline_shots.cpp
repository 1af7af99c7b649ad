// Screenshots for review, saved under <build>/shots/: the cross-promotion box with its partners
// and their icons and with the unreachable message, and the achievements and leaderboards views,
// in English, Korean and Japanese. They use the generated assets when the build has them. Every
// character of every label must be in the game font (a missing glyph draws as nothing).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/core/layer.h"
#include "framework/render/backend.h"
#include "framework/runtime/director.h"
#include "records/achievement_table.h"
#include "records/setting_data.h"
#include "services/hxgame_center.h"
#include "services/local_game_services.h"
#include "support/game_font_glyphs.h"
#include "swapline_fixture.h"
#include "ui/achievements_view.h"
#include "ui/leaderboards_view.h"

namespace {

namespace fs = std::filesystem;

// The service's list as a Korean service would send it.
constexpr const char* kKoreanList =
    "1|타일 정원&qa1partner0&tile_garden.png&한 칸씩 정원을 가꾸어요&|"
    "하늘 매듭&qb2partner0&sky_knots.png&구름 속 매듭을 풀어요&|"
    "종이배 경주&qc3partner0&paper_boats.png&배를 접어 물길을 달려요&|";

// Builds on the box fixture for the local service and its helpers, and adds a headless renderer so
// that the boxes can be saved as pictures.
class SwaplineShotTest : public swaplinetest::SwaplineBoxTest {
 protected:
  void SetUp() override {
    SwaplineBoxTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it must be checked
    // here before its screen and server are used.
    if (HasFatalFailure()) return;
    useGeneratedAssetsWhenPresent();
    fw::BackendOptions options;
    options.headless = true;
    backend_ = fw::Backend::create(options);
    // Skipping leaves SetUp at once and the test body does not run, but TearDown still does, with
    // backend_ null.
    if (!backend_) GTEST_SKIP() << "no renderer: " << fw::Backend::creationError();
    screen()->addChild(fw::LayerColor::create(fw::Color4B(150, 190, 210, 255)), -1);
    outDir_ = std::string(QUILTOPIA_BINARY_DIR) + "/shots";
    fs::create_directories(outDir_);
  }
  void TearDown() override {
    // The order matters: outstanding replies are settled while the scene still exists, the
    // director is purged while the renderer is still alive, and the base fixture goes last.
    settleNetwork();
    fw::Director::getInstance()->purge();
    backend_.reset();
    SwaplineBoxTest::TearDown();
  }

  void useGeneratedAssetsWhenPresent() {
    const std::string dir = QUILTOPIA_ASSET_DIR;
    // Both the picture and the font must be there; with only one of them the fixture's own assets
    // stay in use.
    if (!fs::exists(dir + "/images/coin_add_bg_01.png") || !fs::exists(dir + "/fonts/GodoB.ttf")) return;
    fwtest::useAssetFolder(dir);
  }

  // The caller must already have shown the popup and let it settle. It is hidden here, so the
  // caller should not use the pointer afterwards.
  void shoot(PopupBox* popup, const std::string& name) {
    ASSERT_NE(popup, nullptr) << name;
    glyphs_.expectDrawableTree(popup, name);
    const std::string path = outDir_ + "/" + name + ".png";
    EXPECT_TRUE(fw::Director::getInstance()->saveScreenshot(path)) << path;
    popup->hide();
    step();
  }

  fwtest::GameFontGlyphs glyphs_;
  std::unique_ptr<fw::Backend> backend_;
  std::string outDir_;
};

struct Language {
  _e_gameLanguageType type;
  const char* code;
};
constexpr Language kLanguages[] = {{GAME_LANGUAGE_TYPE_ENGLISH, "en"},
                                   {GAME_LANGUAGE_TYPE_KOREAN, "ko"},
                                   {GAME_LANGUAGE_TYPE_JAPANESE, "ja"}};

TEST_F(SwaplineShotTest, PartnerBoxWithIconsAndUnreachable) {
  for (const Language& language : kLanguages) {
    SettingData::getInstance()->setLanguageType(language.type);
    // Clears the 503 reply left by the previous language, which would otherwise leave this box
    // without partners.
    server_->modes({});
    if (language.type == GAME_LANGUAGE_TYPE_KOREAN) server_->modes({{"GetList.aspx", kKoreanList}});
    SwaplineBox* box = openBox();
    ASSERT_EQ(box->getItems().size(), 3u);
    // Icons arrive after the list, each by its own request, so a picture taken now could lack some
    // of them.
    ASSERT_TRUE(iconsArrived(box, 3));
    step();
    shoot(box, std::string("swapline_partners_") + language.code);

    server_->modes({{"GetList.aspx", "@status:503"}});
    box = openBox();
    // The wording differs by language, so only the presence of a message is checked.
    ASSERT_NE(box->getStatusText(), "");
    shoot(box, std::string("swapline_unreachable_") + language.code);
  }
}

TEST_F(SwaplineShotTest, AchievementsAndLeaderboardsViews) {
  // The views below work on this object's local services, so it has to outlive them; shoot() hides
  // each view before the test ends.
  hxengine::hxgame_center center(std::make_unique<hxengine::LocalGameServices>());
  // Gives the achievements view a mix of unlocked entries and one that has only made progress.
  for (int index : {0, 1, 7, 8, 12}) center.unlock_achievement(records::achievementId(index).c_str());
  center.increment_achievement(records::achievementId(2).c_str(), 3, 0, 0);
  center.report_score(1950, 5);
  center.report_score(4730, 10);
  // A second, lower score for the same board: 4210 after 4730.
  center.report_score(4210, 10);
  center.report_score(6480, 15);
  for (const Language& language : kLanguages) {
    // Set before the views are created, so that both are built in this language.
    SettingData::getInstance()->setLanguageType(language.type);
    AchievementsView* achievements = AchievementsView::create(center.local_services());
    achievements->show(screen());
    // Lets the opening bounce finish, so that the picture shows the view at rest.
    wait(0.6f);
    shoot(achievements, std::string("achievements_") + language.code);
    LeaderboardsView* boards = LeaderboardsView::create(
        center.local_services(), hxengine::hxgame_center::leaderboard_id("leaderboard10x10"));
    boards->show(screen());
    wait(0.6f);
    shoot(boards, std::string("leaderboards_") + language.code);
  }
}

}  // namespace
