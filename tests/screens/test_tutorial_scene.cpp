// The tutorial screen: each page's text, eye, clock and extras in three languages, swiping to GO
// and back, the eye picture replaced only when it changes, GO into the guided play of the first
// stage (also when the catalogue has no world or stage of order 0), and back with its question.
// The home screen's ways in: TUTORIAL and YES to the first-run question.
#include <string>

#include "catalogue/manager/tool_manager.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "screens/home_scene.h"
#include "screens/tutorial_scene.h"
#include "select_fixture.h"
#include "support/line_breaks.h"
#include "support/stand_in_images.h"
#include "texts/tutorial_pages.h"
#include "ui/question_popup_box.h"
#include "ui/screen_router.h"
#include "ui/ui_text.h"

namespace {

using screenstest::SelectTest;

int guidedPlays = 0;
fw::Scene* guidedPlayStandIn() {
  ++guidedPlays;
  return screenstest::PlayStandIn::scene();
}

class TutorialSceneTest : public SelectTest {
 protected:
  void SetUp() override {
    SelectTest::SetUp();
    std::string failed;
    const fwtest::StandInImage pictures[] = {
        {"cat_body.png", 200, 190, {240, 160, 80}}, {"cat_eye_01.png", 120, 44, {10, 10, 10}},
        {"cat_eye_02.png", 120, 44, {20, 20, 20}},  {"cat_eye_03.png", 120, 44, {30, 30, 30}},
        {"cat_eye_04.png", 120, 44, {40, 40, 40}},  {"cat_eye_05.png", 120, 44, {50, 50, 50}},
        {"cat_eye_06.png", 120, 44, {60, 60, 60}},  {"pop-up_bg.png", 120, 120, {90, 60, 100}},
        {"btn_X_b.png", 150, 110, {250, 120, 60}},  {"time_-1min.png", 150, 56, {230, 60, 60}},
    };
    ASSERT_TRUE(fwtest::writeStandInImages(assetDir_ + "/images", pictures, &failed)) << failed;
    guidedPlays = 0;
    ui::registerScreen(ScreenId::TutorialPlay, &guidedPlayStandIn);
    addWorld(0, 3);
  }
  void TearDown() override {
    ui::registerScreen(ScreenId::TutorialPlay, nullptr);
    SelectTest::TearDown();
  }
  TutorialScene* openTutorial() { return open<TutorialScene>("TutorialScene"); }
  void swipeLeft() {
    swipe(fw::Vec2(600, 800), -450);
    wait(0.6);
  }
  void swipeRight() {
    swipe(fw::Vec2(150, 800), 450);
    wait(0.6);
  }
  QuestionPopupBox* question() const { return find<QuestionPopupBox>("QuestionPopupBox"); }
};

TEST_F(TutorialSceneTest, EveryPageShowsItsTextEyeClockAndExtrasInEveryLanguage) {
  for (int language = 0; language < 3; ++language) {
    SettingData::getInstance()->setLanguageType(static_cast<_e_gameLanguageType>(language));
    TutorialScene* tutorial = openTutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->getNavigationTitle()->getString(), "???");
    EXPECT_EQ(tutorial->getPageControl()->getNumberOfPages(), 12);
    EXPECT_EQ(tutorial->getPageView()->getPageCount(), 12);
    for (int page = 0; page < screens::kTutorialPageCount; ++page) {
      tutorial->setPageInfo(page);
      const screens::TutorialPage& info = screens::kTutorialPages[page];
      fw::Label* text = tutorial->getTutorialText();
      const std::string expected = ui::localizeFor(info.text, language);
      // The text as written, on the lines it is broken into.
      EXPECT_EQ(fwtest::asWritten(text->getString(), expected), expected) << page;
      // Every line inside the panel.
      EXPECT_LE(text->getContentSize().height * text->getScaleY(), 146) << language << " page " << page;
      EXPECT_LE(text->getContentSize().width * text->getScaleX(), text->getDimensions().width) << page;
      EXPECT_EQ(text->getString().find("\n\n"), std::string::npos) << language << " page " << page;
      EXPECT_EQ(tutorial->getEyeIndex(), info.eye) << page;
      EXPECT_EQ(tutorial->getNavigationTimer()->getString(), info.clock) << page;
      EXPECT_EQ(tutorial->getClockMark()->isVisible(), page == 9 || page == 10) << page;
      EXPECT_EQ(tutorial->getPenaltyMark()->isVisible(), page == 10) << page;
      EXPECT_EQ(tutorial->getXMark()->isVisible(), page == 7) << page;
      EXPECT_EQ(text->getDimensions().width, page == 7 ? 480 : 640) << page;
      EXPECT_EQ(text->getPositionX(), page == 7 ? 403 : 343) << page;
      EXPECT_EQ(tutorial->getGoButton()->isVisible(), page == 11) << page;
      EXPECT_EQ(tutorial->getGoButton()->isEnabled(), page == 11) << page;
    }
  }
}

TEST_F(TutorialSceneTest, SwipingFollowsThePagesToGoAndBack) {
  TutorialScene* tutorial = openTutorial();
  EXPECT_EQ(tutorial->getShownPage(), 0);
  for (int k = 1; k <= 11; ++k) {
    swipeLeft();
    EXPECT_EQ(tutorial->getShownPage(), k);
    EXPECT_EQ(tutorial->getPageControl()->getCurrentPage(), k + 1);
  }
  EXPECT_TRUE(tutorial->getGoButton()->isVisible());
  EXPECT_TRUE(tutorial->getGoButton()->isEnabled());
  swipeRight();
  EXPECT_EQ(tutorial->getShownPage(), 10);
  EXPECT_FALSE(tutorial->getGoButton()->isVisible());
  EXPECT_FALSE(tutorial->getGoButton()->isEnabled());
  EXPECT_EQ(tutorial->getNavigationTimer()->getString(), "28:52");
  EXPECT_TRUE(tutorial->getClockMark()->isVisible());
  EXPECT_TRUE(tutorial->getPenaltyMark()->isVisible());
}

TEST_F(TutorialSceneTest, TheEyePictureIsReplacedOnlyWhenItChanges) {
  TutorialScene* tutorial = openTutorial();
  const int changes = tutorial->getEyeChanges();  // page 0: eye 5
  tutorial->setPageInfo(1);                       // eye 0
  tutorial->setPageInfo(2);                       // eye 0 again
  tutorial->setPageInfo(3);
  EXPECT_EQ(tutorial->getEyeChanges(), changes + 1);
  tutorial->setPageInfo(7);  // eye 2
  EXPECT_EQ(tutorial->getEyeChanges(), changes + 2);
  EXPECT_NE(tutorial->getCatEye()->getTexture()->getPath().find("cat_eye_03.png"), std::string::npos);
}

// GO: the first stage of the first world, the game pad off for good, a stored play of another
// stage left in the store (the guided play starts from nothing and saves nothing).
TEST_F(TutorialSceneTest, GoStartsTheGuidedPlayOnTheFirstStageWithoutTouchingAStoredPlay) {
  resetCatalogue();
  addWorld(1, 4);
  addWorld(0, 3);
  QuiltData* catalogue = CToolManager::getInstance()->getQuiltData();
  catalogue->selectWorld(SELECT_TYPE_WORLD, 1);
  catalogue->getSelectedWorld()->selectStageForOrder(true, 2);
  GameData* data = GameData::getInstance();
  data->getCurrentPlayUserData()->inProgress = true;
  data->getCurrentPlayUserData()->cellStatus[0] = 1;
  data->saveCurrentPlayUserData();
  SettingData::getInstance()->setGamepadEnabled(true);

  TutorialScene* tutorial = openTutorial();
  tutorial->setPageInfo(11);
  tapNode(tutorial->getGoButton());
  waitFor<screenstest::PlayStandIn>("PlayStandIn");
  EXPECT_EQ(guidedPlays, 1);
  EXPECT_EQ(catalogue->getSelectedWorldOrder(), 0);
  EXPECT_EQ(catalogue->getSelectedWorld()->getSelectedStageOrder(), 0);
  EXPECT_FALSE(SettingData::getInstance()->getGamepadEnabled());
  EXPECT_FALSE(sandbox_->store()->getBool("_set_gamepadEnabled", true));
  EXPECT_FALSE(data->getCurrentPlayUserData()->inProgress);
  EXPECT_TRUE(sandbox_->store()->getBool("_cwmbp", false)) << "the stored play stays";
  EXPECT_EQ(sandbox_->store()->getInt("_cwmss", -1), 2);
}

TEST_F(TutorialSceneTest, GoWithoutAWorldOfOrderZeroOpensTheLowestOrderedStage) {
  resetCatalogue();
  addWorld(2, 1);
  addWorld(1, 3);
  TutorialScene* tutorial = openTutorial();
  tutorial->setPageInfo(11);
  tapNode(tutorial->getGoButton());
  waitFor<screenstest::PlayStandIn>("PlayStandIn");
  EXPECT_EQ(guidedPlays, 1);
  QuiltData* catalogue = CToolManager::getInstance()->getQuiltData();
  ASSERT_NE(catalogue->getSelectedWorld(), nullptr);
  EXPECT_EQ(catalogue->getSelectedWorldOrder(), 1);
  EXPECT_EQ(catalogue->getSelectedWorld()->getSelectedStageOrder(), 0);
}

TEST_F(TutorialSceneTest, BackAsksNoKeepsThePageYesLeadsHome) {
  TutorialScene* tutorial = openTutorial();
  swipeLeft();
  swipeLeft();
  keyBack();
  ASSERT_NE(question(), nullptr);
  EXPECT_FALSE(tutorial->getMenu()->isEnabled());
  wait(0.5);
  tapNode(question()->getMenuItems().at(PopupBox::kNoTag).get());
  EXPECT_EQ(question(), nullptr);
  EXPECT_TRUE(tutorial->getMenu()->isEnabled());
  EXPECT_EQ(tutorial->getShownPage(), 2);
  EXPECT_EQ(tutorial->getPageView()->getCurPage(), 3);
  keyBack();
  wait(0.5);
  tapNode(question()->getMenuItems().at(PopupBox::kYesTag).get());
  EXPECT_NE(waitFor<HomeScene>("HomeScene"), nullptr);
  EXPECT_EQ(guidedPlays, 0);
}

TEST_F(TutorialSceneTest, HomeOpensTheTutorialByItsButtonAndByYesToTheFirstRunQuestion) {
  runScene(HomeScene::scene());
  step();
  HomeScene* home = find<HomeScene>("HomeScene");
  tapNode(home->getMenu()->getChildren().at(1));
  EXPECT_NE(waitFor<TutorialScene>("TutorialScene"), nullptr);

  SettingData::getInstance()->setShowFirstTutorialQuestion(true);
  runScene(HomeScene::scene());
  step();
  ASSERT_NE(question(), nullptr);
  wait(0.5);
  tapNode(question()->getMenuItems().at(PopupBox::kYesTag).get());
  EXPECT_NE(waitFor<TutorialScene>("TutorialScene"), nullptr);
  EXPECT_FALSE(SettingData::getInstance()->getShowFirstTutorialQuestion());
}

}  // namespace
