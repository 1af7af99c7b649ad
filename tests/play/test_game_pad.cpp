// Game pad mode in-process: the layout of both modes and the switch from the settings box, the
// cursor's wrap and edge stop, the repeat's timing, marking while the fill or cross button is
// held (wrong fills on the way), one direction and one mark button at a time, the cursor frame
// over the cell, and holds that end when the play stops under them.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/geometry.h"
#include "items_fixture.h"
#include "pad_fixture.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "ui/screen_router.h"
#include "ui/setting_box.h"

namespace {

using playtest::kRandom5;
using playtest::kSmall;
using playtest::kTime3;
using playtest::PadTest;
using playtest::placeItems;

// A 10 x 10 picture with every cell of the top row and the left column filled.
const std::vector<std::string> kTen = {"##########", "#.........", "#.........", "#.........", "#.........",
                                       "#.........", "#.........", "#.........", "#.........", "#........."};

TEST_F(PadTest, PadModeShowsThePadButtonsAndCursorAndTheSettingsBoxSwitchesItBack) {
  useStages({kSmall});
  GameScene* g = openWithPad(true);
  fw::Sprite* base = spriteOf("pad_a.png");
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->getPosition(), fw::Vec2(360 - 188, 266));
  EXPECT_TRUE(shown("pad_select.png"));
  EXPECT_EQ(spriteOf("pad_select.png")->getParent(), g->getBoard());
  EXPECT_EQ(cursor(), 0) << "no cursor yet: the top-left cell";
  EXPECT_FALSE(g->getDrawModeItem()->isVisible());
  EXPECT_FALSE(g->getEraseModeItem()->isVisible());
  fw::Sprite* fill = shownSprite("btn_C_a.png");
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->getPosition(), fw::Vec2(360 + 102, 226));
  EXPECT_TRUE(shown("btn_X_a.png"));

  // The settings box's game-pad toggle switches to touch mode at once, during the play.
  tapNode(g->getSettingButton());
  wait(0.5);
  ASSERT_NE(find<SettingBox>("SettingBox"), nullptr);
  tapWith(kPadToggle, 0);
  EXPECT_FALSE(SettingData::getInstance()->getGamepadEnabled());
  EXPECT_EQ(spriteOf("pad_a.png"), nullptr) << "the pad is detached";
  EXPECT_EQ(spriteOf("pad_select.png"), nullptr);
  EXPECT_EQ(cursor(), -1);
  EXPECT_TRUE(g->getDrawModeItem()->isVisible());
  EXPECT_FALSE(shown("btn_C_a.png"));
  keyBack();  // closes the box
  tapCell(0);
  EXPECT_EQ(status(0), CELL_STATUS_FILLED) << "strokes work again";
}

// The four item slots stand in a row above the pad in pad mode and around the mode buttons in
// touch mode, the mascot a little lower in pad mode, and both move at once when the settings box
// switches the mode.
TEST_F(PadTest, ItemSlotsAndTheMascotTakeTheirPlacesOfEachMode) {
  useStages({kSmall});
  placeItems({kTime3, kRandom5});
  const fw::Vec2 padPlaces[] = {{376, 375}, {474, 375}, {572, 375}, {670, 375}};
  const fw::Vec2 touchPlaces[] = {{445, 319}, {543, 319}, {641, 319}, {420, 218}};
  const fw::Vec2 padMascot(360 + 247, 141), touchMascot(360 + 247, 173);
  GameScene* g = openWithPad(true);
  fw::Sprite* body = spriteOf("cat_body.png");
  fw::Sprite* eye = spriteOf("cat_eye_01.png");
  ASSERT_NE(body, nullptr);
  ASSERT_NE(eye, nullptr);
  auto expectPlaces = [&](const fw::Vec2* slots, const fw::Vec2& mascot, const char* mode) {
    for (int slot = 0; slot < GameScene::kItemSlotCount; ++slot) {
      ASSERT_NE(g->getItemSlot(slot), nullptr) << slot;
      EXPECT_EQ(g->getItemSlot(slot)->getPosition(), slots[slot]) << mode << " slot " << slot;
    }
    EXPECT_EQ(body->getPosition(), mascot) << mode;
    EXPECT_EQ(eye->getPosition(), mascot) << mode;
  };
  expectPlaces(padPlaces, padMascot, "pad");
  tapNode(g->getSettingButton());
  wait(0.5);
  tapWith(kPadToggle, 0);
  expectPlaces(touchPlaces, touchMascot, "touch");
  tapWith(kPadToggle, 0);
  expectPlaces(padPlaces, padMascot, "pad again");
}

// In the tutorial play the free item's slot moves with the mode as slot 0 does.
TEST_F(PadTest, TheTutorialsItemSlotFollowsTheMode) {
  useStages({kSmall});
  SettingData::getInstance()->setGamepadEnabled(false);
  runScene(ui::createScreen(ScreenId::TutorialPlay));
  GameScene* g = game();
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(g->getTutorial());
  QzMenuItemSpriteZoom* slot = g->getTutorialItemSlot();
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->getPosition(), fw::Vec2(360 + 85, 319));
  g->updateUI(true);  // as the settings box's game-pad toggle does
  EXPECT_EQ(slot->getPosition(), fw::Vec2(360 + 16, 375));
  g->updateUI(false);
  EXPECT_EQ(slot->getPosition(), fw::Vec2(360 + 85, 319));
}

TEST_F(PadTest, TapOnTopInTheFirstRowWrapsAndHoldingTopStopsAtTheFirstRow) {
  useStages({kSmall});
  openWithPad(true);
  tapWith(kTop, 1);
  EXPECT_EQ(cursor(), 20);
  press(kTop, 1);
  EXPECT_EQ(cursor(), 15);
  wait(1.0);  // repeats at 0.5, 0.6, 0.7 reach row 0, then the cursor stays
  EXPECT_EQ(cursor(), 0);
  lift(kTop, 1);
  tapWith(kLeft, 1);
  EXPECT_EQ(cursor(), 4) << "column 0 left wraps to the end of the row";
  tapWith(kRight, 1);
  EXPECT_EQ(cursor(), 0);
  tapWith(kBottom, 1);
  EXPECT_EQ(cursor(), 5);
}

TEST_F(PadTest, HeldDirectionRepeatsAfterHalfASecondThenEveryTenth) {
  useStages({kTen});
  openWithPad(true);
  clearAudioLog();
  press(kRight, 1);
  EXPECT_EQ(cursor(), 1);
  EXPECT_TRUE(shown("pad_b_04.png")) << "the right arm lights while held";
  step(28);  // 29 frames held
  EXPECT_EQ(cursor(), 1);
  step(1);
  EXPECT_EQ(cursor(), 2) << "the first repeat at 0.5 s";
  step(6);
  EXPECT_EQ(cursor(), 3);
  step(5);
  EXPECT_EQ(cursor(), 3);
  step(1);
  EXPECT_EQ(cursor(), 4);
  lift(kRight, 1);
  EXPECT_FALSE(shown("pad_b_04.png"));
  wait(1);
  EXPECT_EQ(cursor(), 4) << "the release ends the repeat";
  EXPECT_EQ(effectCount("sounds/FX/Pad_01.mp3"), 4);
}

// Fill held, then right held: every cell the cursor passes is filled, the start cell first; a
// cell outside the picture is marked red and costs its minutes, and the next steps go on.
TEST_F(PadTest, HeldFillMarksEveryCellPassedAndWrongCellsOnTheWay) {
  useStages({kSmall});
  GameScene* g = openWithPad(true);
  const int before = g->getRemainingSeconds();
  press(kFill, 1);
  EXPECT_TRUE(shown("btn_C_b.png"));
  press(kRight, 2);
  step(35);  // repeats at 0.5 and 0.6 s
  lift(kRight, 2);
  lift(kFill, 1);
  EXPECT_EQ(cursor(), 3);
  EXPECT_EQ(status(0), CELL_STATUS_FILLED);
  EXPECT_EQ(status(1), CELL_STATUS_WRONG);
  EXPECT_EQ(status(2), CELL_STATUS_FILLED);
  EXPECT_EQ(status(3), CELL_STATUS_WRONG);
  EXPECT_EQ(status(4), CELL_STATUS_EMPTY);
  EXPECT_EQ(effectCount("sounds/FX/Draw_Miss.mp3"), 2);
  EXPECT_NEAR(g->getRemainingSeconds(), before - 60 - 120, 1) << "one minute, then two";
  EXPECT_TRUE(shown("btn_C_a.png")) << "the fill button is up again";
  // Moving on without a held button marks nothing.
  tapWith(kRight, 2);
  EXPECT_EQ(status(4), CELL_STATUS_EMPTY);
}

TEST_F(PadTest, CrossButtonCrossesTheCursorCellAndRemovesACross) {
  useStages({kSmall});
  GameScene* g = openWithPad(true);
  tapWith(kBottom, 1);
  tapWith(kBottom, 1);  // row 2, outside the picture
  tapWith(kCross, 1);
  EXPECT_EQ(status(10), CELL_STATUS_CROSSED);
  EXPECT_FALSE(g->getDrawMode()) << "the cross button chose cross mode";
  tapWith(kCross, 1);
  EXPECT_EQ(status(10), CELL_STATUS_EMPTY);
  tapWith(kFill, 1);
  EXPECT_EQ(status(10), CELL_STATUS_WRONG);
  EXPECT_TRUE(g->getDrawMode());
}

TEST_F(PadTest, OneDirectionAndOneMarkButtonAtATime) {
  useStages({kSmall});
  GameScene* g = openWithPad(true);
  press(kRight, 1);
  tapWith(kBottom, 2);  // ignored while right is held
  EXPECT_EQ(cursor(), 1);
  lift(kRight, 1);
  press(kCross, 3);
  EXPECT_EQ(status(1), CELL_STATUS_CROSSED);
  tapWith(kFill, 4);  // ignored while cross is held
  EXPECT_FALSE(g->getDrawMode());
  EXPECT_EQ(status(1), CELL_STATUS_CROSSED);
  lift(kCross, 3);
  tapWith(kBottom, 2);
  EXPECT_EQ(cursor(), 6);
}

// The cursor frame is scaled to the cell and its hole lies on it, at both ends of the sizes.
TEST_F(PadTest, CursorFrameSitsOnTheCursorCell) {
  std::vector<std::string> twenty(20, std::string(20, '#'));
  for (const auto& stage : {kSmall, twenty}) {
    useStages({stage});
    GameScene* g = openWithPad(true);
    const int n = static_cast<int>(stage.size());
    for (int moves = 0; moves < 3; ++moves) {
      tapWith(kRight, 1);
      tapWith(kBottom, 1);
    }
    ASSERT_EQ(cursor(), 3 * n + 3);
    fw::Sprite* frame = spriteOf("pad_select.png");
    ASSERT_NE(frame, nullptr);
    const fw::Rect box = frame->getBoundingBox();  // in board coordinates
    const float scale = frame->getScaleX();
    const float c = 592.0f / static_cast<float>(n);
    const float t = n == 5 ? 2.0f : 1.0f;
    // The hole (8 from the picture's left and top, 118 wide) against the cell's inside, between
    // the grid lines that start at its mark origin and at the next cell's.
    const float holeCentreX = box.getMinX() + (8 + 59) * scale;
    const float holeCentreY = box.getMaxY() - (8 + 59) * scale;
    const float left = std::floor(c * 3 + 128 - t) + t, right = std::floor(c * 4 + 128 - t);
    const float top = std::floor(t + 592 - c * 3) - t, bottom = std::floor(t + 592 - c * 4);
    EXPECT_NEAR(holeCentreX, (left + right) / 2, 1.5f) << n;
    EXPECT_NEAR(holeCentreY, (top + bottom) / 2, 1.5f) << n;
    EXPECT_NEAR(118 * scale, right - left, 3.0f) << n;
    EXPECT_EQ(g->getStage()->getCellType(), n);
  }
}

// A direction held when the quit question comes up: the finger's release goes to the question,
// so the pad lets go by itself instead of stepping on under the popup.
TEST_F(PadTest, HoldsEndWhenThePlayPausesUnderThem) {
  useStages({kTen});
  GameScene* g = openWithPad(true);
  press(kFill, 2);
  press(kRight, 1);
  keyBack();
  wait(1.0);
  EXPECT_EQ(cursor(), 1) << "no repeat under the question";
  EXPECT_TRUE(shown("btn_C_a.png")) << "the fill button let go too";
  keyBack();  // the question closes
  lift(kRight, 1);
  lift(kFill, 2);
  tapWith(kBottom, 3);
  EXPECT_EQ(cursor(), 11) << "the pad takes a new press";
  EXPECT_EQ(status(11), CELL_STATUS_EMPTY);
  EXPECT_EQ(g->getPhase(), GameScene::Phase::Running);
}

// Held towards the edge, the repeat stops moving: it must not mark the edge cell again every
// 0.1 s, which would switch a cross there on and off for as long as the buttons are held.
TEST_F(PadTest, HoldingCrossAgainstTheEdgeLeavesTheCrossAlone) {
  useStages({kSmall});
  openWithPad(true);
  tapWith(kBottom, 1);
  tapWith(kBottom, 1);  // row 2, outside the picture
  press(kCross, 1);
  press(kRight, 2);
  wait(1.5);
  lift(kRight, 2);
  lift(kCross, 1);
  EXPECT_EQ(cursor(), 14);
  for (int cell = 10; cell < 15; ++cell) EXPECT_EQ(status(cell), CELL_STATUS_CROSSED) << cell;
  EXPECT_EQ(effectCount("sounds/FX/Pad_01.mp3"), 2 + 4) << "no step sound once the cursor stands still";
}

// A button held while the settings box switches the mode loses its release to the touch-mode
// handlers; the switch lets go of it, so the pad's buttons work when it comes back.
TEST_F(PadTest, SwitchingModesWithAButtonHeldLeavesThePadUsable) {
  useStages({kSmall});
  GameScene* g = openWithPad(true);
  press(kCross, 1);
  EXPECT_EQ(status(0), CELL_STATUS_CROSSED);
  tapNode(g->getSettingButton());
  wait(0.5);
  tapWith(kPadToggle, 0);  // off
  lift(kCross, 1);         // reaches the board in touch mode
  tapWith(kPadToggle, 0);  // on again
  keyBack();
  tapWith(kRight, 2);
  tapWith(kFill, 2);
  EXPECT_EQ(status(1), CELL_STATUS_WRONG) << "the fill button answers";
  tapWith(kCross, 3);
  EXPECT_EQ(status(1), CELL_STATUS_WRONG);
  EXPECT_FALSE(g->getDrawMode()) << "and so does the cross button";
}

// Filling the last picture cell with the fill button held ends the play; the held direction's
// repeat stops with it.
TEST_F(PadTest, TheEndOfThePlayLetsGoOfTheHeldButtons) {
  useStages({{"##...", ".....", ".....", ".....", "....."}});
  GameScene* g = openWithPad(true);
  press(kFill, 1);
  press(kRight, 2);
  EXPECT_EQ(g->getPhase(), GameScene::Phase::Over);
  wait(1.0);
  EXPECT_EQ(cursor(), 1);
  EXPECT_EQ(status(2), CELL_STATUS_EMPTY);
  lift(kRight, 2);
  lift(kFill, 1);
}

}  // namespace
