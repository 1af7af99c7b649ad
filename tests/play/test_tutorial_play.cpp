// The guided tutorial play on the play screen: every message reached as a player reaches it, what
// touches, back and the buttons do at each, the free time item, the congratulations over the
// result, nothing stored; a short first stage; the mascot's eyes on every play screen.
#include <iterator>
#include <map>
#include <string>

#include "framework/render/sdl_texture.h"
#include "play/logic/tutorial_steps.h"
#include "play/result_popup_box.h"
#include "play_fixture.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "records/user_data.h"
#include "screens/panel_text.h"
#include "support/line_breaks.h"
#include "texts/play_tutorial_texts.h"
#include "ui/question_popup_box.h"
#include "ui/screen_router.h"
#include "ui/setting_box.h"
#include "ui/ui_text.h"

static_assert(std::size(play::kTutorialMessages) == play::kTutorialMessageCount,
              "one message for each tutorial step");

namespace {

using playtest::PlayTest;

const std::vector<std::string> kCastle = {"#.#.#", "#####", "#####", "##.##", "##.##"};
const fw::Vec2 kBoardMiddle(360, 700);

int cellOf(int row, int column) {
  return row * 5 + column;
}

class TutorialPlayTest : public PlayTest {
 protected:
  GameScene* openTutorial(const std::vector<std::string>& stage = kCastle) {
    useStages({stage, kCastle});
    runScene(ui::createScreen(ScreenId::TutorialPlay));
    for (int i = 0; i < 300 && game() && game()->getPhase() == GameScene::Phase::Starting; ++i) step();
    return game();
  }
  int stepNow() const { return game()->getTutorialStep(); }
  std::string message() const { return game()->getTutorialLabel()->getString(); }
  bool messageUp() const {
    return game()->isTutorialInfoShowing() && game()->getTutorialPanel()->isVisible();
  }
  void touchBoard() {
    driver_.tap(kBoardMiddle);
    step();
  }
  void press(const fw::Node* node) {
    tapNode(node);
    wait(0.3);
  }
  SettingBox* settingBox() const { return find<SettingBox>("SettingBox"); }
  void pressPadToggle() {
    SettingBox* box = settingBox();
    ASSERT_NE(box, nullptr);
    wait(0.5);  // grown to full size
    press(box->getMenuItems().at(SettingBox::kGamepad).get());
  }
  // Fills until a message is up or `cells` are done.
  void fill(const std::vector<int>& cells) {
    for (int cell : cells) {
      if (game()->isTutorialInfoShowing()) return;
      tapCell(cell);
      step();
    }
  }
  // The pad: the cursor one cell to the right or down, then the fill button.
  void padFill(const char* direction) {
    GameScene* g = game();
    const fw::Node* base = nullptr;
    for (fw::Node* n : driver_.findAllByType("Sprite")) {
      auto* s = static_cast<fw::Sprite*>(n);
      if (s->getTexture() && s->getTexture()->getPath().find("pad_a.png") != std::string::npos) base = s;
    }
    ASSERT_NE(base, nullptr);
    const fw::Vec2 centre = base->convertToWorldSpace(fw::Vec2(154, 154));
    const fw::Vec2 step = std::string(direction) == "right" ? fw::Vec2(94, 0) : fw::Vec2(0, -94);
    driver_.tap(centre + step);
    this->step();
    driver_.tap(fw::Vec2(g->getCenterPosition().x + 102, 226));
    this->step();
  }
  // Checks that neither a touch nor a move of the board changes the message or the marks.
  void expectTouchesIgnored() {
    const int before = stepNow();
    const std::vector<int> marks = playtest::boardMarks(game());
    touchBoard();
    tapCell(cellOf(4, 4));
    step();
    EXPECT_EQ(stepNow(), before);
    EXPECT_EQ(playtest::boardMarks(game()), marks) << "step " << before;
  }
};

TEST_F(TutorialPlayTest, EveryMessageInTurnToTheCongratulationsAndNothingIsStored) {
  UserData* user = UserData::getInstance();
  user->addGold(250);
  ASSERT_TRUE(user->addOwnItem(1));
  GameScene* g = openTutorial();
  std::map<std::string, fw::StoreValue> stored = sandbox_->store()->all();
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(g->getTutorial());
  EXPECT_EQ(g->getNavigationTitle()->getString(), "???");
  EXPECT_FALSE(g->getSettingButton()->isEnabled());

  // Three fills, then the fourth opens the game pad group.
  fill({cellOf(0, 0), cellOf(1, 0), cellOf(2, 0), cellOf(3, 0), cellOf(4, 0)});
  EXPECT_EQ(g->getFilledCount(), 4) << "the stroke stops at the message";
  ASSERT_TRUE(messageUp());
  EXPECT_EQ(stepNow(), 0);
  EXPECT_EQ(fwtest::asWritten(message(), play::kTutorialMessages[0].english),
            play::kTutorialMessages[0].english);
  EXPECT_NE(g->getChildByTag(GameScene::kTutorialCoverTag), nullptr);
  EXPECT_FALSE(g->getMenu()->isEnabled());
  const int clock = g->getRemainingSeconds();
  wait(3);
  EXPECT_EQ(g->getRemainingSeconds(), clock) << "the clock waits while a message is up";

  touchBoard();
  EXPECT_EQ(stepNow(), 1);
  EXPECT_TRUE(g->getTutorialOptionItem()->isVisible());
  expectTouchesIgnored();
  press(g->getTutorialOptionItem());
  EXPECT_EQ(stepNow(), 2);
  ASSERT_NE(settingBox(), nullptr);
  expectTouchesIgnored();
  // Only the game pad toggle works in the box.
  press(settingBox()->getMenuItems().at(SettingBox::kClose).get());
  ASSERT_NE(settingBox(), nullptr);
  pressPadToggle();
  EXPECT_EQ(settingBox(), nullptr);
  EXPECT_TRUE(SettingData::getInstance()->getGamepadEnabled());
  EXPECT_EQ(stepNow(), 3);
  EXPECT_TRUE(g->getTutorialOkItem()->isVisible());
  expectTouchesIgnored();
  press(g->getTutorialOkItem());
  EXPECT_FALSE(g->isTutorialInfoShowing());
  EXPECT_EQ(g->getChildByTag(GameScene::kTutorialCoverTag), nullptr);
  wait(1.1);
  EXPECT_LT(g->getRemainingSeconds(), clock) << "OK lets the clock run again";

  // Four more fills on the pad: the cursor starts on the top-left cell.
  padFill("right");  // (0,1) is no picture cell: a mistake, costing a minute
  padFill("right");
  padFill("down");
  padFill("right");
  padFill("right");
  ASSERT_TRUE(messageUp());
  EXPECT_EQ(g->getFilledCount(), 8);
  EXPECT_EQ(stepNow(), 4);
  touchBoard();
  EXPECT_EQ(stepNow(), 5);
  expectTouchesIgnored();
  press(g->getTutorialOptionItem());
  EXPECT_EQ(stepNow(), 6);
  expectTouchesIgnored();
  pressPadToggle();
  EXPECT_FALSE(SettingData::getInstance()->getGamepadEnabled());
  EXPECT_EQ(stepNow(), 7);
  expectTouchesIgnored();
  press(g->getTutorialOkItem());

  fill({cellOf(1, 1), cellOf(2, 1), cellOf(2, 2), cellOf(2, 3)});
  ASSERT_TRUE(messageUp());
  EXPECT_EQ(g->getFilledCount(), 12);
  EXPECT_EQ(stepNow(), 8);
  touchBoard();
  EXPECT_EQ(stepNow(), 9);
  EXPECT_FALSE(g->getTutorialItemSlot()->isEnabled()) << "the slot waits until the message closes";
  touchBoard();
  EXPECT_FALSE(g->getTutorialPanel()->isVisible());
  EXPECT_TRUE(g->getTutorialItemSlot()->isEnabled());
  expectTouchesIgnored();
  const int beforeItem = g->getRemainingSeconds();
  press(g->getTutorialItemSlot());
  EXPECT_EQ(g->getRemainingSeconds(), std::min(beforeItem + 180, 1800));
  EXPECT_FALSE(g->getTutorialItemSlot()->isEnabled()) << "used once";
  EXPECT_EQ(g->getTutorialItemSlot()->getChildByTag(GameScene::kItemIconTag), nullptr);
  EXPECT_EQ(user->getOwnItemId(0), 1) << "the free item never was the player's";
  EXPECT_EQ(stepNow(), 10);
  ASSERT_TRUE(messageUp());
  touchBoard();
  EXPECT_EQ(stepNow(), 11);
  touchBoard();
  EXPECT_EQ(stepNow(), 12);
  expectTouchesIgnored();
  press(g->getTutorialOkItem());

  fill({cellOf(0, 2), cellOf(0, 4), cellOf(1, 2), cellOf(1, 3), cellOf(1, 4), cellOf(2, 4), cellOf(3, 1),
        cellOf(3, 3), cellOf(3, 4), cellOf(4, 0), cellOf(4, 1), cellOf(4, 3), cellOf(4, 4)});
  EXPECT_EQ(g->getPhase(), GameScene::Phase::Over);
  ASSERT_NE(find<ResultPopupBox>("ResultPopupBox"), nullptr);
  ASSERT_TRUE(messageUp());
  EXPECT_EQ(stepNow(), play::kTutorialCongratulations);
  touchBoard();
  EXPECT_FALSE(g->isTutorialInfoShowing());
  EXPECT_FALSE(g->getTutorialPanel()->isVisible());
  EXPECT_EQ(g->getChildByTag(GameScene::kTutorialCoverTag), nullptr);

  // Only the result answers now: the frame's buttons are off, and back asks nothing.
  EXPECT_FALSE(g->getMenu()->isEnabled());
  keyBack();
  EXPECT_EQ(find<QuestionPopupBox>("QuestionPopupBox"), nullptr);

  EXPECT_EQ(user->getGold(), 250);
  // The store holds what it held before the play, the game pad setting the play taught aside.
  std::map<std::string, fw::StoreValue> after = sandbox_->store()->all();
  stored.erase("_set_gamepadEnabled");
  after.erase("_set_gamepadEnabled");
  EXPECT_EQ(after, stored);
  EXPECT_EQ(GameData::getInstance()->getTotalPlayCount(), 0);
  const _s_quiltStageUser* record = GameData::getInstance()->getSelectedStageUserData();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->clearCount, 0);
  EXPECT_EQ(record->bestScore, 0);
}

// Back at a message asks to quit the tutorial; NO (or back again) leaves the message as it was.
TEST_F(TutorialPlayTest, BackAtAMessageAsksAndNoPutsTheMessageBack) {
  GameScene* g = openTutorial();
  fill({cellOf(0, 0), cellOf(1, 0), cellOf(2, 0), cellOf(3, 0)});
  touchBoard();
  press(g->getTutorialOptionItem());
  ASSERT_EQ(stepNow(), 2);
  for (bool byKey : {true, false}) {
    keyBack();
    wait(0.5);
    auto* question = find<QuestionPopupBox>("QuestionPopupBox");
    ASSERT_NE(question, nullptr);
    // Nothing under the question reacts.
    press(settingBox()->getMenuItems().at(SettingBox::kGamepad).get());
    EXPECT_EQ(stepNow(), 2);
    if (byKey) {
      keyBack();
    } else {
      press(question->getMenuItems().at(PopupBox::kNoTag).get());
    }
    EXPECT_EQ(find<QuestionPopupBox>("QuestionPopupBox"), nullptr);
    EXPECT_TRUE(messageUp());
    EXPECT_NE(settingBox(), nullptr);
    EXPECT_FALSE(g->getMenu()->isEnabled());
  }
  pressPadToggle();
  EXPECT_EQ(stepNow(), 3);
}

// YES leads home; a play the player left on another stage is the current play again.
TEST_F(TutorialPlayTest, YesToTheQuitQuestionLeadsHomeAndTheStoredPlayIsBack) {
  useStages({kCastle, kCastle}, 1);
  open();
  tapCell(cellOf(0, 0));
  step();
  ASSERT_TRUE(GameData::getInstance()->getCurrentPlayUserData()->inProgress);
  const int storedStage = GameData::getInstance()->getCurrentPlayUserData()->stageIndex;

  ASSERT_TRUE(playtest::selectWorldStage(0, 0, false));
  *GameData::getInstance()->getCurrentPlayUserData() = {};
  runScene(ui::createScreen(ScreenId::TutorialPlay));
  for (int i = 0; i < 300 && game()->getPhase() == GameScene::Phase::Starting; ++i) step();
  fill({cellOf(0, 0), cellOf(1, 0), cellOf(2, 0), cellOf(3, 0)});
  ASSERT_TRUE(game()->isTutorialInfoShowing());
  keyBack();
  wait(0.5);
  auto* question = find<QuestionPopupBox>("QuestionPopupBox");
  ASSERT_NE(question, nullptr);
  press(question->getMenuItems().at(PopupBox::kYesTag).get());
  wait(1);
  EXPECT_EQ(game(), nullptr);
  EXPECT_NE(driver_.findByType("HomeScene"), nullptr);
  const _s_quiltPlayDataUser* current = GameData::getInstance()->getCurrentPlayUserData();
  EXPECT_TRUE(current->inProgress);
  EXPECT_EQ(current->stageIndex, storedStage);
  EXPECT_EQ(current->cellStatus[0], 1);
}

// Eight picture cells: the fill that would open the free item's group completes the picture.
TEST_F(TutorialPlayTest, AShortFirstStageEndsWithTheCongratulations) {
  GameScene* g = openTutorial({"###..", "###..", "##...", ".....", "....."});
  fill({cellOf(0, 0), cellOf(0, 1), cellOf(0, 2), cellOf(1, 0)});
  ASSERT_EQ(stepNow(), 0);
  touchBoard();
  press(g->getTutorialOptionItem());
  pressPadToggle();
  press(g->getTutorialOkItem());
  // Back to touch mode by hand: the setting box answers the screen as it would.
  g->updateUI(false);
  fill({cellOf(1, 1), cellOf(1, 2), cellOf(2, 0), cellOf(2, 1)});
  EXPECT_EQ(g->getPhase(), GameScene::Phase::Over);
  EXPECT_EQ(stepNow(), play::kTutorialCongratulations);
  const std::string congratulations = play::kTutorialMessages[play::kTutorialCongratulations].english;
  EXPECT_EQ(fwtest::asWritten(message(), congratulations), congratulations);
  touchBoard();
  EXPECT_FALSE(g->isTutorialInfoShowing());
}

TEST_F(TutorialPlayTest, WrongFillsCostMinutesButTheTutorialNeverTimesOut) {
  GameScene* g = openTutorial({"#....", ".....", ".....", ".....", "...##"});
  for (int cell = 1; cell < 12; ++cell) {
    tapCell(cell);
    step();
  }
  EXPECT_EQ(g->getRemainingSeconds(), 0);
  wait(2);
  EXPECT_EQ(g->getPhase(), GameScene::Phase::Running);
  EXPECT_EQ(find<ResultPopupBox>("ResultPopupBox"), nullptr);
}

// Every message fits its panel in every language: no line is cut off or runs past the panel.
TEST_F(TutorialPlayTest, EveryMessageFitsThePanelInEveryLanguage) {
  for (auto language : {GAME_LANGUAGE_TYPE_ENGLISH, GAME_LANGUAGE_TYPE_KOREAN, GAME_LANGUAGE_TYPE_JAPANESE}) {
    SettingData::getInstance()->setLanguageType(language);
    GameScene* g = openTutorial();
    fw::Label* label = g->getTutorialLabel();
    for (int k = 0; k < play::kTutorialMessageCount; ++k) {
      screens::setPanelText(label, ui::localize(play::kTutorialMessages[k]), {600, 146, 30, 22});
      const fw::Size size = label->getContentSize();
      EXPECT_LE(size.height * label->getScaleY(), 146) << language << " " << k;
      EXPECT_LE(size.width * label->getScaleX(), 600) << language << " " << k;
      EXPECT_EQ(label->getString().find("\n\n"), std::string::npos) << language << " " << k;
    }
  }
}

// The mascot blinks on every play screen: its eye follows the script and repeats every 12.5 s.
TEST_F(TutorialPlayTest, TheMascotsEyeFollowsItsScriptOnAnyPlay) {
  useStages({kCastle});
  GameScene* g = open(false);
  auto eye = [&] {
    const std::string& path = g->getCatEye()->getTexture()->getPath();
    return path.substr(path.rfind('/') + 1);
  };
  EXPECT_EQ(g->getCatEye()->getPosition(), fw::Vec2(360 + 247, 173));
  EXPECT_EQ(eye(), "cat_eye_01.png");
  // Times in the middle of the script's intervals: 2.1 to 3.0 s shows eye 3, 3.0 to 4.0 eye 2,
  // 10.3 to 11.4 eye 6.
  wait(2.55);
  EXPECT_EQ(eye(), "cat_eye_03.png");
  wait(0.95);
  EXPECT_EQ(eye(), "cat_eye_02.png");
  wait(7.35);
  EXPECT_EQ(eye(), "cat_eye_06.png");
  wait(12.5);
  EXPECT_EQ(eye(), "cat_eye_06.png");
  wait(4.2);  // 2.55 s into the third round
  EXPECT_EQ(eye(), "cat_eye_03.png");
}

}  // namespace
