// The in-game views of the local game services: the 26 achievements with their names and which
// are unlocked (and the first clears a world achievement has counted), the four leaderboards with
// the player's best and latest scores, the board a request names marked, the bridge's show
// requests opening them, and touches that never reach the box below an open view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/render/label.h"
#include "framework/render/sprite.h"
#include "framework/runtime/director.h"
#include "records/achievement_table.h"
#include "records/setting_data.h"
#include "services/hxgame_center.h"
#include "services/local_game_services.h"
#include "services/store_sandbox.h"
#include "support/stand_in_images.h"
#include "ui/achievements_view.h"
#include "ui/game_center_box.h"
#include "ui/game_services_views.h"
#include "ui/leaderboards_view.h"
#include "ui_fixture.h"

namespace {

using hxengine::hxgame_center;
using hxengine::LocalGameServices;

std::vector<std::string> labelTexts(const fw::Node* node) {
  std::vector<std::string> out;
  if (auto* label = dynamic_cast<const fw::Label*>(node)) out.push_back(label->getString());
  for (const fw::Node* child : node->getChildren()) {
    for (std::string& text : labelTexts(child)) out.push_back(std::move(text));
  }
  return out;
}

std::string starOf(const fw::Node* row) {
  for (const fw::Node* child : row->getChildren()) {
    if (auto* sprite = dynamic_cast<const fw::Sprite*>(child); sprite && sprite->getTexture())
      return sprite->getTexture()->getPath();
  }
  return {};
}

class GameServicesViewsTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    sandbox_ = std::make_unique<StoreSandbox>();
    UiTest::SetUp();
    static constexpr fwtest::StandInImage kImages[] = {{"clear_star_a.png", 140, 134, {200, 200, 210}},
                                                       {"clear_star_b.png", 140, 134, {250, 200, 60}},
                                                       {"coin_add_bg_01.png", 640, 120, {120, 90, 140}}};
    std::string failed;
    ASSERT_TRUE(fwtest::writeStandInImages(assetDir_ + "/images", kImages, &failed)) << failed;
    local_.requestSignIn();
  }
  void TearDown() override {
    if (auto* shared = hxgame_center::get_instance()->local_services()) shared->setShowHandler(nullptr);
    UiTest::TearDown();
    sandbox_.reset();
  }

  const fw::Node* row(const AchievementsView* view, int index) const {
    return view->getListContent()->getChildren().at(static_cast<std::size_t>(index));
  }

  std::unique_ptr<StoreSandbox> sandbox_;
  LocalGameServices local_;
};

TEST_F(GameServicesViewsTest, AchievementsListAllTwentySixWithTheUnlockedOnes) {
  local_.unlockAchievement(records::achievementId(0));
  local_.unlockAchievement(records::achievementId(12));
  local_.incrementAchievement(records::achievementId(3), 2);
  local_.incrementAchievement(records::achievementId(7), 5);  // not a world one: no count shown

  fw::RefPtr<AchievementsView> view(AchievementsView::create(&local_));
  ASSERT_EQ(view->getListContent()->getChildren().size(), 26u);
  EXPECT_EQ(view->getUnlockedCount(), 2);
  EXPECT_EQ(labelTexts(row(view, 0)), (std::vector<std::string>{"First Stitch", "Unlocked"}));
  EXPECT_EQ(labelTexts(row(view, 1)), (std::vector<std::string>{"World 1 Quilter", "Locked"}));
  EXPECT_EQ(labelTexts(row(view, 3)), (std::vector<std::string>{"World 3 Quilter", "2 cleared"}));
  EXPECT_EQ(labelTexts(row(view, 7)), (std::vector<std::string>{"Score 3000", "Locked"}));
  EXPECT_EQ(labelTexts(row(view, 12)), (std::vector<std::string>{"First Purchase", "Unlocked"}));
  EXPECT_EQ(labelTexts(row(view, 25)), (std::vector<std::string>{"World 12 Quilter", "Locked"}));
  EXPECT_NE(starOf(row(view, 0)).find("clear_star_b.png"), std::string::npos);
  EXPECT_NE(starOf(row(view, 1)).find("clear_star_a.png"), std::string::npos);
  const std::vector<std::string> frame = labelTexts(view->getBoxSprite());
  EXPECT_NE(std::find(frame.begin(), frame.end(), "2 of 26 unlocked"), frame.end());
  // Every row its own line: the first at the top of the list, the last at the bottom.
  EXPECT_GT(row(view, 0)->getPosition().y, row(view, 25)->getPosition().y);
}

TEST_F(GameServicesViewsTest, AchievementNamesInEachLanguage) {
  local_.unlockAchievement(records::achievementId(11));
  const struct {
    _e_gameLanguageType language;
    std::vector<std::string> first, big;
  } cases[] = {
      {GAME_LANGUAGE_TYPE_KOREAN, {"첫 바느질", "미달성"}, {"큰 그림 완성", "달성"}},
      {GAME_LANGUAGE_TYPE_JAPANESE, {"はじめの一針", "未達成"}, {"大きな絵の完成", "達成"}},
  };
  for (const auto& c : cases) {
    SettingData::getInstance()->setLanguageType(c.language);
    fw::RefPtr<AchievementsView> view(AchievementsView::create(&local_));
    EXPECT_EQ(labelTexts(row(view, 0)), c.first);
    EXPECT_EQ(labelTexts(row(view, 11)), c.big);
  }
}

TEST_F(GameServicesViewsTest, LeaderboardsShowTheBestAndLatestScoreOfEachBoard) {
  hxgame_center center(std::make_unique<LocalGameServices>());
  center.report_score(5200, 10);
  center.report_score(4100, 10);
  center.report_score(9050, 20);
  fw::RefPtr<LeaderboardsView> view(LeaderboardsView::create(center.local_services(), ""));
  const auto& rows = view->getListContent()->getChildren();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(labelTexts(rows[0]), (std::vector<std::string>{"5x5", "No score yet"}));
  EXPECT_EQ(labelTexts(rows[1]), (std::vector<std::string>{"10x10", "5200", "Latest: 4100"}));
  EXPECT_EQ(labelTexts(rows[2]), (std::vector<std::string>{"15x15", "No score yet"}));
  EXPECT_EQ(labelTexts(rows[3]), (std::vector<std::string>{"20x20", "9050", "Latest: 9050"}));
  EXPECT_EQ(view->getHighlightedSize(), 0);
}

TEST_F(GameServicesViewsTest, ShowRequestsOfTheBridgeOpenTheViews) {
  ui::installLocalGameServicesViews();
  hxgame_center* center = hxgame_center::get_instance();
  center->show_leaderboard(15);
  auto* one = dynamic_cast<LeaderboardsView*>(driver().findByType("LeaderboardsView"));
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->getHighlightedSize(), 15);
  one->hide();
  center->show_leaderboard(0);
  auto* all = dynamic_cast<LeaderboardsView*>(driver().findByType("LeaderboardsView"));
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->getHighlightedSize(), 0);
  all->hide();
  center->show_achievement();
  EXPECT_NE(driver().findByType("AchievementsView"), nullptr);
}

TEST_F(GameServicesViewsTest, TheGameServicesBoxOpensTheViewsAndTouchesStopAtThem) {
  ui::installLocalGameServicesViews();
  GameCenterBox* box = GameCenterBox::create();
  box->show(screen());
  wait(0.5f);
  hxgame_center::get_instance()->clear_calls();
  tapNode(box->getMenuItems()[GameCenterBox::kAchievements].get());
  auto* view = dynamic_cast<AchievementsView*>(driver().findByType("AchievementsView"));
  ASSERT_NE(view, nullptr);
  wait(0.5f);
  // The leaderboards button lies under the open view: a tap there does nothing.
  tapNode(box->getMenuItems()[GameCenterBox::kLeaderboards].get());
  EXPECT_EQ(driver().findByType("LeaderboardsView"), nullptr);
  EXPECT_EQ(hxgame_center::get_instance()->calls(), std::vector<std::string>{"show_achievement"});
  tapNode(view->getMenuItems()[GameServicesView::kClose].get());
  EXPECT_EQ(driver().findByType("AchievementsView"), nullptr);
  EXPECT_NE(box->getParent(), nullptr);
  tapNode(box->getMenuItems()[GameCenterBox::kLeaderboards].get());
  EXPECT_NE(driver().findByType("LeaderboardsView"), nullptr);
}

}  // namespace
