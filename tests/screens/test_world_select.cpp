// The world selection screen: six cards a page and the dots, card contents in both modes (names,
// thumbnails of the right stage, clear counts, placeholder or mosaic, grid size, "new" marks), the
// mode buttons, picking against swiping, the page of the selection on return, the way back, and
// catalogues that are empty, hold entries without stages or are full.
#include "catalogue/manager/tool_manager.h"
#include "framework/render/draw_node.h"
#include "records/game_data.h"
#include "screens/home_scene.h"
#include "screens/logic/select_rules.h"
#include "screens/stage_scene.h"
#include "screens/world_scene.h"
#include "select_fixture.h"

namespace {

using screenstest::SelectTest;

class WorldSelectTest : public SelectTest {
 protected:
  WorldScene* openWorlds() { return open<WorldScene>("WorldScene"); }
  QuiltData* data() { return CToolManager::getInstance()->getQuiltData(); }

  static QzMenuItemSpriteZoom* card(WorldScene* screen, int order) {
    for (const auto& button : screen->getPageButtons())
      if (button->getTag() == order) return button.get();
    return nullptr;
  }
  static fw::DrawNode* pictureOf(const fw::Node* node) {
    for (fw::Node* child : node->getChildren())
      if (auto* draw = dynamic_cast<fw::DrawNode*>(child)) return draw;
    return nullptr;
  }
  static fw::Vec2 cardPoint(const fw::Node* button) { return button->getParent()->getPosition(); }
};

TEST_F(WorldSelectTest, SixCardsAPageAndTheLastPageHoldsTheRest) {
  // Display orders run against the slots, so a card shows the world of its order, not its slot.
  for (int slot = 0; slot < 13; ++slot) addWorld(12 - slot, 1);
  WorldScene* screen = openWorlds();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getPageView()->getPageCount(), 3);
  EXPECT_EQ(screen->getPageControl()->getNumberOfPages(), 3);
  EXPECT_EQ(screen->getPageView()->getCurPage(), 1);
  screen->getPageView()->setDefaultPage(2);
  ASSERT_TRUE(screen->getPages().isBuilt(2));
  fw::Node* lastPage = screen->getPages().page(2);
  ASSERT_EQ(lastPage->getChildren().size(), 1u);
  QzMenuItemSpriteZoom* last = card(screen, 12);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->getParent()->getParent(), lastPage);
  EXPECT_EQ(cardPoint(last), fw::Vec2(142, 509));
  EXPECT_TRUE(hasText(last, "World 0"));
  EXPECT_EQ(imageOf(last->getNormalImage()), "theme_bg_c.png");  // order 12: theme 2
  EXPECT_EQ(screen->getPageControl()->getCurrentPage(), 3);
  EXPECT_EQ(cardPoint(card(screen, 5)), fw::Vec2(578, 181));
}

TEST_F(WorldSelectTest, TheThumbnailIsTheStageOfOrderNineOnlyAfterTenStages) {
  // Order 0 pictures one cell (one run: two triangles), order 9 three cells apart (six).
  for (int stages : {10, 11}) {
    QuiltWorld* world = addWorld(stages == 10 ? 0 : 1, stages);
    QuiltStage* ninth = world->getStageForOrder(9);
    ninth->setCellEnabled(0, 2, true);
    ninth->setCellEnabled(0, 4, true);
  }
  WorldScene* screen = openWorlds();
  ASSERT_NE(screen, nullptr);
  fw::DrawNode* ten = pictureOf(card(screen, 0));
  fw::DrawNode* eleven = pictureOf(card(screen, 1));
  ASSERT_NE(ten, nullptr);
  ASSERT_NE(eleven, nullptr);
  EXPECT_EQ(ten->getTriangleCount(), 2);
  EXPECT_EQ(eleven->getTriangleCount(), 6);
  EXPECT_EQ(ten->getPosition(), fw::Vec2(26, 218 - 24));
}

TEST_F(WorldSelectTest, CardsShowTheClearCountAndTheNewMark) {
  addWorld(0, 3);
  addWorld(1, 2, /*isNew=*/true);
  QuiltWorld* withNewStage = addWorld(2, 2);
  withNewStage->setStageNew(1, true);
  clear(worldRecord(0, 0));
  clear(worldRecord(0, 2));
  WorldScene* screen = openWorlds();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(hasText(card(screen, 0), "2/3"));
  EXPECT_TRUE(hasText(card(screen, 1), "0/2"));
  EXPECT_EQ(countImages(card(screen, 0), "new_puzzle.png"), 0);
  EXPECT_EQ(countImages(card(screen, 1), "new_puzzle.png"), 1);
  EXPECT_EQ(countImages(card(screen, 2), "new_puzzle.png"), 1);
}

TEST_F(WorldSelectTest, BigWorldCardsShowThePlaceholderUntilEveryStageIsCleared) {
  addWorld(0, 1);
  addBigWorld(0);
  addBigWorld(1);
  for (int s = 0; s < 25; ++s) clear(bigRecord(1, s));
  for (int s = 0; s < 24; ++s) clear(bigRecord(0, s));
  data()->selectWorld(SELECT_TYPE_BIG_WORLD, 0);
  WorldScene* screen = openWorlds();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getPageMode(), SELECT_TYPE_BIG_WORLD);
  QzMenuItemSpriteZoom* unfinished = card(screen, 0);
  QzMenuItemSpriteZoom* finished = card(screen, 1);
  EXPECT_EQ(countImages(unfinished, "theme_q_a.png"), 1);
  EXPECT_EQ(pictureOf(unfinished), nullptr);
  EXPECT_EQ(countImages(finished, "theme_q_b.png"), 0);
  ASSERT_NE(pictureOf(finished), nullptr);
  // 25 pieces of one cell each, each cell its own run.
  EXPECT_EQ(pictureOf(finished)->getTriangleCount(), 50);
  EXPECT_TRUE(hasText(unfinished, "20x20"));
  EXPECT_TRUE(hasText(unfinished, "Big 0"));
}

TEST_F(WorldSelectTest, ABigWorldWithoutStagesKeepsItsPlaceholderAndOpensAnEmptyStageSelection) {
  addWorld(0, 1);
  addBigWorld(0, /*stages=*/0);
  data()->selectWorld(SELECT_TYPE_BIG_WORLD, 0);
  WorldScene* screen = openWorlds();
  ASSERT_NE(screen, nullptr);
  QzMenuItemSpriteZoom* empty = card(screen, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(countImages(empty, "theme_q_a.png"), 1);
  EXPECT_FALSE(hasText(empty, "0x0"));
  wait(0.3);
  tapNode(empty);
  StageScene* stages = waitFor<StageScene>("StageScene");
  ASSERT_NE(stages, nullptr);
  EXPECT_EQ(stages->getPageView()->getPageCount(), 0);
  EXPECT_TRUE(hasText(stages->getNavigationInfo(), "0/0"));
  keyBack();
  EXPECT_NE(waitFor<WorldScene>("WorldScene"), nullptr);
}

TEST_F(WorldSelectTest, ModeButtonsSwapThePagesAndPressingTheActiveOneChangesNothing) {
  for (int i = 0; i < 7; ++i) addWorld(i, 1);
  addBigWorld(0);
  WorldScene* screen = openWorlds();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getNavigationTitle()->getString(), "WORLD");
  EXPECT_EQ(screen->getPageView()->getPageCount(), 2);
  const QzMenuItemSpriteZoom* before = card(screen, 0);
  const _e_selectType selectType = data()->getSelectType();
  screen->menuCallbackWorldMode(nullptr);
  EXPECT_EQ(card(screen, 0), before);
  screen->menuCallbackBigMode(nullptr);
  EXPECT_EQ(screen->getPageMode(), SELECT_TYPE_BIG_WORLD);
  EXPECT_EQ(screen->getNavigationTitle()->getString(), "BIG");
  EXPECT_EQ(screen->getPageView()->getPageCount(), 1);
  EXPECT_EQ(screen->getPageControl()->getNumberOfPages(), 1);
  // Switching modes leaves the catalogue alone: only a card selects.
  EXPECT_EQ(data()->getSelectType(), selectType);
  screen->menuCallbackWorldMode(nullptr);
  EXPECT_EQ(screen->getNavigationTitle()->getString(), "WORLD");
  EXPECT_EQ(screen->getPageView()->getPageCount(), 2);
}

TEST_F(WorldSelectTest, ASwipeStartedOnACardOpensNothingAndTheNextTapOpensTheCard) {
  for (int i = 0; i < 12; ++i) addWorld(i, 1);
  WorldScene* screen = openWorlds();
  ASSERT_NE(screen, nullptr);
  const fw::Vec2 start = worldCentre(card(screen, 1));
  swipe(start, -200);
  wait(1.0);
  EXPECT_EQ(find<StageScene>("StageScene"), nullptr);
  EXPECT_EQ(screen->getPageView()->getCurPage(), 2);
  EXPECT_EQ(screen->getPageControl()->getCurrentPage(), 2);
  // The glide to page 2 marked the touch as a swipe; a fresh tap is a tap again.
  tapNode(card(screen, 7));
  StageScene* stages = waitFor<StageScene>("StageScene");
  ASSERT_NE(stages, nullptr);
  EXPECT_EQ(data()->getSelectType(), SELECT_TYPE_WORLD);
  EXPECT_EQ(data()->getSelectedWorldOrder(), 7);
}

TEST_F(WorldSelectTest, ReturningOpensTheModeAndPageOfTheSelection) {
  addWorld(0, 1);
  for (int i = 0; i < 21; ++i) addBigWorld(i);
  data()->selectWorld(SELECT_TYPE_BIG_WORLD, 20);
  WorldScene* screen = openWorlds();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getPageMode(), SELECT_TYPE_BIG_WORLD);
  EXPECT_EQ(screen->getPageView()->getCurPage(), 4);
  EXPECT_EQ(screen->getPageControl()->getCurrentPage(), 4);
  EXPECT_TRUE(card(screen, 20)->getParent()->isVisible());
}

TEST_F(WorldSelectTest, BackClearsTheSelectionSoTheNextStartShowsTheFirstWorldPage) {
  for (int i = 0; i < 13; ++i) addWorld(i, 1);
  data()->selectWorld(SELECT_TYPE_WORLD, 12);
  WorldScene* screen = openWorlds();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getPageView()->getCurPage(), 3);
  clearAudioLog();
  screen->menuCallbackGoBack(nullptr);
  EXPECT_EQ(audioLogCount("effect.play sounds/FX/Button_01.mp3"), 1);
  HomeScene* home = waitFor<HomeScene>("HomeScene");
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(data()->getSelectType(), SELECT_TYPE_NONE);
  EXPECT_EQ(data()->getSelectedWorld(), nullptr);
  home->menuCallbackStart(nullptr);
  WorldScene* again = waitFor<WorldScene>("WorldScene");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->getPageMode(), SELECT_TYPE_WORLD);
  EXPECT_EQ(again->getPageView()->getCurPage(), 1);
}

TEST_F(WorldSelectTest, AnEmptyCatalogueOpensWithNoPagesAndEveryButtonStillWorks) {
  WorldScene* screen = openWorlds();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getPageView()->getPageCount(), 0);
  EXPECT_EQ(screen->getPageControl()->getNumberOfPages(), 0);
  screen->menuCallbackBigMode(nullptr);
  screen->menuCallbackWorldMode(nullptr);
  swipe(fw::Vec2(360, 640), -300);
  wait(1.0);
  EXPECT_EQ(find<StageScene>("StageScene"), nullptr);
  keyBack();
  EXPECT_NE(waitFor<HomeScene>("HomeScene"), nullptr);
}

TEST_F(WorldSelectTest, AFullCatalogueBuildsOnlyThePagesNearTheViewAndHidesTheRest) {
  for (int i = 0; i < 200; ++i) addWorld(i, 1);
  WorldScene* screen = openWorlds();
  ASSERT_NE(screen, nullptr);
  const screens::LazyPages& pages = screen->getPages();
  EXPECT_EQ(pages.pageCount(), 34);
  EXPECT_EQ(pages.builtCount(), 2);  // the first page and the next
  EXPECT_EQ(screen->getPageButtons().size(), 12u);
  screen->getPageView()->setDefaultPage(33);
  EXPECT_TRUE(pages.isBuilt(33));
  EXPECT_TRUE(pages.isBuilt(32));
  EXPECT_FALSE(pages.isBuilt(20));
  EXPECT_TRUE(pages.page(33)->isVisible());
  EXPECT_FALSE(pages.page(32)->isVisible());
  EXPECT_FALSE(pages.page(0)->isVisible());
  // Half-way between two pages only the cards the view reaches are drawn.
  screen->getPageView()->setContentOffset(fw::Vec2(-720 * 32 - 260, 0));
  EXPECT_TRUE(pages.page(32)->isVisible());
  EXPECT_TRUE(pages.page(33)->isVisible());
  EXPECT_FALSE(card(screen, 192)->getParent()->isVisible());  // left column of page 32: gone
  EXPECT_TRUE(card(screen, 193)->getParent()->isVisible());
  EXPECT_TRUE(card(screen, 198)->getParent()->isVisible());
  EXPECT_FALSE(card(screen, 199)->getParent()->isVisible());  // middle of page 33: not yet
}

}  // namespace
