// The picture alone after a clear: the grid lines and the crosses fade while the fills stay, a
// sound plays, and the result (or the colour question) follows by itself within 1.5 seconds or
// at once on a tap or the back key.
#include <gtest/gtest.h>

#include "items_fixture.h"
#include "ui/question_popup_box.h"

namespace {

using namespace playtest;

constexpr const char* kRevealSound = "sounds/FX/Reveal.mp3";

class RevealTest : public ItemsPlayTest {
 protected:
  // The stairs with every picture cell but the last filled and a cross on cell 5, then the last
  // fill.
  GameScene* clear() {
    useItemStages();
    std::vector<std::pair<int, _e_cellStatus>> marks = {{5, CELL_STATUS_CROSSED}};
    for (std::size_t i = 0; i + 1 < kStairsCells.size(); ++i)
      marks.push_back({kStairsCells[i], CELL_STATUS_FILLED});
    resumeWith(marks, 200);
    GameScene* g = open();
    clearAudioLog();
    tapCell(kStairsCells.back());
    return g;
  }
  fw::Node* mark(int cell) const { return game()->getBoard()->getChildByTag(GameScene::kMarkTagBase + cell); }
  bool resultShown() const { return find<fw::Node>("ResultPopupBox") != nullptr; }
};

TEST_F(RevealTest, TheGridAndCrossesFadeAndTheResultFollowsByItself) {
  GameScene* g = clear();
  ASSERT_TRUE(g->isCleared());
  EXPECT_TRUE(g->isRevealing());
  EXPECT_FALSE(resultShown()) << "not over the last cell at once";
  EXPECT_EQ(effectCount(kRevealSound), 1);
  wait(0.6);
  EXPECT_EQ(g->getGridLines()->getOpacity(), 0);
  EXPECT_EQ(mark(5)->getOpacity(), 0) << "the cross";
  EXPECT_EQ(mark(0)->getOpacity(), 255) << "the picture stays";
  EXPECT_FALSE(resultShown());
  wait(0.9);  // 1.5 s after the clear
  EXPECT_FALSE(g->isRevealing());
  EXPECT_TRUE(resultShown());
}

TEST_F(RevealTest, ATapOrTheBackKeySkipsToWhatFollows) {
  GameScene* g = clear();
  wait(0.2);
  // A tap where the settings button is: the cover takes it, the button does not.
  driver_.tap(fw::Vec2(660, 1220));
  EXPECT_FALSE(g->isRevealing());
  EXPECT_TRUE(resultShown());
  EXPECT_EQ(g->getGridLines()->getOpacity(), 0);
  EXPECT_EQ(find<fw::Node>("SettingBox"), nullptr);

  setSlots({kColorSet2});
  GameScene* again = clear();
  ASSERT_TRUE(again->isRevealing());
  keyBack();
  EXPECT_FALSE(again->isRevealing());
  EXPECT_NE(find<QuestionPopupBox>("QuestionPopupBox"), nullptr) << "the colour question comes next";
  EXPECT_FALSE(resultShown());
}

}  // namespace
