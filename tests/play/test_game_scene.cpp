// The play screen in-process: building the board and its clues, restoring a play, strokes and
// their marks, sounds and saves, penalties and the clock, the quit question, and the faults a
// literal reading would have (a missing stage, a play that ends twice, a stale record).
#include <gtest/gtest.h>

#include <clocale>

#include "catalogue/manager/tool_manager.h"
#include "framework/store/settings_store.h"
#include "play/logic/clue_layout.h"
#include "play_fixture.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "records/user_data.h"
#include "ui/question_popup_box.h"

namespace {

using playtest::PlayTest;

// 13 picture cells; row 2 is empty.
const std::vector<std::string> kSmall = {
    "#.#.#", "#####", ".....", "##.##", "#....",
};
constexpr int kSmallPicture = 13;

fw::SettingsStore* store() {
  return fw::SettingsStore::getInstance();
}

std::string clueText(GameScene* g, int slot) {
  fw::LabelAtlas* label = g->getClueLabel(slot);
  return label ? label->getString() : "-";
}

std::string clueImage(GameScene* g, int slot) {
  fw::LabelAtlas* label = g->getClueLabel(slot);
  return label ? label->toJson().dump() : "";
}

bool greyed(GameScene* g, int slot) {
  return clueImage(g, slot).find("_b.png") != std::string::npos;
}

TEST_F(PlayTest, OpensWithCluesTitleClockAndNoPlayYet) {
  useStages({kSmall});
  GameScene* g = open(false);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->getPhase(), GameScene::Phase::Starting);
  EXPECT_EQ(g->getNavigationTitle()->getString(), "???");
  EXPECT_EQ(g->getNavigationTimer()->getString(), "30:00");
  // Row 0 has runs 1 1 1; the empty row 2 shows one "0" in the satisfied image.
  EXPECT_EQ(clueText(g, play::rowClueSlot(0, 0)) + clueText(g, play::rowClueSlot(0, 1)) +
                clueText(g, play::rowClueSlot(0, 2)),
            "111");
  EXPECT_EQ(clueText(g, play::rowClueSlot(2, 0)), "0");
  EXPECT_TRUE(greyed(g, play::rowClueSlot(2, 0)));
  EXPECT_EQ(clueText(g, play::columnClueSlot(0, 0)), "2");
  EXPECT_EQ(clueText(g, play::columnClueSlot(0, 1)), "2");
  // Strokes wait for GO; the clock starts with it and ticks once a second.
  tapCell(0);
  EXPECT_EQ(status(0), 0);
  while (g->getPhase() == GameScene::Phase::Starting) step();
  wait(1.0);
  EXPECT_EQ(g->getNavigationTimer()->getString(), "29:59");
}

TEST_F(PlayTest, TwoDigitRunShowsRedDigitsAndGreysWhenFilled) {
  useStages({{"##########", "..........", "..........", "..........", "..........", "..........",
              "..........", "..........", "..........", "#........."}});
  GameScene* g = open();
  const int slot = play::rowClueSlot(0, 0);
  EXPECT_EQ(clueText(g, slot), "10");
  EXPECT_NE(clueImage(g, slot).find("number_10_size_red.png"), std::string::npos);
  stroke({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_TRUE(greyed(g, slot));
}

TEST_F(PlayTest, TapFillsAndSavesAtOnce) {
  useStages({kSmall});
  GameScene* g = open();
  tapCell(0);
  EXPECT_EQ(status(0), CELL_STATUS_FILLED);
  EXPECT_EQ(playtest::boardMarks(g)[0], 1);
  EXPECT_EQ(g->getFilledCount(), 1);
  sandbox_->restart();
  EXPECT_TRUE(store()->getBool("_cwmbp"));
  EXPECT_EQ(store()->getString("_cwmcs")[0], static_cast<char>(21));
}

TEST_F(PlayTest, FillOverCrossesRemovesThemAndCrossOverFillsChangesNothing) {
  useStages({kSmall});
  GameScene* g = open();
  tapCell(5);  // fill (1,0)
  setCrossMode(true);
  stroke({5, 6, 7});  // a fill stays; two crosses
  EXPECT_EQ(status(5), CELL_STATUS_FILLED);
  EXPECT_EQ(status(6), CELL_STATUS_CROSSED);
  EXPECT_EQ(status(7), CELL_STATUS_CROSSED);
  setCrossMode(false);
  stroke({6, 7, 8});  // the crosses go, nothing is filled on them; the free cell is filled
  EXPECT_EQ(status(6), CELL_STATUS_EMPTY);
  EXPECT_EQ(status(7), CELL_STATUS_EMPTY);
  EXPECT_EQ(status(8), CELL_STATUS_FILLED);
  const std::vector<int> marks = playtest::boardMarks(g);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(marks[i], status(i)) << i;
}

TEST_F(PlayTest, EachSoundAtMostOnceAStroke) {
  useStages({kSmall});
  open();
  setCrossMode(true);
  clearAudioLog();
  stroke({10, 11, 12, 13, 14});
  EXPECT_EQ(effectCount("sounds/FX/Draw_X.mp3"), 1);
  setCrossMode(false);
  clearAudioLog();
  stroke({10, 11, 12});  // removes three crosses: one cross sound
  EXPECT_EQ(effectCount("sounds/FX/Draw_X.mp3"), 1);
  clearAudioLog();
  stroke({5, 6, 7, 8, 9});
  EXPECT_EQ(effectCount("sounds/FX/Draw_Touch_pen.mp3"), 1);
}

TEST_F(PlayTest, WrongFillTurnsRedCostsRisingMinutesEndsTheStrokeAndIsSavedWithItsTime) {
  useStages({kSmall});
  GameScene* g = open();
  stroke({0, 1, 2});  // (0,1) is not a picture cell
  EXPECT_EQ(status(0), CELL_STATUS_FILLED);
  EXPECT_EQ(status(1), CELL_STATUS_WRONG);
  EXPECT_EQ(status(2), CELL_STATUS_EMPTY);
  EXPECT_EQ(playtest::boardMarks(g)[1], 3);
  EXPECT_EQ(g->getRemainingSeconds(), 1800 - 60);
  // Saved with the mark, before any tick.
  sandbox_->restart();
  EXPECT_EQ(store()->getInt("_cwm00ti"), 60);
  // A stroke starting on a red cell does nothing at all.
  stroke({1, 2});
  EXPECT_EQ(status(2), CELL_STATUS_EMPTY);
  const int wrongCells[] = {3, 10, 11, 12, 13};
  const int minutes[] = {2, 3, 4, 5, 5};
  int expected = 1800 - 60;
  for (int i = 0; i < 5 && g->getPhase() == GameScene::Phase::Running; ++i) {
    tapCell(wrongCells[i]);
    expected -= 60 * minutes[i];
    EXPECT_EQ(g->getRemainingSeconds(), expected > 0 ? expected : 0) << i;
  }
}

TEST_F(PlayTest, PenaltyBelowZeroEndsAsTimeOutAtZero) {
  useStages({kSmall});
  GameScene* g = open();
  GameData::getInstance()->getCurrentPlayUserData()->stage.time = 0;
  // Four wrong cells cost 10 minutes; leave 9 minutes on the clock first.
  wait(21 * 60);
  ASSERT_EQ(g->getRemainingSeconds(), 9 * 60);
  for (int cell : {1, 3, 10, 11}) tapCell(cell);
  EXPECT_EQ(g->getPhase(), GameScene::Phase::Over);
  EXPECT_FALSE(g->isCleared());
  EXPECT_EQ(g->getNavigationTimer()->getString(), "00:00");
  EXPECT_EQ(g->getResultPlayData().stage.time, 1800);
}

TEST_F(PlayTest, PenaltyLeavingExactlyZeroEndsAtTheNextTickWithoutGoingBelow) {
  useStages({kSmall});
  GameScene* g = open();
  wait(1800 - 60 + 0.5);  // 60 s left, half a second before the next tick
  ASSERT_EQ(g->getRemainingSeconds(), 60);
  tapCell(1);  // one minute: exactly zero
  EXPECT_EQ(g->getRemainingSeconds(), 0);
  EXPECT_EQ(g->getPhase(), GameScene::Phase::Running);
  wait(1.0);
  EXPECT_EQ(g->getPhase(), GameScene::Phase::Over);
  EXPECT_EQ(g->getNavigationTimer()->getString(), "00:00");
  EXPECT_EQ(g->getResultPlayData().stage.time, 1800);
}

TEST_F(PlayTest, TheClockRunningOutEndsOnceAsATimeOut) {
  useStages({kSmall});
  GameScene* g = open();
  tapCell(0);
  wait(1799);
  EXPECT_EQ(g->getPhase(), GameScene::Phase::Running);
  EXPECT_EQ(g->getNavigationTimer()->getString(), "00:01");
  wait(1);
  EXPECT_EQ(g->getPhase(), GameScene::Phase::Over);
  EXPECT_NE(find<fw::Node>("ResultPopupBox"), nullptr);
  // Submitted as a play without a clear: the play is closed and counted, no best recorded.
  const _s_quiltStageUser* record = GameData::getInstance()->getSelectedStageUserData();
  EXPECT_EQ(record->bestScore, 0);
  EXPECT_EQ(record->clearCount, 0);
  EXPECT_FALSE(store()->getBool("_cwmbp"));
}

TEST_F(PlayTest, FillingTheLastPictureCellClearsEvenMidStroke) {
  useStages({kSmall});
  GameScene* g = open();
  for (int cell : {0, 2, 4, 5, 6, 7, 8, 9, 15, 16, 18, 19}) tapCell(cell);
  ASSERT_EQ(g->getFilledCount(), kSmallPicture - 1);
  // The stroke reaches the last picture cell (20) first; the cells after it are not marked.
  stroke({20, 21, 22});
  EXPECT_EQ(g->getPhase(), GameScene::Phase::Over);
  EXPECT_TRUE(g->isCleared());
  EXPECT_EQ(status(21), CELL_STATUS_EMPTY);
  waitForReveal();
  EXPECT_NE(find<fw::Node>("ResultPopupBox"), nullptr);
}

TEST_F(PlayTest, AfterTheEndNoMenuRestartsTheClockOrEndsThePlayAgain) {
  useStages({kSmall});
  GameScene* g = open();
  for (int cell : {0, 2, 4, 5, 6, 7, 8, 9, 15, 16, 18, 19, 20}) tapCell(cell);
  ASSERT_TRUE(g->isCleared());
  const int gold = UserData::getInstance()->getGold();
  const int plays = GameData::getInstance()->getSelectedStageUserData()->playCount;
  const int left = g->getRemainingSeconds();
  // The back and settings buttons: nothing restarts the clock (the back key goes on to the stage
  // selection, test_play_back_key.cpp).
  g->menuCallbackGoBack(g);
  g->menuCallbackShowSetting(g);
  wait(1900);
  EXPECT_EQ(g->getRemainingSeconds(), left);
  EXPECT_EQ(g->getPhase(), GameScene::Phase::Over);
  EXPECT_TRUE(g->isCleared());
  EXPECT_EQ(UserData::getInstance()->getGold(), gold);
  EXPECT_EQ(GameData::getInstance()->getSelectedStageUserData()->playCount, plays);
  EXPECT_EQ(driver_.findAllByType("ResultPopupBox").size(), 1u);
}

TEST_F(PlayTest, QuitQuestionPausesAndYesKeepsThePlayForResume) {
  useStages({kSmall});
  GameScene* g = open();
  stroke({0, 1});  // a fill and a wrong cell
  setCrossMode(true);
  tapCell(12);
  wait(5);
  const int left = g->getRemainingSeconds();
  keyBack();
  ASSERT_NE(g->getChildByTag(GameScene::kQuitQuestionTag), nullptr);
  wait(3);
  EXPECT_EQ(g->getRemainingSeconds(), left);
  tapCell(5);  // the cover under the question keeps the paused board from being marked
  EXPECT_EQ(status(5), CELL_STATUS_EMPTY);
  keyBack();  // back again closes the question and the clock goes on
  EXPECT_EQ(g->getChildByTag(GameScene::kQuitQuestionTag), nullptr);
  wait(2);
  EXPECT_EQ(g->getRemainingSeconds(), left - 2);
  keyBack();
  auto* question = dynamic_cast<QuestionPopupBox*>(g->getChildByTag(GameScene::kQuitQuestionTag));
  ASSERT_NE(question, nullptr);
  question->menuCallback(question->getMenuItems()[1].get());  // YES
  step(30);
  EXPECT_EQ(game(), nullptr);
  EXPECT_TRUE(store()->getBool("_cwmbp"));

  // Reopened: every mark back, the clock where it was saved, nothing saved by the restore.
  const long long writes = store()->writeCount();
  GameScene* again = open(false);
  EXPECT_EQ(store()->writeCount(), writes);
  const std::vector<int> marks = playtest::boardMarks(again);
  EXPECT_EQ(marks[0], 1);
  EXPECT_EQ(marks[1], 3);
  EXPECT_EQ(marks[12], 2);
  EXPECT_EQ(again->getFilledCount(), 1);
  EXPECT_EQ(again->getRemainingSeconds(), left - 2);
  // The restored wrong cell counts once: the next mistake costs 2 minutes.
  while (again->getPhase() == GameScene::Phase::Starting) step();
  tapCell(3);
  EXPECT_EQ(again->getRemainingSeconds(), left - 2 - 120);
}

TEST_F(PlayTest, SettingsPopupStopsTheClockUntilClosedByItsButtonOrTheBackKey) {
  useStages({kSmall});
  GameScene* g = open();
  const int left = g->getRemainingSeconds();
  g->menuCallbackShowSetting(g);
  auto* box = find<PopupBox>("SettingBox");
  ASSERT_NE(box, nullptr);
  wait(3);
  EXPECT_EQ(g->getRemainingSeconds(), left);
  box->menuCallback(box->getMenuItems()[0].get());  // close
  wait(2);
  EXPECT_EQ(g->getRemainingSeconds(), left - 2);
  g->menuCallbackShowSetting(g);
  wait(3);
  keyBack();
  EXPECT_EQ(find<PopupBox>("SettingBox"), nullptr);
  wait(2);
  EXPECT_EQ(g->getRemainingSeconds(), left - 4);
}

TEST_F(PlayTest, APopupOpenedDuringGoKeepsTheClockStoppedUntilItCloses) {
  useStages({kSmall});
  GameScene* g = open(false);
  g->menuCallbackShowSetting(g);
  wait(4);  // GO has ended under the popup
  EXPECT_EQ(g->getPhase(), GameScene::Phase::Running);
  EXPECT_EQ(g->getRemainingSeconds(), 1800);
  auto* box = find<PopupBox>("SettingBox");
  ASSERT_NE(box, nullptr);
  box->menuCallback(box->getMenuItems()[0].get());
  wait(1);
  EXPECT_EQ(g->getRemainingSeconds(), 1799);
}

TEST_F(PlayTest, AResumedPlayWithEveryPictureCellFilledEndsAsAClearAtGo) {
  useStages({kSmall});
  open();
  for (int cell : {0, 2, 4, 5, 6, 7, 8, 9, 15, 16, 18, 19}) tapCell(cell);
  // The update removed the one picture cell still missing: nothing is left to fill.
  std::vector<std::string> updated = kSmall;
  updated[4] = ".....";
  catalogue_ = playtest::catalogueOf({updated});
  ASSERT_TRUE(CToolManager::getInstance()->loadData(reinterpret_cast<const unsigned char*>(catalogue_.data()),
                                                    catalogue_.size()));
  ASSERT_TRUE(playtest::selectWorldStage(0, 0, false));
  GameScene* g = open();
  EXPECT_EQ(g->getPhase(), GameScene::Phase::Over);
  EXPECT_TRUE(g->isCleared());
}

TEST_F(PlayTest, RestoreAfterACatalogueUpdateDropsMarksThePictureNoLongerHas) {
  useStages({kSmall});
  open();
  tapCell(0);
  tapCell(1);  // wrong
  tapCell(5);
  // The update turned (0,0) into an empty cell and (0,1) into a picture cell.
  std::vector<std::string> updated = kSmall;
  updated[0] = ".##.#";
  catalogue_ = playtest::catalogueOf({updated});
  ASSERT_TRUE(CToolManager::getInstance()->loadData(reinterpret_cast<const unsigned char*>(catalogue_.data()),
                                                    catalogue_.size()));
  ASSERT_TRUE(playtest::selectWorldStage(0, 0, false));
  GameScene* g = open();
  EXPECT_EQ(g->getFilledCount(), 1);
  EXPECT_EQ(playtest::boardMarks(g)[0], 0);
  EXPECT_EQ(playtest::boardMarks(g)[1], 0);
  EXPECT_EQ(status(0), CELL_STATUS_EMPTY);
  // The former red cell can now be filled.
  tapCell(1);
  EXPECT_EQ(status(1), CELL_STATUS_FILLED);
}

TEST_F(PlayTest, AFreshOpenIgnoresAPlayRecordedForAnotherStage) {
  useStages({kSmall, kSmall});
  open();
  tapCell(0);
  tapCell(1);
  ASSERT_TRUE(playtest::selectWorldStage(0, 1, false));
  GameScene* g = open();
  EXPECT_EQ(g->getFilledCount(), 0);
  EXPECT_EQ(g->getRemainingSeconds(), 1800);
  for (int mark : playtest::boardMarks(g)) EXPECT_EQ(mark, 0);
}

TEST_F(PlayTest, NoSelectedStageShowsAMessageAndLeaves) {
  useStages({kSmall});
  CToolManager::getInstance()->getQuiltData()->selectWorld(SELECT_TYPE_WORLD, 7);  // no such world
  GameScene* g = open(false);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->getStage(), nullptr);
  EXPECT_EQ(g->getBoard(), nullptr);
  wait(3);
  EXPECT_EQ(g->getPhase(), GameScene::Phase::Over);
  auto* box = find<PopupBox>("MessagePopupBox");
  ASSERT_NE(box, nullptr);
  box->menuCallback(box->getMenuItems()[0].get());
  step(30);
  EXPECT_EQ(game(), nullptr);
}

TEST_F(PlayTest, ClearedStageTitleIsItsUtf8NameInEveryLanguage) {
  setlocale(LC_ALL, "C");
  useStages({kSmall});
  GameData::getInstance()->getSelectedStageUserData()->clearCount = 1;
  QuiltStage* stage = GameData::getInstance()->getSelectedStage();
  stage->setName(LANG_TYPE_KOREAN, L"장난감 성");
  stage->setName(LANG_TYPE_JAPANESE, L"おもちゃのお城");
  const std::pair<_e_gameLanguageType, std::string> cases[] = {
      {GAME_LANGUAGE_TYPE_ENGLISH, "Stage"},
      {GAME_LANGUAGE_TYPE_KOREAN, "장난감 성"},
      {GAME_LANGUAGE_TYPE_JAPANESE, "おもちゃのお城"},
  };
  for (const auto& [language, title] : cases) {
    SettingData::getInstance()->setLanguageType(language);
    GameScene* g = open(false);
    EXPECT_EQ(g->getNavigationTitle()->getString(), title);
  }
}

TEST_F(PlayTest, ALongClearedNameEndsBeforeTheClock) {
  useStages({kSmall});
  GameData::getInstance()->getSelectedStageUserData()->clearCount = 1;
  GameData::getInstance()->getSelectedStage()->setName(LANG_TYPE_JAPANESE, L"アイスキャンディーのおしろ");
  SettingData::getInstance()->setLanguageType(GAME_LANGUAGE_TYPE_JAPANESE);
  GameScene* g = open(false);
  auto rightOf = [](fw::Node* n) {
    const fw::Size size = n->getContentSize();
    return n->convertToWorldSpace(fw::Vec2(size.width, 0)).x;
  };
  auto leftOf = [](fw::Node* n) { return n->convertToWorldSpace(fw::Vec2(0, 0)).x; };
  EXPECT_LT(rightOf(g->getNavigationTitle()->getTextLabel()),
            leftOf(g->getNavigationTimer()->getTextLabel()));
}

TEST_F(PlayTest, LineOfEightRunsKeepsEveryClueInItsOwnSlotOnTheBoard) {
  std::vector<std::string> rows(20, std::string(20, '.'));
  rows[0] = "#.#.#.#.#.#.#.#.#..#";                   // eight runs, the last ending at the line's end
  for (int r = 0; r < 20; r += 2) rows[r][19] = '#';  // column 19: ten runs of one
  useStages({rows});
  GameScene* g = open(false);
  for (int k = 0; k < 8; ++k) {
    fw::LabelAtlas* label = g->getClueLabel(play::rowClueSlot(0, k));
    ASSERT_NE(label, nullptr) << k;
    EXPECT_GE(label->getBoundingBox().origin.x, 0) << k;
  }
  EXPECT_EQ(clueText(g, play::rowClueSlot(1, 0)), "0");
  for (int k = 0; k < 10; ++k) EXPECT_EQ(clueText(g, play::columnClueSlot(19, k)), "1") << k;
}

}  // namespace
