// The result popup over a finished play: its buttons (retry, next, leaderboard, share), the
// share capture, and the review question after the tenth clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <functional>

#include "framework/runtime/director.h"
#include "framework/runtime/file_utils.h"
#include "play/result_popup_box.h"
#include "play_fixture.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "services/hxgame_center.h"
#include "ui/qz_label_ttf_stroke.h"
#include "ui/rate_popup_box.h"

namespace {

using playtest::PlayTest;

const std::vector<std::string> kTiny = {"#....", ".....", ".....", ".....", "....."};

class ResultPopupTest : public PlayTest {
 protected:
  // A play cleared with its one picture cell.
  ResultPopupBox* clear() {
    useStages({kTiny});
    open();
    tapCell(0);
    return result();
  }
  ResultPopupBox* result() {
    waitForReveal();
    return find<ResultPopupBox>("ResultPopupBox");
  }
  void press(ResultPopupBox* popup, int tag) { popup->menuCallback(popup->getMenuItems()[tag].get()); }
  std::string runningScreen() const {
    fw::Scene* scene = fw::Director::getInstance()->getRunningScene();
    return scene && !scene->getChildren().empty() ? scene->getChildren().front()->typeName() : "";
  }
};

TEST_F(ResultPopupTest, RetryStartsAFreshPlayOfTheSameStage) {
  ResultPopupBox* popup = clear();
  ASSERT_NE(popup, nullptr);
  const int plays = GameData::getInstance()->getSelectedStageUserData()->playCount;
  press(popup, ResultPopupBox::kRetry);
  press(popup, ResultPopupBox::kRetry);  // a second press before the switch does nothing
  step(2);
  GameScene* again = game();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->getPhase(), GameScene::Phase::Starting);
  EXPECT_EQ(again->getFilledCount(), 0);
  EXPECT_EQ(GameData::getInstance()->getSelectedStageUserData()->playCount, plays + 1);
  EXPECT_FALSE(play().inProgress);
}

TEST_F(ResultPopupTest, NextLeadsToTheStageSelection) {
  press(clear(), ResultPopupBox::kNext);
  step(30);
  EXPECT_EQ(runningScreen(), "StageScene");
}

TEST_F(ResultPopupTest, LeaderboardOfTheStageSizeAndThePopupStays) {
  auto* services = hxengine::hxgame_center::get_instance();
  ResultPopupBox* popup = clear();
  services->clear_calls();
  press(popup, ResultPopupBox::kLeaderboard);
  ASSERT_FALSE(services->calls().empty());
  EXPECT_EQ(services->calls().back(), "show_leaderboard leaderboard5x5");
  EXPECT_EQ(result(), popup);
}

TEST_F(ResultPopupTest, ShareCapturesOncePerPopupAndOnlyCountsASavedCapture) {
  const std::string file = fw::FileUtils::getInstance()->getWritablePath() + ResultPopupBox::kScreenshotFile;
  // A folder in the capture's place: the capture cannot be saved.
  std::filesystem::create_directories(file);
  ResultPopupBox* popup = clear();
  press(popup, ResultPopupBox::kShare);
  EXPECT_FALSE(popup->isScreenshotMade());
  std::filesystem::remove(file);
  press(popup, ResultPopupBox::kShare);
  ASSERT_TRUE(popup->isScreenshotMade());
  ASSERT_TRUE(std::filesystem::is_regular_file(file));
  std::filesystem::remove(file);
  press(popup, ResultPopupBox::kShare);
  EXPECT_FALSE(std::filesystem::exists(file)) << "captured a second time";
}

TEST_F(ResultPopupTest, TheTenthClearAsksForAReviewOnceOnNext) {
  SettingData::getInstance()->setReviewAsked(false);
  useStages({kTiny});
  // Nine clears recorded before this one.
  for (int i = 0; i < 9; ++i) {
    open();
    tapCell(0);
    GameData::getInstance()->clearCurrentPlayUserData();
  }
  ResultPopupBox* popup = (open(), tapCell(0), result());
  ASSERT_GE(GameData::getInstance()->getStageClearCount(), 10);
  press(popup, ResultPopupBox::kNext);
  auto* rate = find<RatePopupBox>("RatePopupBox");
  ASSERT_NE(rate, nullptr);
  EXPECT_TRUE(SettingData::getInstance()->getReviewAsked());
  rate->menuCallback(rate->getMenuItems()[0].get());  // NO
  step(30);
  EXPECT_EQ(runningScreen(), "StageScene");
  // Asked once: the next clear's "next" goes straight on.
  ASSERT_TRUE(playtest::selectWorldStage(0, 0, true));
  open();
  tapCell(0);
  press(result(), ResultPopupBox::kNext);
  EXPECT_EQ(find<RatePopupBox>("RatePopupBox"), nullptr);
}

// The cleared stage's name on the popup comes from the catalogue's UTF-8, so Korean and Japanese
// names survive the "C" locale, where a wide-to-narrow conversion would give nothing.
TEST_F(ResultPopupTest, TheClearedStageNameShowsInEveryLanguageUnderTheCLocale) {
  setlocale(LC_ALL, "C");
  const std::pair<_e_gameLanguageType, std::string> cases[] = {
      {GAME_LANGUAGE_TYPE_ENGLISH, "Stage"},
      {GAME_LANGUAGE_TYPE_KOREAN, "장난감 성"},
      {GAME_LANGUAGE_TYPE_JAPANESE, "おもちゃのお城"},
  };
  for (const auto& [language, name] : cases) {
    useStages({kTiny});
    QuiltStage* stage = GameData::getInstance()->getSelectedStage();
    stage->setName(LANG_TYPE_KOREAN, L"장난감 성");
    stage->setName(LANG_TYPE_JAPANESE, L"おもちゃのお城");
    SettingData::getInstance()->setLanguageType(language);
    open();
    tapCell(0);
    ResultPopupBox* popup = result();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> texts;
    std::function<void(fw::Node*)> collect = [&](fw::Node* node) {
      if (auto* label = dynamic_cast<QzLabelTTFStroke*>(node)) texts.push_back(label->getString());
      for (fw::Node* child : node->getChildren()) collect(child);
    };
    collect(popup);
    EXPECT_NE(std::find(texts.begin(), texts.end(), name), texts.end()) << name;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "5x5"), texts.end());
  }
}

TEST_F(ResultPopupTest, TimeOutKeepsOnlyRetryAndNext) {
  useStages({kTiny});
  open();
  wait(1801);
  ResultPopupBox* popup = result();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getMenuItems().size(), 2u);
}

}  // namespace
