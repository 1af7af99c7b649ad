// Colour painting with the pad's controls: after a clear the paint box takes the touch layout, and
// the keys and a controller move the cursor over the picture and paint the cursor cell with the
// chosen colour, also while the cursor moves with the fill (or cross) key held. Each step is a
// stroke of its own for undo; nothing paints before a colour is chosen or after "Finish!".
#include <gtest/gtest.h>

#include "items_fixture.h"
#include "pad_fixture.h"
#include "play/color_draw_box.h"
#include "play/item_paint/paint_strokes.h"
#include "records/color_table.h"
#include "ui/question_popup_box.h"

namespace {

using namespace playtest;
using Key = fw::EventKeyboard::KeyCode;
using Button = fw::EventController::Button;

bool sameColor(const fw::Color3B& a, const fw::Color3B& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

const fw::Color3B kBlack(0, 0, 0);

class PadPaintingTest : public PadTest {
 protected:
  // The 5 x 5 stairs cleared with the pad: every picture cell but the last (24) restored, the
  // cursor taken there by wrapping up and left, the fill button pressed; then YES to painting.
  GameScene* clearWithPadAndPaint() {
    useStages({kStairs});
    placeItems({kColor12});
    GameData* data = GameData::getInstance();
    _s_quiltPlayDataUser* play = data->getCurrentPlayUserData();
    *play = _s_quiltPlayDataUser{};
    play->inProgress = true;
    play->stage.time = 200;
    play->cellStatus[5] = CELL_STATUS_CROSSED;
    for (std::size_t i = 0; i + 1 < kStairsCells.size(); ++i)
      play->cellStatus[kStairsCells[i]] = CELL_STATUS_FILLED;
    data->saveCurrentPlayUserData();
    GameScene* g = openWithPad(true);
    tapWith(kTop, 1);
    tapWith(kLeft, 1);
    EXPECT_EQ(cursor(), 24);
    tapWith(kFill, 1);
    EXPECT_EQ(g->getPhase(), GameScene::Phase::Over);
    waitForReveal();
    auto* question = find<QuestionPopupBox>("QuestionPopupBox");
    EXPECT_NE(question, nullptr);
    if (!question) return g;
    wait(0.5);
    tapNode(question->getMenuItems().at(1).get());
    step(2);
    return g;
  }
  ColorDrawBox* box() const { return find<ColorDrawBox>("ColorDrawBox"); }
  void choose(int tag) { tapNode(box()->getButton(tag)); }
  fw::Color3B stored(int cell) const {
    return play::storedCellColor(*GameData::getInstance()->getSelectedStageUserData(), 5, cell);
  }
};

TEST_F(PadPaintingTest, KeysPaintTheCursorCellAndEveryPictureCellPassedWithFillHeld) {
  GameScene* g = clearWithPadAndPaint();
  ASSERT_TRUE(g->isColorMode());
  EXPECT_EQ(spriteOf("pad_a.png"), nullptr) << "the paint box takes the touch layout";
  key(Key::KEY_LEFT_ARROW);
  key(Key::KEY_Z);
  EXPECT_FALSE(shown("pad_select.png")) << "no colour chosen yet: the board takes nothing";
  EXPECT_TRUE(sameColor(stored(24), kBlack));

  choose(3);
  key(Key::KEY_LEFT_ARROW);  // shows the cursor where the pad left it
  ASSERT_TRUE(shown("pad_select.png"));
  EXPECT_EQ(cursor(), 24);
  key(Key::KEY_Z);
  EXPECT_TRUE(sameColor(stored(24), records::colorTableEntry(3)));
  EXPECT_TRUE(GameData::getInstance()->getSelectedStageUserData()->colorUsed);
  // Up along column 4 with Z held: 19, 14, 9 are not picture cells and stay black; 4 is painted.
  keyDown(Key::KEY_Z);
  keyDown(Key::KEY_UP_ARROW);
  step(45);  // the first step and repeats at 0.5, 0.6, 0.7 s
  keyUp(Key::KEY_UP_ARROW);
  keyUp(Key::KEY_Z);
  EXPECT_EQ(cursor(), 4);
  for (int cell : {19, 14, 9}) EXPECT_TRUE(sameColor(stored(cell), kBlack)) << cell;
  EXPECT_TRUE(sameColor(stored(4), records::colorTableEntry(3)));
  // The controller paints too, with B as with A, in another colour; then the eraser.
  choose(7);
  button(Button::DPAD_LEFT);
  button(Button::B);
  EXPECT_TRUE(sameColor(stored(3), records::colorTableEntry(7)));
  button(Button::DPAD_LEFT);
  button(Button::A);
  EXPECT_TRUE(sameColor(stored(2), records::colorTableEntry(7)));
  choose(play::kEraserTag);
  key(Key::KEY_Z);
  EXPECT_TRUE(sameColor(stored(2), kBlack));
  // Each painted step is one stroke for undo.
  choose(play::kUndoTag);
  EXPECT_TRUE(sameColor(stored(2), records::colorTableEntry(7)));
  choose(play::kUndoTag);
  EXPECT_TRUE(sameColor(stored(2), kBlack));
  EXPECT_TRUE(sameColor(stored(3), records::colorTableEntry(7)));
  choose(play::kUndoTag);
  EXPECT_TRUE(sameColor(stored(3), kBlack));
  EXPECT_TRUE(sameColor(stored(4), records::colorTableEntry(3)));
}

TEST_F(PadPaintingTest, AfterFinishTheCursorLeavesAndTheKeysPaintNothing) {
  clearWithPadAndPaint();
  choose(5);
  key(Key::KEY_UP_ARROW);
  key(Key::KEY_UP_ARROW);  // 19: not a picture cell
  keyDown(Key::KEY_Z);     // held into the result
  tapNode(box()->getFinishButton());
  EXPECT_NE(find<fw::Node>("ResultPopupBox"), nullptr);
  EXPECT_FALSE(shown("pad_select.png"));
  EXPECT_EQ(pad()->rules().heldMark(), pad::MarkButton::None);
  keyUp(Key::KEY_Z);
  key(Key::KEY_UP_ARROW);
  key(Key::KEY_Z);
  EXPECT_TRUE(sameColor(stored(14), kBlack));
  EXPECT_TRUE(sameColor(stored(24), kBlack));
}

}  // namespace
