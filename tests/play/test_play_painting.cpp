// Colour painting after a clear: the question (only after a clear, only with a colour set), NO
// keeping the set, YES taking it and opening the paint box, strokes painting only the picture into
// the stored colours with the painted flag, undo by strokes, the eraser, "Finish!" adding the
// bonus once, and the painted picture in the result and at the next painting.
#include <gtest/gtest.h>

#include "items_fixture.h"
#include "play/color_draw_box.h"
#include "play/item_paint/paint_strokes.h"
#include "records/color_table.h"
#include "records/game_data.h"
#include "records/user_data.h"
#include "ui/question_popup_box.h"

namespace {

using namespace playtest;

bool sameColor(const fw::Color3B& a, const fw::Color3B& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

class PaintingTest : public ItemsPlayTest {
 protected:
  // Plays the 5 x 5 stage to a clear: everything but the last picture cell is restored, the last
  // is filled by a tap. Cell 5 (not in the picture) holds a cross.
  GameScene* clearStage() {
    std::vector<std::pair<int, _e_cellStatus>> marks = {{5, CELL_STATUS_CROSSED}};
    for (std::size_t i = 0; i + 1 < kStairsCells.size(); ++i)
      marks.push_back({kStairsCells[i], CELL_STATUS_FILLED});
    resumeWith(marks, 200);
    GameScene* game = open();
    stroke({kStairsCells.back()});
    waitForReveal();
    return game;
  }
  QuestionPopupBox* question() const { return find<QuestionPopupBox>("QuestionPopupBox"); }
  void answer(int tag) {
    QuestionPopupBox* q = question();
    ASSERT_TRUE(q);
    wait(0.5);
    tapNode(q->getMenuItems().at(tag).get());
    step(2);
  }
  ColorDrawBox* box() const { return find<ColorDrawBox>("ColorDrawBox"); }
  void press(int tag) { tapNode(box()->getButton(tag)); }
  fw::Color3B stored(int cell) const { return play::storedCellColor(*stageRecord(), 5, cell); }
  fw::Color3B shown(int cell) const {
    fw::Node* mark = game()->getBoard()->getChildByTag(GameScene::kMarkTagBase + cell);
    return mark ? mark->getColor() : fw::Color3B(1, 2, 3);
  }
};

TEST_F(PaintingTest, ClearWithAColourSetAsksAndNoKeepsTheSetForTheResult) {
  useItemStages();
  setSlots({kColorSet2});
  GameScene* game = clearStage();
  ASSERT_EQ(game->getPhase(), GameScene::Phase::Over);
  ASSERT_TRUE(question());
  EXPECT_FALSE(find<fw::Node>("ResultPopupBox"));
  answer(0);
  EXPECT_TRUE(find<fw::Node>("ResultPopupBox"));
  EXPECT_FALSE(box());
  EXPECT_EQ(UserData::getInstance()->getOwnItemId(0), kColorSet2);
  EXPECT_EQ(sandbox_->store()->getInt("_set_item0", -1), kColorSet2);
}

TEST_F(PaintingTest, ClearWithoutAColourSetGoesStraightToTheResult) {
  useItemStages();
  GameScene* game = clearStage();
  EXPECT_FALSE(question());
  EXPECT_TRUE(find<fw::Node>("ResultPopupBox"));
  EXPECT_TRUE(game->isCleared());
}

TEST_F(PaintingTest, TimeOutWithAColourSetNeverAsks) {
  useItemStages();
  setSlots({kColor12});
  resumeWith({}, 1799);
  GameScene* late = open();
  wait(1.5);
  EXPECT_EQ(late->getPhase(), GameScene::Phase::Over);
  EXPECT_FALSE(late->isCleared());
  EXPECT_FALSE(question());
  EXPECT_TRUE(find<fw::Node>("ResultPopupBox"));
  EXPECT_EQ(UserData::getInstance()->getOwnItemId(0), kColor12);
}

TEST_F(PaintingTest, YesTakesTheSetAndPaintsOnlyThePictureWithUndoAndEraser) {
  useItemStages();
  setSlots({kTime3, kColorSet2});
  GameScene* game = clearStage();
  answer(1);
  ASSERT_TRUE(box());
  EXPECT_TRUE(game->isColorMode());
  EXPECT_EQ(UserData::getInstance()->getOwnItemId(1), -1);
  EXPECT_EQ(sandbox_->store()->getInt("_set_item1", 0), -1);  // stored before any stroke
  EXPECT_FALSE(game->getItemSlot(1)->getChildByTag(GameScene::kItemIconTag));
  // The panel takes the place of the slots and mode buttons, which are put away.
  EXPECT_FALSE(game->getDrawModeItem()->isVisible());
  EXPECT_FALSE(game->getEraseModeItem()->isVisible());
  EXPECT_FALSE(game->getChildByTag(GameScene::kItemMenuTag)->isVisible());
  // The cross on cell 5 is gone; the picture cells show their stored (black) colour.
  EXPECT_FALSE(game->getBoard()->getChildByTag(GameScene::kMarkTagBase + 5));
  EXPECT_TRUE(sameColor(shown(0), fw::Color3B(0, 0, 0)));
  // Only the set's palette answers: colour 0 stays unchosen, the board takes no stroke yet.
  press(0);
  stroke({0, 1, 2});
  EXPECT_TRUE(sameColor(stored(0), fw::Color3B(0, 0, 0)));
  press(3);
  stroke({0, 1, 2, 3, 4});  // the top row: five picture cells in one stroke
  stroke({5, 10, 15});      // nothing of the picture: nothing to undo
  press(5);
  stroke({6});
  for (int c = 0; c < 5; ++c) EXPECT_TRUE(sameColor(stored(c), records::colorTableEntry(3))) << c;
  EXPECT_TRUE(sameColor(shown(2), records::colorTableEntry(3)));
  EXPECT_TRUE(sameColor(stored(6), records::colorTableEntry(5)));
  EXPECT_TRUE(stageRecord()->colorUsed);
  EXPECT_TRUE(sandbox_->store()->getBool("_wm00cu", false));
  const std::string storedBeforeEraser = storedString("_wm00cl");
  press(play::kEraserTag);
  stroke({2});
  EXPECT_TRUE(sameColor(stored(2), fw::Color3B(0, 0, 0)));
  EXPECT_NE(storedString("_wm00cl"), storedBeforeEraser);
  press(play::kUndoTag);  // takes back the eraser, in the store as well
  EXPECT_TRUE(sameColor(stored(2), records::colorTableEntry(3)));
  EXPECT_EQ(storedString("_wm00cl"), storedBeforeEraser);
  press(play::kUndoTag);  // takes back cell 6
  EXPECT_TRUE(sameColor(stored(6), fw::Color3B(0, 0, 0)));
  EXPECT_TRUE(box()->getButton(play::kUndoTag)->isEnabled());
  press(play::kUndoTag);  // the whole five-cell stroke at once
  for (int c = 0; c < 5; ++c) EXPECT_TRUE(sameColor(stored(c), fw::Color3B(0, 0, 0))) << c;
  EXPECT_FALSE(box()->getButton(play::kUndoTag)->isEnabled());
}

TEST_F(PaintingTest, FinishAddsTheBonusOnceAndTheResultShowsThePaintedPicture) {
  useItemStages();
  setSlots({kColor12});
  GameScene* game = clearStage();
  const int clearScore = stageRecord()->score;
  ASSERT_GT(clearScore, 0);
  answer(1);
  press(3);
  stroke({0, 1});
  press(7);
  stroke({6, 12});
  press(11);
  stroke({24});
  tapNode(box()->getFinishButton());
  step(2);
  EXPECT_EQ(stageRecord()->score, clearScore + 30);  // three table colours
  EXPECT_EQ(sandbox_->store()->getInt("_wm00sc", 0), clearScore + 30);
  EXPECT_TRUE(find<fw::Node>("ResultPopupBox"));
  EXPECT_TRUE(game->isNewBest());
  // The paint box under the popup is off: pressing Finish again adds nothing.
  tapNode(box()->getFinishButton());
  press(4);
  stroke({3});
  step(2);
  EXPECT_EQ(stageRecord()->score, clearScore + 30);
  EXPECT_TRUE(sameColor(stored(3), fw::Color3B(0, 0, 0)));
  const std::string list = sandbox_->store()->getString("_wm00cl");
  EXPECT_EQ(std::count(list.begin(), list.end(), ' '), 1200);
  EXPECT_TRUE(sandbox_->store()->getBool("_wm00cu", false));
}

TEST_F(PaintingTest, ABestTimeOfTheClearStaysNewWhenTheBonusMakesNoBestScore) {
  useItemStages();
  setSlots({kColorSet4});
  stageRecord()->bestScore = 99999;  // out of reach; the best time is still unset
  GameScene* game = clearStage();
  ASSERT_TRUE(game->isNewBest());
  answer(1);
  press(9);
  stroke({0, 1});
  tapNode(box()->getFinishButton());
  step(2);
  EXPECT_EQ(stageRecord()->bestScore, 99999);
  EXPECT_TRUE(game->isNewBest());
}

TEST_F(PaintingTest, APaintedPictureShowsItsColoursAtTheNextPainting) {
  useItemStages();
  setSlots({kColor12, kColorSet3});
  clearStage();
  answer(1);
  press(7);
  stroke({0, 1, 2});
  tapNode(box()->getFinishButton());
  step(2);
  // A restart of the records, then the stage again: cleared again, painted again.
  sandbox_->restart();
  GameData::getInstance()->loadDataFile();
  ASSERT_TRUE(selectWorldStage(0, 0, true));
  EXPECT_TRUE(sameColor(stored(1), records::colorTableEntry(7)));
  clearStage();
  answer(1);
  for (int c : {0, 1, 2}) EXPECT_TRUE(sameColor(shown(c), records::colorTableEntry(7))) << c;
  EXPECT_TRUE(sameColor(shown(12), fw::Color3B(0, 0, 0)));
}

}  // namespace
