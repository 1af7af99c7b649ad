// The stage selection screen: twelve stages a page, the big-world page over its board, the stage
// box for uncleared, cleared and big-world stages, the two taps, the resume question and the back
// key under it, the way back, and worlds without stages or with damaged stages and records.
#include "catalogue/manager/tool_manager.h"
#include "framework/render/draw_node.h"
#include "records/game_data.h"
#include "screens/logic/select_rules.h"
#include "screens/stage_scene.h"
#include "screens/world_scene.h"
#include "select_fixture.h"
#include "ui/question_popup_box.h"
#include "ui/screen_router.h"

namespace {

using screenstest::SelectTest;

class StageSelectTest : public SelectTest {
 protected:
  QuiltData* data() { return CToolManager::getInstance()->getQuiltData(); }
  _s_quiltPlayDataUser* play() { return GameData::getInstance()->getCurrentPlayUserData(); }

  StageScene* openWorld(int stages, int worlds = 1) {
    for (int w = 0; w < worlds; ++w) addWorld(w, stages);
    data()->selectWorld(SELECT_TYPE_WORLD, 0);
    return open<StageScene>("StageScene");
  }
  StageScene* openBig() {
    addWorld(0, 1);
    addBigWorld(0);
    data()->selectWorld(SELECT_TYPE_BIG_WORLD, 0);
    return open<StageScene>("StageScene");
  }
  void tapStage(StageScene* screen, int tag) {
    ASSERT_NE(screen->getStageButton(tag), nullptr) << tag;
    tapNode(screen->getStageButton(tag));
  }
  void storePlay(int selectType, int worldSlot, int stageSlot) {
    *play() = {};
    play()->inProgress = true;
    play()->selectType = selectType;
    play()->worldIndex = worldSlot;
    play()->stageIndex = stageSlot;
    play()->stage.time = 321;
  }
  QuestionPopupBox* question() const { return find<QuestionPopupBox>("QuestionPopupBox"); }
  void answer(int tag) {
    wait(0.5);
    ASSERT_NE(question(), nullptr);
    tapNode(question()->getMenuItems().at(static_cast<size_t>(tag)).get());
  }
  static std::vector<std::string> starImages(const fw::Node* parent) {
    std::vector<std::string> out;
    for (const fw::Node* child : parent->getChildren()) {
      const std::string image = imageOf(child);
      if (image.rfind("world_star_", 0) == 0) out.push_back(image);
    }
    return out;
  }
};

TEST_F(StageSelectTest, TwelveStagesAPageAndTheLastPageHoldsTheRestFromTheTopLeft) {
  StageScene* screen = openWorld(30);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getPageView()->getPageCount(), 3);
  EXPECT_EQ(screen->getPageControl()->getNumberOfPages(), 3);
  EXPECT_EQ(screen->getNavigationTitle()->getString(), "World 0");
  EXPECT_TRUE(hasText(screen->getNavigationInfo(), "0/30"));
  screen->getPageView()->setDefaultPage(2);
  fw::Node* third = screen->getPages().page(2);
  ASSERT_EQ(third->getChildren().size(), 6u);
  for (int j = 0; j < 6; ++j) {
    QzMenuItemSpriteZoom* button = screen->getStageButton(24 + j);
    ASSERT_NE(button, nullptr);
    const screens::SelectPoint point = screens::worldStagePoint(j);
    EXPECT_EQ(button->getParent()->getPosition(), fw::Vec2(point.x, point.y)) << j;
    EXPECT_EQ(button->getParent()->getParent(), third);
  }
  EXPECT_EQ(screen->getStageButton(29)->getParent()->getPosition(), fw::Vec2(276, 360));
}

TEST_F(StageSelectTest, TheStageBoxShowsBlanksForAnUnclearedStageAndTheBestsOnceCleared) {
  addWorld(0, 2);
  clear(worldRecord(0, 1), 1200, 205, 3);
  data()->selectWorld(SELECT_TYPE_WORLD, 0);
  StageScene* screen = open<StageScene>("StageScene");
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(hasText(screen->getStageInfoLayer(), "Select your stage!"));
  EXPECT_TRUE(hasText(screen->getNavigationInfo(), "1/2"));

  screen->setStageBoxInfo(0);
  fw::Node* box = screen->getStageInfoLayer();
  EXPECT_FALSE(hasText(box, "Select your stage!"));
  for (const char* text : {"5x5", "???", "SCORE", "TIME", "____", "__:__"})
    EXPECT_TRUE(hasText(box, text)) << text;
  EXPECT_EQ(starImages(box),
            (std::vector<std::string>{"world_star_a.png", "world_star_a.png", "world_star_a.png"}));
  EXPECT_EQ(screen->getStageSelectFrame()->getParent(), screen->getStageButton(0));

  screen->setStageBoxInfo(1);
  for (const char* text : {"5x5", "Stage 1", "1200", "03:25"}) EXPECT_TRUE(hasText(box, text)) << text;
  EXPECT_FALSE(hasText(box, "???"));
  EXPECT_EQ(starImages(box),
            (std::vector<std::string>{"world_star_b.png", "world_star_b.png", "world_star_a.png"}));
  EXPECT_EQ(screen->getStageSelectFrame()->getParent(), screen->getStageButton(1));
  EXPECT_EQ(data()->getSelectedWorld()->getSelectedStageOrder(), 1);
  // The cleared stage's button shows its picture; the uncleared one the question mark.
  EXPECT_EQ(countImages(screen->getStageButton(0), "world_q.png"), 1);
  EXPECT_EQ(countImages(screen->getStageButton(1), "world_q.png"), 0);
}

TEST_F(StageSelectTest, ALongNameShrinksUntilItFitsTheBox) {
  QuiltWorld* world = addWorld(0, 1);
  world->getStage(0)->setName(LANG_TYPE_ENGLISH,
                              L"A remarkably long stage name that would never fit on two lines");
  clear(worldRecord(0, 0));
  data()->selectWorld(SELECT_TYPE_WORLD, 0);
  StageScene* screen = open<StageScene>("StageScene");
  ASSERT_NE(screen, nullptr);
  screen->setStageBoxInfo(0);
  QzLabelTTFStroke* name = nullptr;
  for (fw::Node* child : screen->getStageInfoLayer()->getChildren())
    if (auto* label = dynamic_cast<QzLabelTTFStroke*>(child)) name = label;
  ASSERT_NE(name, nullptr);
  const fw::Label* text = name->getTextLabel();
  if (!text->getTexture()) GTEST_SKIP() << "no font on this machine";
  EXPECT_LT(text->getSystemFontSize(), 30);
  EXPECT_EQ(text->getDimensions(), fw::Size(208, 76));
  // Measured wrapped to the box's width, the text is no taller than the box.
  fw::Label* measure = fw::Label::createWithSystemFont(text->getString(), text->getSystemFontName(),
                                                       text->getSystemFontSize(), fw::Size(208, 0));
  EXPECT_LE(measure->getContentSize().height, 76);
}

TEST_F(StageSelectTest, TheBestRankPicksTheStars) {
  const struct {
    int rank;
    std::array<const char*, 3> stars;
  } cases[] = {
      {0, {"world_star_a.png", "world_star_a.png", "world_star_a.png"}},
      {1, {"world_star_c.png", "world_star_a.png", "world_star_a.png"}},
      {2, {"world_star_b.png", "world_star_a.png", "world_star_a.png"}},
      {4, {"world_star_b.png", "world_star_b.png", "world_star_b.png"}},
      {7, {"world_star_a.png", "world_star_a.png", "world_star_a.png"}},
      {-3, {"world_star_a.png", "world_star_a.png", "world_star_a.png"}},
  };
  for (const auto& c : cases) {
    const auto stars = screens::rankStarImages(c.rank);
    for (int i = 0; i < 3; ++i)
      EXPECT_STREQ(stars[static_cast<size_t>(i)], c.stars[static_cast<size_t>(i)]) << c.rank;
  }
}

TEST_F(StageSelectTest, ABigWorldShowsItsTwentyFivePiecesOverTheBoardAndNamesUnclearedPieces) {
  StageScene* screen = openBig();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getPageView()->getPageCount(), 1);
  EXPECT_EQ(screen->getNavigationTitle()->getString(), "Big 0");
  EXPECT_TRUE(hasText(screen->getNavigationInfo(), "0/25"));
  fw::Node* page = screen->getPages().page(0);
  EXPECT_EQ(countImages(page, "big_stage_bg.png"), 1);
  EXPECT_EQ(page->getChildren().size(), 26u);
  EXPECT_EQ(screen->getStageButton(0)->getParent()->getPosition(), fw::Vec2(110.5f, 640 - 49.5f));
  EXPECT_EQ(screen->getStageButton(24)->getParent()->getPosition(), fw::Vec2(610.5f, 640 - 49.5f - 500));
  screen->setStageBoxInfo(3);
  EXPECT_TRUE(hasText(screen->getStageInfoLayer(), "Piece 3"));
  EXPECT_TRUE(hasText(screen->getStageInfoLayer(), "20x20"));
  EXPECT_TRUE(hasText(screen->getStageInfoLayer(), "____"));
  EXPECT_EQ(data()->getSelectedBigWorld()->getSelectedStageIndex(), 3);
}

TEST_F(StageSelectTest, OnlyASecondTapOnTheSameStageStartsIt) {
  StageScene* screen = openWorld(3);
  ASSERT_NE(screen, nullptr);
  wait(0.3);
  tapStage(screen, 0);
  tapStage(screen, 1);
  step(3);
  EXPECT_EQ(playRequests(), 0);
  EXPECT_EQ(screen->getSelectedStage(), 1);
  tapStage(screen, 1);
  EXPECT_EQ(playRequests(), 1);
  EXPECT_EQ(data()->getSelectedWorld()->getSelectedStageOrder(), 1);
  EXPECT_NE(waitFor<screenstest::PlayStandIn>("PlayStandIn"), nullptr);
  // A fresh play of stage 1 was counted.
  EXPECT_EQ(worldRecord(0, 1)->playCount, 1);
  EXPECT_FALSE(play()->inProgress);
}

TEST_F(StageSelectTest, TheStoredPlayOfThatStageIsOfferedAndNoStartsAfresh) {
  StageScene* screen = openWorld(3);
  ASSERT_NE(screen, nullptr);
  storePlay(SELECT_TYPE_WORLD, 0, 2);
  screen->menuCallbackGoGame(screen->getStageButton(2));
  screen->menuCallbackGoGame(screen->getStageButton(2));
  ASSERT_NE(question(), nullptr);
  EXPECT_EQ(playRequests(), 0);
  EXPECT_TRUE(screen->isResumeQuestionOpen());
  // The back key does nothing while the question is up.
  keyBack();
  EXPECT_NE(question(), nullptr);
  EXPECT_NE(find<StageScene>("StageScene"), nullptr);
  answer(PopupBox::kNoTag);
  EXPECT_EQ(playRequests(), 1);
  EXPECT_FALSE(play()->inProgress);
  EXPECT_EQ(worldRecord(0, 2)->playCount, 1);
}

TEST_F(StageSelectTest, YesContinuesTheStoredPlay) {
  StageScene* screen = openWorld(3);
  ASSERT_NE(screen, nullptr);
  storePlay(SELECT_TYPE_WORLD, 0, 2);
  screen->menuCallbackGoGame(screen->getStageButton(2));
  screen->menuCallbackGoGame(screen->getStageButton(2));
  answer(PopupBox::kYesTag);
  EXPECT_EQ(playRequests(), 1);
  EXPECT_TRUE(play()->inProgress);
  EXPECT_EQ(play()->stage.time, 321);
  EXPECT_EQ(worldRecord(0, 2)->playCount, 0);
}

TEST_F(StageSelectTest, AStoredPlayOfAnotherStageIsDiscardedWithoutAQuestion) {
  const struct {
    int selectType, world, stage;
  } others[] = {{SELECT_TYPE_WORLD, 0, 1}, {SELECT_TYPE_WORLD, 1, 2}, {SELECT_TYPE_BIG_WORLD, 0, 2}};
  for (const auto& other : others) {
    resetCatalogue();
    StageScene* screen = openWorld(3, 2);
    ASSERT_NE(screen, nullptr);
    const int before = playRequests();
    storePlay(other.selectType, other.world, other.stage);
    screen->menuCallbackGoGame(screen->getStageButton(2));
    screen->menuCallbackGoGame(screen->getStageButton(2));
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(playRequests(), before + 1);
    EXPECT_FALSE(play()->inProgress);
    step(30);
  }
}

TEST_F(StageSelectTest, BackClearsTheStageAndReturnsToTheWorldPage) {
  for (int w = 0; w < 8; ++w) addWorld(w, 2);
  data()->selectWorld(SELECT_TYPE_WORLD, 7);
  StageScene* screen = open<StageScene>("StageScene");
  ASSERT_NE(screen, nullptr);
  screen->setStageBoxInfo(1);
  keyBack();
  WorldScene* worlds = waitFor<WorldScene>("WorldScene");
  ASSERT_NE(worlds, nullptr);
  EXPECT_EQ(data()->getSelectedWorldOrder(), 7);
  EXPECT_EQ(data()->getSelectedWorld()->getSelectedStageOrder(), -1);
  EXPECT_EQ(worlds->getPageView()->getCurPage(), 2);
  EXPECT_EQ(GameData::getInstance()->getPrevSceneType(), SCENE_TYPE_STAGE);
}

TEST_F(StageSelectTest, WithoutASelectionOrStagesTheScreenOpensAndBackOnlyClicks) {
  addWorld(0, 0);
  data()->selectWorld(SELECT_TYPE_WORLD, 0);
  StageScene* empty = open<StageScene>("StageScene");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getPageView()->getPageCount(), 0);
  EXPECT_TRUE(hasText(empty->getNavigationInfo(), "0/0"));
  empty->setStageBoxInfo(0);
  EXPECT_TRUE(hasText(empty->getStageInfoLayer(), "Select your stage!"));

  data()->selectWorld(SELECT_TYPE_NONE, 0);
  StageScene* none = open<StageScene>("StageScene");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->getNavigationTitle()->getString(), "STAGE");
  clearAudioLog();
  none->menuCallbackGoBack(nullptr);
  step(30);
  EXPECT_EQ(audioLogCount("effect.play sounds/FX/Button_01.mp3"), 1);
  EXPECT_EQ(find<WorldScene>("WorldScene"), nullptr);
}

TEST_F(StageSelectTest, ADamagedStageOrRecordShowsWhatItCanAndStartsNothingBroken) {
  QuiltWorld* world = addWorld(0, 3);
  // A stage that lost its grid, and one whose order the file never set.
  world->getStage(1)->init();
  world->setStageOrder(2, catalogue::kNoOrder);
  _s_quiltStageUser* record = worldRecord(0, 0);
  clear(record, 900, -40, 9);
  record->colorList[0][0] = 255;
  data()->selectWorld(SELECT_TYPE_WORLD, 0);
  StageScene* screen = open<StageScene>("StageScene");
  ASSERT_NE(screen, nullptr);
  // The page stops at the first order without a stage.
  EXPECT_EQ(screen->getPages().page(0)->getChildren().size(), 2u);
  screen->setStageBoxInfo(0);
  EXPECT_TRUE(hasText(screen->getStageInfoLayer(), "00:00"));
  EXPECT_EQ(starImages(screen->getStageInfoLayer()),
            (std::vector<std::string>{"world_star_a.png", "world_star_a.png", "world_star_a.png"}));
  QzMenuItemSpriteZoom* broken = screen->getStageButton(1);
  ASSERT_NE(broken, nullptr);
  EXPECT_FALSE(hasText(broken, "0"));
  screen->menuCallbackGoGame(broken);
  EXPECT_FALSE(hasText(screen->getStageInfoLayer(), "0x0"));
  screen->menuCallbackGoGame(broken);
  EXPECT_EQ(playRequests(), 0);
  EXPECT_EQ(find<QuestionPopupBox>("QuestionPopupBox"), nullptr);
}

TEST_F(StageSelectTest, WithoutAPlayScreenTheSecondTapLeavesTheScreenUsable) {
  ui::registerScreen(ScreenId::Play, nullptr);
  StageScene* screen = openWorld(2);
  ASSERT_NE(screen, nullptr);
  storePlay(SELECT_TYPE_WORLD, 0, 0);
  screen->menuCallbackGoGame(screen->getStageButton(0));
  screen->menuCallbackGoGame(screen->getStageButton(0));
  answer(PopupBox::kYesTag);
  step(30);
  EXPECT_EQ(find<QuestionPopupBox>("QuestionPopupBox"), nullptr);
  EXPECT_FALSE(screen->isResumeQuestionOpen());
  EXPECT_EQ(screen->getChildByTag(CommonUIScene::kCoverLayerTag), nullptr);
  EXPECT_TRUE(screen->getMenu()->isEnabled());
}

}  // namespace
