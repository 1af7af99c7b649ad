// The paint box: palette buttons of the held colour set only, eraser and undo with their tags,
// the marker over the chosen button, and a box switched off after "Finish!" ignoring every press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/ref.h"
#include "framework/render/label.h"
#include "play/color_draw_box.h"
#include "play/color_question.h"
#include "play/item_paint/paint_strokes.h"
#include "play_fixture.h"
#include "records/setting_data.h"
#include "ui/qz_label_ttf_stroke.h"

namespace {

// Every text shown by labels under `node`, one per line.
std::string treeText(fw::Node* node) {
  // A node's own text comes before its children's. As each label ends with a newline, a two-line
  // text is found whether one label holds both lines or two successive labels hold one each.
  std::string out;
  if (auto* label = dynamic_cast<QzLabelTTFStroke*>(node)) out += label->getString() + "\n";
  if (auto* label = dynamic_cast<fw::Label*>(node)) out += label->getString() + "\n";
  for (fw::Node* child : node->getChildren()) out += treeText(child);
  return out;
}

// Stands in for the play screen as the box's callback target. Tags are kept in the order pressed,
// so tests can check sequence as well as membership.
struct Presses : fw::Ref {
  std::vector<int> buttons;
  int finishes = 0;
  void onButton(fw::Ref* sender) { buttons.push_back(static_cast<fw::Node*>(sender)->getTag()); }
  void onFinish(fw::Ref*) { ++finishes; }
};

class ColorDrawBoxTest : public playtest::PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    runScene();
  }
  // The scene holds the box once it is added, and the returned pointer is for use until
  // removeFromParent. One step runs before any tap, so the box has been through a frame.
  ColorDrawBox* open(int colorSet) {
    ColorDrawBox* box = ColorDrawBox::create(colorSet, &presses, &Presses::onButton, &Presses::onFinish);
    box->placeAt(360);
    scene_->addChild(box, ColorDrawBox::kZOrder);
    step();
    return box;
  }
  Presses presses;
};

// Set 0 opens all twelve colours; a set s from 1 to 4 opens the three starting at 3 * (s - 1), so
// set 3 answers to 6, 7 and 8.
TEST_F(ColorDrawBoxTest, OnlyThePaletteOfTheHeldSetAnswersBesideEraserAndUndo) {
  struct Case {
    int colorSet;
    std::vector<int> enabled;
  } cases[] = {
      {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {1, {0, 1, 2}},
      {2, {3, 4, 5}},
      {3, {6, 7, 8}},
      {4, {9, 10, 11}},
  };
  for (const Case& c : cases) {
    presses.buttons.clear();
    ColorDrawBox* box = open(c.colorSet);
    // Disabled buttons are tapped too, so a wrongly open one shows up as an extra tag. Tapping in
    // rising order is what puts the eraser last in the expected list.
    for (int tag = 0; tag <= play::kEraserTag; ++tag) tapNode(box->getButton(tag));
    std::vector<int> expected = c.enabled;
    expected.push_back(play::kEraserTag);
    EXPECT_EQ(presses.buttons, expected) << "set " << c.colorSet;
    EXPECT_FALSE(box->getButton(play::kUndoTag)->isEnabled());  // nothing to undo yet
    // Without this the next case's box would lie over this one, and both could answer to the same
    // presses.
    box->removeFromParent();
  }
}

TEST_F(ColorDrawBoxTest, PanelSitsOverTheSlotsAndButtonsKeepTheirPlaces) {
  ColorDrawBox* box = open(2);
  const fw::Rect panel = box->getBoundingBox();
  // The panel is centred on the 360 given to placeAt: half of its 704 width is 352, so it spans 8
  // to 712.
  EXPECT_FLOAT_EQ(panel.origin.x, 360 - 352);
  EXPECT_FLOAT_EQ(panel.origin.y, 320 - 77.5f);
  EXPECT_FLOAT_EQ(panel.size.width, 704);
  // Button positions are in the box's own space. The two rows, at 115.5 and 39.5, lie evenly about
  // 77.5, the same distance the panel reaches below 320.
  EXPECT_EQ(box->getButton(7)->getPosition(), fw::Vec2(151.5f, 39.5f));
  EXPECT_EQ(box->getButton(play::kEraserTag)->getPosition(), fw::Vec2(651.5f, 115.5f));
  EXPECT_EQ(box->getButton(play::kUndoTag)->getPosition(), fw::Vec2(651.5f, 39.5f));
  EXPECT_EQ(box->getFinishButton()->getPosition(), fw::Vec2(352, -83));
  EXPECT_EQ(box->getButton(14), nullptr);
  EXPECT_EQ(box->getButton(-1), nullptr);
}

TEST_F(ColorDrawBoxTest, MarkerFollowsTheChosenButtonAndUndoCanBeSwitched) {
  ColorDrawBox* box = open(0);
  // No button is chosen on opening, so the marker stays hidden until the first showSelection.
  EXPECT_FALSE(box->getMarker()->isVisible());
  box->showSelection(8);
  EXPECT_TRUE(box->getMarker()->isVisible());
  EXPECT_EQ(box->getMarker()->getPosition(), box->getButton(8)->getPosition());
  box->showSelection(play::kUndoTag);  // undo is never a selection
  // The marker must still be on button 8, neither moved nor sent elsewhere by the ignored tag.
  EXPECT_EQ(box->getMarker()->getPosition(), box->getButton(8)->getPosition());
  // Undo starts disabled, so it has to be switched on before its tap can count.
  box->setUndoEnabled(true);
  tapNode(box->getButton(play::kUndoTag));
  // The single entry also shows that showSelection moves the marker without reporting a press.
  EXPECT_EQ(presses.buttons, std::vector<int>{play::kUndoTag});
}

TEST_F(ColorDrawBoxTest, SwitchedOffBoxIgnoresFinishAndEveryButton) {
  ColorDrawBox* box = open(0);
  // A press that works comes first, so the count staying at 1 afterwards is due to the switch and
  // not to a button that never answered.
  tapNode(box->getFinishButton());
  EXPECT_EQ(presses.finishes, 1);
  box->setMenuEnabled(false);
  EXPECT_FALSE(box->getFinishButton()->isVisible()) << "it would show under the result popup";
  tapNode(box->getFinishButton());
  tapNode(box->getButton(3));
  tapNode(box->getButton(play::kEraserTag));
  EXPECT_EQ(presses.finishes, 1);
  EXPECT_TRUE(presses.buttons.empty());
}

// The language number indexes both text arrays, so their order has to follow the values of
// _e_gameLanguageType.
TEST_F(ColorDrawBoxTest, ColourQuestionAndFinishSpeakTheGameLanguage) {
  const char* expected[] = {"Are you sure you want to paint the color using the color cheat?",
                            "색넣기 아이템을 사용해서\n그림에 색을 칠할까요?",
                            "色付けアイテムを使って\n絵に色を塗りますか？"};
  const char* finish[] = {"Finish!", "완성!", "完成!"};
  for (int language = 0; language < 3; ++language) {
    SettingData::getInstance()->setLanguageType(static_cast<_e_gameLanguageType>(language));
    // The question is never added to a scene, so this reference keeps it alive through the round.
    // It and the box are made after the language is set, so each round checks freshly built texts.
    fw::RefPtr<QuestionPopupBox> question(play::makeColorQuestion());
    ASSERT_TRUE(question);
    EXPECT_FALSE(question->isBackgroundVisible());
    EXPECT_EQ(question->getMenuItems().size(), 2u);
    EXPECT_NE(treeText(question.get()).find(expected[language]), std::string::npos) << language;
    ColorDrawBox* box = open(0);
    // Searching only below the finish button keeps a match elsewhere in the box from passing the
    // test.
    EXPECT_NE(treeText(box->getFinishButton()).find(finish[language]), std::string::npos) << language;
    box->removeFromParent();
  }
}

}  // namespace
