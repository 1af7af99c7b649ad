// The desktop's controls on the play screen, through the headless driver: keys and controller
// buttons drive the pad exactly as its buttons do, in touch mode they show the cursor on the board
// (and a mouse stroke hides it), the right button's strokes cross whatever the mode, Escape and
// the controller's Back are the back key, Start opens and closes the settings box, and nothing
// reaches the board under a popup or before GO.
#include <gtest/gtest.h>

#include "pad_fixture.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "ui/setting_box.h"

namespace {

using Key = fw::EventKeyboard::KeyCode;
using Button = fw::EventController::Button;
using playtest::kSmall;
using playtest::PadTest;

// 25 picture cells: no fill is ever wrong.
const std::vector<std::string> kFull(5, "#####");

TEST_F(PadTest, EveryDirectionKeyAndButtonMovesTheCursorOneCell) {
  useStages({kFull});
  openWithPad(true);
  struct Case {
    const char* name;
    Key key;
    Button button;
    int from, to;
  } cases[] = {
      {"right", Key::KEY_RIGHT_ARROW, Button::DPAD_RIGHT, 12, 13},
      {"d", Key::KEY_D, Button::DPAD_RIGHT, 12, 13},
      {"left", Key::KEY_LEFT_ARROW, Button::DPAD_LEFT, 12, 11},
      {"a", Key::KEY_A, Button::DPAD_LEFT, 12, 11},
      {"up", Key::KEY_UP_ARROW, Button::DPAD_UP, 12, 7},
      {"w", Key::KEY_W, Button::DPAD_UP, 12, 7},
      {"down", Key::KEY_DOWN_ARROW, Button::DPAD_DOWN, 12, 17},
      {"s", Key::KEY_S, Button::DPAD_DOWN, 12, 17},
      {"up from row 0 wraps", Key::KEY_UP_ARROW, Button::DPAD_UP, 2, 22},
  };
  auto moveTo = [&](int cell) {
    while (cursor() != cell) tapWith(cursor() % 5 != cell % 5 ? kRight : kBottom, 1);
  };
  for (const Case& c : cases) {
    moveTo(c.from);
    key(c.key);
    EXPECT_EQ(cursor(), c.to) << "key " << c.name;
    moveTo(c.from);
    button(c.button);
    EXPECT_EQ(cursor(), c.to) << "button " << c.name;
  }
  for (int i = 0; i < 25; ++i) EXPECT_EQ(status(i), CELL_STATUS_EMPTY) << "moving marks nothing";
}

// Keys press the pad's own buttons: the arm lights while a key holds it, the fill key shows the
// fill button pressed, and a held key repeats as a held finger does.
TEST_F(PadTest, KeysInPadModeDriveThePadAsItsButtonsDo) {
  useStages({kFull});
  GameScene* g = openWithPad(true);
  keyDown(Key::KEY_Z);
  EXPECT_EQ(status(0), CELL_STATUS_FILLED);
  EXPECT_TRUE(shown("btn_C_b.png"));
  keyDown(Key::KEY_RIGHT_ARROW);
  EXPECT_TRUE(shown("pad_b_04.png"));
  keyDown(Key::KEY_DOWN_ARROW);  // a second direction: ignored
  EXPECT_FALSE(shown("pad_b_02.png"));
  step(34);  // 0.6 s held: two repeats
  keyUp(Key::KEY_DOWN_ARROW);
  EXPECT_EQ(cursor(), 3) << "the down key's release does not let go of right";
  keyUp(Key::KEY_RIGHT_ARROW);
  keyUp(Key::KEY_Z);
  EXPECT_FALSE(shown("pad_b_04.png"));
  EXPECT_TRUE(shown("btn_C_a.png"));
  for (int cell : {0, 1, 2, 3}) EXPECT_EQ(status(cell), CELL_STATUS_FILLED) << cell;
  // X crosses (and chooses cross mode); Space fills; each only while no other mark key is held.
  key(Key::KEY_RIGHT_ARROW);
  keyDown(Key::KEY_X);
  key(Key::KEY_SPACE);
  keyUp(Key::KEY_X);
  EXPECT_EQ(status(4), CELL_STATUS_CROSSED);
  EXPECT_FALSE(g->getDrawMode());
  key(Key::KEY_SPACE);
  EXPECT_EQ(status(4), CELL_STATUS_EMPTY) << "a fill on a cross takes the cross away";
  key(Key::KEY_SPACE);
  EXPECT_EQ(status(4), CELL_STATUS_FILLED);
  EXPECT_TRUE(g->getDrawMode());
}

TEST_F(PadTest, ControllerButtonsFillAndCrossAndTheStickIsTheDPad) {
  useStages({kFull});
  openWithPad(true);
  driver_.controllerButton(Button::A, true);
  step();
  driver_.controllerButton(Button::DPAD_DOWN, true);
  step(31);
  driver_.controllerButton(Button::DPAD_DOWN, false);
  driver_.controllerButton(Button::A, false);
  step();
  for (int cell : {0, 5, 10}) EXPECT_EQ(status(cell), CELL_STATUS_FILLED) << cell;
  button(Button::B);
  EXPECT_EQ(status(10), CELL_STATUS_FILLED) << "a cross never changes a fill";
  button(Button::DPAD_RIGHT);
  button(Button::B);
  EXPECT_EQ(status(11), CELL_STATUS_CROSSED);
  // A second controller holds its own buttons.
  driver_.controllerButton(Button::DPAD_RIGHT, true, 1);
  step();
  driver_.controllerButton(Button::DPAD_RIGHT, false, 0);  // controller 0's right is not held
  step(30);
  driver_.controllerButton(Button::DPAD_RIGHT, false, 1);
  step();
  EXPECT_EQ(cursor(), 13) << "one step and one repeat of controller 1's right";
}

// Touch mode: the first direction key shows the cursor on the board without the pad and without
// touching the stored setting; keys then work as on the pad; a mouse stroke hides it again.
TEST_F(PadTest, InTouchModeADirectionKeyShowsTheCursorAndAStrokeHidesIt) {
  useStages({kFull});
  GameScene* g = openWithPad(false);
  const int storedBefore = storedPadSetting();
  key(Key::KEY_RIGHT_ARROW);
  EXPECT_TRUE(shown("pad_select.png"));
  EXPECT_EQ(cursor(), 0) << "shown where it was (first: the top-left cell), not moved";
  EXPECT_EQ(spriteOf("pad_a.png"), nullptr) << "no on-screen pad";
  EXPECT_TRUE(g->getDrawModeItem()->isVisible());
  EXPECT_EQ(storedPadSetting(), storedBefore);
  EXPECT_FALSE(SettingData::getInstance()->getGamepadEnabled());
  key(Key::KEY_RIGHT_ARROW);
  key(Key::KEY_Z);
  EXPECT_EQ(cursor(), 1);
  EXPECT_EQ(status(1), CELL_STATUS_FILLED);
  // A tap on the cursor's own cell is an ordinary stroke: the cursor goes, the cell is crossed.
  setCrossMode(true);
  key(Key::KEY_DOWN_ARROW);
  EXPECT_EQ(cursor(), 6);
  tapCell(6);
  EXPECT_FALSE(shown("pad_select.png"));
  EXPECT_EQ(status(6), CELL_STATUS_CROSSED);
  EXPECT_EQ(cursor(), -1);
  // The next key brings it back where it was left.
  key(Key::KEY_LEFT_ARROW);
  EXPECT_TRUE(shown("pad_select.png"));
  EXPECT_EQ(cursor(), 6);
  EXPECT_TRUE(g->getDrawModeItem()->isVisible());
}

TEST_F(PadTest, RightButtonStrokesCrossAndLeaveTheModeAsItWas) {
  useStages({kSmall});
  GameScene* g = openWithPad(false);
  rightStroke({10, 11, 12});
  for (int cell : {10, 11, 12}) EXPECT_EQ(status(cell), CELL_STATUS_CROSSED) << cell;
  EXPECT_TRUE(g->getDrawMode());
  EXPECT_TRUE(shown("btn_C_b.png")) << "the fill mode button still shows fill mode";
  tapCell(0);
  EXPECT_EQ(status(0), CELL_STATUS_FILLED) << "the left button still fills";
  // As a cross-mode stroke: a cross goes, an empty cell is crossed, a fill stays.
  rightStroke({10, 5});
  EXPECT_EQ(status(10), CELL_STATUS_EMPTY);
  EXPECT_EQ(status(5), CELL_STATUS_CROSSED);
  rightStroke({0});
  EXPECT_EQ(status(0), CELL_STATUS_FILLED);

  // In pad mode too; the pad and its cursor stay where they were.
  tapNode(g->getSettingButton());
  wait(0.5);
  tapWith(kPadToggle, 0);
  keyBack();
  tapWith(kRight, 1);
  ASSERT_EQ(cursor(), 1);
  rightStroke({1, 6});  // over the cursor's own cell
  EXPECT_EQ(status(1), CELL_STATUS_CROSSED);
  EXPECT_EQ(status(6), CELL_STATUS_CROSSED);
  EXPECT_EQ(cursor(), 1);
  EXPECT_TRUE(shown("pad_select.png"));
  tapWith(kFill, 1);
  EXPECT_EQ(status(1), CELL_STATUS_EMPTY) << "the pad works on: its fill takes the cross away";
}

TEST_F(PadTest, EscapeAndBackAreTheBackKeyAndStartOpensAndClosesTheSettings) {
  useStages({kSmall});
  GameScene* g = openWithPad(false);
  key(Key::KEY_BACK);  // Escape
  EXPECT_NE(g->getChildByTag(GameScene::kQuitQuestionTag), nullptr);
  key(Key::KEY_RIGHT_ARROW);
  EXPECT_FALSE(shown("pad_select.png")) << "keys do not reach the board under the question";
  key(Key::KEY_BACK);
  EXPECT_EQ(g->getChildByTag(GameScene::kQuitQuestionTag), nullptr);
  button(Button::BACK);
  EXPECT_NE(g->getChildByTag(GameScene::kQuitQuestionTag), nullptr);
  button(Button::BACK);
  EXPECT_EQ(g->getChildByTag(GameScene::kQuitQuestionTag), nullptr);

  const int remaining = g->getRemainingSeconds();
  button(Button::START);
  wait(0.5);
  ASSERT_NE(find<SettingBox>("SettingBox"), nullptr);
  wait(3);
  EXPECT_EQ(g->getRemainingSeconds(), remaining) << "the clock stops under the settings box";
  button(Button::A);
  EXPECT_EQ(status(0), CELL_STATUS_EMPTY);
  button(Button::START);
  wait(0.1);
  EXPECT_EQ(find<SettingBox>("SettingBox"), nullptr);
  wait(1.05);
  EXPECT_EQ(g->getRemainingSeconds(), remaining - 1) << "and runs again once it closes";
}

// The clock runs out while the fill key holds the keys' cursor in touch mode: the end of the play
// lets go of the key and takes the cursor off the board under the result.
TEST_F(PadTest, TheClockRunningOutLetsGoOfTheKeysAndTakesTheirCursorAway) {
  useStages({kSmall});
  GameScene* g = openWithPad(false);
  key(Key::KEY_RIGHT_ARROW);  // shows the cursor
  keyDown(Key::KEY_Z);
  ASSERT_EQ(status(0), CELL_STATUS_FILLED);
  ASSERT_EQ(pad()->rules().heldMark(), pad::MarkButton::Fill);
  wait(1800);
  ASSERT_EQ(g->getPhase(), GameScene::Phase::Over);
  EXPECT_EQ(pad()->rules().heldMark(), pad::MarkButton::None);
  EXPECT_FALSE(shown("pad_select.png"));
  EXPECT_FALSE(pad()->isKeyCursorShown());
  keyUp(Key::KEY_Z);
  key(Key::KEY_RIGHT_ARROW);
  EXPECT_FALSE(shown("pad_select.png")) << "no key brings it back over the result";
}

TEST_F(PadTest, NothingReachesTheBoardBeforeGo) {
  useStages({kSmall});
  GameScene* g = open(false);
  key(Key::KEY_RIGHT_ARROW);
  button(Button::A);
  rightStroke({10, 11});
  button(Button::START);
  EXPECT_FALSE(shown("pad_select.png"));
  EXPECT_EQ(status(10), CELL_STATUS_EMPTY);
  EXPECT_EQ(find<SettingBox>("SettingBox"), nullptr);
  EXPECT_EQ(g->getPhase(), GameScene::Phase::Starting);
}

}  // namespace
