// Items during a play: the four slots and their icons, the time item on the clock and in the
// saved play, the random item's run (board, back key, frame buttons and clock held while it runs),
// a random item that completes the picture, and slots that do nothing.
#include <gtest/gtest.h>

#include "framework/runtime/director.h"
#include "framework/widgets/menu.h"
#include "items_fixture.h"
#include "play/item_paint/random_fill.h"
#include "records/game_data.h"
#include "records/user_data.h"
#include "ui/question_popup_box.h"

namespace {

using namespace playtest;

constexpr const char* kTimeSound = "sounds/FX/Item_Time_up.mp3";
constexpr const char* kRandomSound = "sounds/FX/Item_Random.mp3";
constexpr const char* kPenSound = "sounds/FX/Draw_Touch_pen.mp3";

class PlayItemsSlotsTest : public ItemsPlayTest {
 protected:
  fw::Menu* itemMenu() const {
    return dynamic_cast<fw::Menu*>(game()->getChildByTag(GameScene::kItemMenuTag));
  }
  fw::Node* slot(int k) const { return game()->getItemSlot(k); }
  fw::Node* icon(int k) const { return slot(k)->getChildByTag(GameScene::kItemIconTag); }
  int storedSlot(int k) const { return storedInt("_set_item" + std::to_string(k), -2); }
  int filledCells() const {
    int filled = 0;
    for (int s : play().cellStatus) filled += s == CELL_STATUS_FILLED ? 1 : 0;
    return filled;
  }
};

TEST_F(PlayItemsSlotsTest, FourSlotsShowTheIconsOfTheHeldItems) {
  useItemStages();
  setSlots({kTime5, -1, kColorSet2, kRandom10});
  GameScene* game = open();
  ASSERT_TRUE(game);
  ASSERT_TRUE(itemMenu());
  const float cx = game->getCenterPosition().x;
  const fw::Vec2 places[] = {{cx + 85, 319}, {cx + 183, 319}, {cx + 281, 319}, {cx + 60, 218}};
  for (int k = 0; k < 4; ++k) {
    ASSERT_TRUE(slot(k)) << k;
    EXPECT_EQ(slot(k)->getTag(), 20 + k);
    EXPECT_EQ(slot(k)->getPosition(), places[k]) << k;
  }
  EXPECT_TRUE(icon(0));
  EXPECT_FALSE(icon(1));
  EXPECT_TRUE(icon(2));
  EXPECT_TRUE(icon(3));
}

TEST_F(PlayItemsSlotsTest, TimeItemFillsTheClockToThirtyMinutesAndIsSavedWithIt) {
  useItemStages();
  setSlots({kTime5});
  resumeWith({}, 60);  // 29:00 left
  GameScene* game = open();
  ASSERT_TRUE(game);
  const int before = game->getRemainingSeconds();
  ASSERT_LE(before, 29 * 60);
  ASSERT_GE(before, 29 * 60 - 2);
  tapNode(slot(0));
  EXPECT_EQ(game->getRemainingSeconds(), 1800);  // capped, not 34:00
  EXPECT_EQ(effectCount(kTimeSound), 1);
  EXPECT_FALSE(icon(0));
  EXPECT_EQ(storedSlot(0), -1);
  EXPECT_EQ(play().stage.useTimeItem, 1);
  EXPECT_EQ(play().stage.useRandomItem, 0);
  // The floating image shows the item's own five minutes, though only a few were added.
  bool shown = false;
  for (fw::Node* node : driver_.findAllByType("Sprite")) {
    auto* sprite = static_cast<fw::Sprite*>(node);
    if (sprite->getTexture() && sprite->getTexture()->getPath().find("time_+5min.png") != std::string::npos)
      shown = true;
  }
  EXPECT_TRUE(shown);
  // Saved at once with its count: a process ended now resumes at 30:00.
  EXPECT_EQ(sandbox_->store()->getInt("_cwm00ti", -1), 0);
  EXPECT_EQ(sandbox_->store()->getInt("_cwm00ut", -1), 1);
  // A second press on the emptied slot does nothing.
  clearAudioLog();
  tapNode(slot(0));
  EXPECT_EQ(effectCount(kTimeSound), 0);
  EXPECT_EQ(play().stage.useTimeItem, 1);
  // The game ends here and starts again: the resumed play keeps the minutes and the count.
  sandbox_->restart();
  GameData::getInstance()->loadCurrentPlayUserData();
  ASSERT_TRUE(selectWorldStage(0, 0, false));
  GameScene* resumed = open();
  ASSERT_TRUE(resumed);
  EXPECT_GE(resumed->getRemainingSeconds(), 1800 - 2);
  EXPECT_EQ(play().stage.useTimeItem, 1);
  EXPECT_EQ(UserData(/* a restart */).getOwnItemId(0), -1);
}

TEST_F(PlayItemsSlotsTest, RandomItemFillsItsCellsEveryTenthOfASecondWhileThePlayIsHeld) {
  useItemStages();
  setSlots({-1, kRandom5});
  resumeWith({{3, CELL_STATUS_CROSSED}, {0, CELL_STATUS_FILLED}}, 100);
  GameScene* game = open();
  ASSERT_TRUE(game);
  ASSERT_EQ(game->getFilledCount(), 1);
  tapNode(slot(1));
  EXPECT_EQ(effectCount(kRandomSound), 1);
  EXPECT_EQ(storedSlot(1), -1);  // gone from the store before the first cell is filled
  EXPECT_TRUE(game->isRandomItemRunning());
  EXPECT_FALSE(itemMenu()->isEnabled());
  EXPECT_FALSE(game->getMenu()->isEnabled());
  const int clock = game->getRemainingSeconds();
  // A stroke on the board during the run is ignored.
  stroke({20});
  EXPECT_EQ(play().cellStatus[20], CELL_STATUS_EMPTY);
  wait(0.6);
  EXPECT_FALSE(game->isRandomItemRunning());
  EXPECT_EQ(game->getFilledCount(), 6);
  EXPECT_EQ(filledCells(), 6);
  EXPECT_EQ(effectCount(kPenSound), 5);
  EXPECT_EQ(game->getRemainingSeconds(), clock);  // the clock stood still
  EXPECT_EQ(play().stage.useRandomItem, 1);
  EXPECT_EQ(play().stage.useTimeItem, 0);
  for (int cell = 0; cell < 25; ++cell) {
    const bool picture = std::find(kStairsCells.begin(), kStairsCells.end(), cell) != kStairsCells.end();
    if (!picture) {
      EXPECT_NE(play().cellStatus[cell], CELL_STATUS_FILLED) << cell;
    }
  }
  // The play goes on: the clock, the board and the buttons are back.
  EXPECT_EQ(game->getPhase(), GameScene::Phase::Running);
  EXPECT_TRUE(itemMenu()->isEnabled());
  EXPECT_TRUE(game->getMenu()->isEnabled());
  wait(2.1);
  EXPECT_LT(game->getRemainingSeconds(), clock);
  stroke({20});
  EXPECT_EQ(play().cellStatus[20], CELL_STATUS_WRONG);
}

TEST_F(PlayItemsSlotsTest, RandomItemWorthMoreThanRemainsClearsThePicture) {
  useItemStages();
  setSlots({kRandom15});
  resumeWith({{0, CELL_STATUS_FILLED}, {1, CELL_STATUS_FILLED}, {2, CELL_STATUS_CROSSED}}, 30);
  GameScene* game = open();
  tapNode(slot(0));
  wait(1.0);
  EXPECT_EQ(game->getPhase(), GameScene::Phase::Over);
  EXPECT_TRUE(game->isCleared());
  EXPECT_FALSE(game->isRandomItemRunning());
  EXPECT_EQ(effectCount(kPenSound), 7);  // the seven cells left, not fifteen
  EXPECT_EQ(game->getResultPlayData().stage.useRandomItem, 1);
  EXPECT_EQ(stageRecord()->clearCount, 1);
  EXPECT_EQ(stageRecord()->useRandomItem, 1);
  EXPECT_LE(game->getResultPlayData().stage.rank, 3);  // a random item rules out the top rank
  waitForReveal();
  EXPECT_TRUE(find<fw::Node>("ResultPopupBox"));
}

TEST_F(PlayItemsSlotsTest, EmptySlotsAndColourSetsDoNothingWhenPressed) {
  useItemStages();
  setSlots({-1, kColorSet3, kColor12});
  GameScene* game = open();
  const int clock = game->getRemainingSeconds();
  for (int k = 0; k < 4; ++k) tapNode(slot(k));
  EXPECT_EQ(effectCount(kTimeSound) + effectCount(kRandomSound), 0);
  EXPECT_FALSE(game->isRandomItemRunning());
  EXPECT_EQ(UserData::getInstance()->getOwnItemId(1), kColorSet3);
  EXPECT_EQ(UserData::getInstance()->getOwnItemId(2), kColor12);
  EXPECT_TRUE(icon(1));
  EXPECT_EQ(game->getRemainingSeconds(), clock);
  EXPECT_EQ(play().stage.useTimeItem + play().stage.useRandomItem, 0);
}

TEST_F(PlayItemsSlotsTest, ItemsWaitForGoAndTheLargestBoardNeverLoops) {
  useItemStages(1);
  setSlots({kRandom10, kTime3});
  open(false);
  step(5);  // still in the GO effect
  tapNode(slot(1));
  EXPECT_EQ(UserData::getInstance()->getOwnItemId(1), kTime3);
  wait(2.0);
  GameScene* game = this->game();
  ASSERT_EQ(game->getPhase(), GameScene::Phase::Running);
  ASSERT_TRUE(game);
  tapNode(slot(0));
  wait(1.2);
  // The 20 x 20 diagonal has 20 cells: ten are filled, the play goes on.
  EXPECT_EQ(game->getFilledCount(), 10);
  EXPECT_EQ(game->getPhase(), GameScene::Phase::Running);
}

}  // namespace

namespace {

using namespace playtest;

TEST_F(PlayItemsSlotsTest, TutorialPlayNeverUsesThePlayersOwnItems) {
  useItemStages();
  setSlots({kTime5, kRandom5});
  GameScene* game = open(false);
  game->setTutorial(true);
  wait(2.0);
  ASSERT_EQ(game->getPhase(), GameScene::Phase::Running);
  tapCell(5);  // outside the picture: a minute off
  const int clock = game->getRemainingSeconds();
  ASSERT_LT(clock, 1800 - 50);
  // The tutorial's free item has its own button; the player's slots are off and give nothing away.
  EXPECT_FALSE(game->getItemSlot(0)->isEnabled());
  EXPECT_EQ(slot(0)->getChildByTag(GameScene::kItemIconTag), nullptr);
  tapNode(slot(0));
  tapNode(slot(1));
  EXPECT_EQ(game->getRemainingSeconds(), clock);
  EXPECT_FALSE(game->isRandomItemRunning());
  EXPECT_EQ(UserData::getInstance()->getOwnItemId(0), kTime5);
  EXPECT_EQ(storedInt("_set_item1"), kRandom5);
  EXPECT_EQ(play().stage.useTimeItem + play().stage.useRandomItem, 0);
}

}  // namespace

namespace {

using namespace playtest;

TEST_F(PlayItemsSlotsTest, StrokeHeldWhenARandomItemStartsIsDroppedNotAppliedLater) {
  useItemStages();
  setSlots({kRandom5});
  GameScene* game = open();
  driver_.touchDown(at(5), 1);  // a finger on a cell outside the picture, not lifted yet
  step();
  tapNode(slot(0));
  wait(0.8);
  ASSERT_FALSE(game->isRandomItemRunning());
  driver_.touchUp(at(5), 1);  // its lift arrives after the run: nothing is marked
  step();
  EXPECT_EQ(status(5), CELL_STATUS_EMPTY);
  EXPECT_GT(game->getRemainingSeconds(), 1800 - 60);  // no penalty either
  tapCell(10);                                        // the board takes new strokes
  EXPECT_EQ(status(10), CELL_STATUS_WRONG);
}

}  // namespace
