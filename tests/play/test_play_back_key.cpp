// The back key once a play is over: the frame's back key stays off, yet every ended state (the
// result after a clear or a time-out, the review question, the colour question, the paint box)
// goes one step on with each press, as the button that goes on would, until the stage selection.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/runtime/director.h"
#include "items_fixture.h"
#include "play/result_popup_box.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "records/user_data.h"
#include "ui/question_popup_box.h"

namespace {

using namespace playtest;

class EndedPlayBackTest : public ItemsPlayTest {
 protected:
  // Everything but the last picture cell restored, the last one filled by a tap.
  void clearStairs() {
    std::vector<std::pair<int, _e_cellStatus>> marks;
    for (std::size_t i = 0; i + 1 < kStairsCells.size(); ++i)
      marks.push_back({kStairsCells[i], CELL_STATUS_FILLED});
    resumeWith(marks, 200);
    open();
    tapCell(kStairsCells.back());
    waitForReveal();
  }
  // What the player faces: the topmost popup or paint box of the play, else the running screen.
  std::string facing() const {
    GameScene* g = game();
    fw::Scene* scene = fw::Director::getInstance()->getRunningScene();
    if (!g) return scene && !scene->getChildren().empty() ? scene->getChildren().front()->typeName() : "";
    for (const char* type : {"RatePopupBox", "ResultPopupBox", "QuestionPopupBox", "ColorDrawBox"})
      if (find<fw::Node>(type)) return type;
    return "GameScene";
  }
};

struct EndedCase {
  const char* name;
  std::function<void()> reach;
  // What the player faces at the end of the play, then after each back press.
  std::vector<std::string> steps;
  std::function<void()> afterwards = [] {};
};

TEST_F(EndedPlayBackTest, EachBackPressGoesOneStepOnToTheStageSelection) {
  const EndedCase cases[] = {
      {"time-out",
       [this] {
         useItemStages();
         resumeWith({}, 1799);
         open();
         wait(1.5);
       },
       {"ResultPopupBox", "StageScene"}},
      {"clear",
       [this] {
         useItemStages();
         clearStairs();
       },
       {"ResultPopupBox", "StageScene"}},
      {"colour question",
       [this] {
         useItemStages();
         setSlots({kColorSet2});
         clearStairs();
       },
       {"QuestionPopupBox", "ResultPopupBox", "StageScene"},
       // NO: the colour set stays in its slot.
       [] { EXPECT_EQ(UserData::getInstance()->getOwnItemId(0), kColorSet2); }},
      {"paint box",
       [this] {
         useItemStages();
         setSlots({kColorSet2});
         clearStairs();
         auto* question = find<QuestionPopupBox>("QuestionPopupBox");
         ASSERT_NE(question, nullptr);
         question->menuCallback(question->getMenuItems()[PopupBox::kYesTag].get());
       },
       {"ColorDrawBox", "ResultPopupBox", "StageScene"}},
      {"review question after the tenth clear",
       [this] {
         SettingData::getInstance()->setReviewAsked(false);
         useItemStages();
         for (int i = 0; i < 10; ++i) {
           GameData::getInstance()->clearCurrentPlayUserData();
           clearStairs();
         }
       },
       {"ResultPopupBox", "RatePopupBox", "StageScene"}},
  };
  for (const EndedCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.reach();
    ASSERT_NE(game(), nullptr);
    ASSERT_EQ(game()->getPhase(), GameScene::Phase::Over);
    std::vector<std::string> seen{facing()};
    for (std::size_t press = 1; press < c.steps.size(); ++press) {
      keyBack();
      step(30);  // the slide to the next screen
      seen.push_back(facing());
    }
    EXPECT_EQ(seen, c.steps);
    c.afterwards();
  }
}

}  // namespace
