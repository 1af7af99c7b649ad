// Outlined labels (nine labels and their offsets) and the standard buttons built from them.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/widgets/nine_slice_sprite.h"
#include "ui/pxl_sprite.h"
#include "ui/qz_label_ttf_stroke.h"
#include "ui/ui_helper.h"
#include "ui_fixture.h"

namespace {

// The offsets of the eight outline copies, in units of the outline width, in drawing order.
constexpr int kOffsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};

// Most tests read the label through getOutlineLabel(i), getTextLabel() or its children. A text or
// layout change has to reach all nine labels, since one left behind would show as a doubled or
// broken outline.
class StrokeLabelTest : public uitest::UiTest {};

TEST_F(StrokeLabelTest, EightOutlinesAtTheirOffsetsThenTheTextOnTop) {
  // With a width of 2.5, copy 0 belongs at (-2.5, -2.5) and copy 3 at (0, 2.5): each entry of
  // kOffsets times the width.
  QzLabelTTFStroke* label = QzLabelTTFStroke::create("Hello", "fonts/GodoB.ttf", 30, 2.5f);
  ASSERT_NE(label, nullptr);
  const auto& children = label->getChildren();
  ASSERT_EQ(children.size(), 9u);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    // Child order is drawing order here, so comparing by index also proves that the eight outline
    // copies lie under the letters.
    EXPECT_EQ(children[i], label->getOutlineLabel(i));
    EXPECT_EQ(children[i]->getPosition(), fw::Vec2(kOffsets[i][0] * 2.5f, kOffsets[i][1] * 2.5f));
    EXPECT_EQ(label->getOutlineLabel(i)->getHorizontalAlignment(), fw::TextHAlignment::Center);
    EXPECT_EQ(label->getOutlineLabel(i)->getVerticalAlignment(), fw::TextVAlignment::Top);
  }
  EXPECT_EQ(children[8], label->getTextLabel()) << "the letters are drawn last";
  EXPECT_EQ(label->getTextLabel()->getPosition(), fw::Vec2(0, 0));
  EXPECT_EQ(label->getString(), "Hello");
  // The content size says nothing about the size of the text; the tests that measure text use
  // drawnBounds instead.
  EXPECT_EQ(label->getContentSize(), fw::Size(720, 1280)) << "keeps the layer's window size";
}

TEST_F(StrokeLabelTest, ColoursGoToOutlineOrTextSeparately) {
  QzLabelTTFStroke* label = UIHelper::makeStrokeLabel("A", 30, 2, fw::Color3B(116, 89, 120));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(label->getOutlineLabel(i)->getColor(), fw::Color3B(116, 89, 120));
  EXPECT_EQ(label->getTextLabel()->getColor(), fw::Color3B(255, 255, 255));
  // Only the letters change with the font colour; the outline keeps the colour it was given when
  // the label was made.
  label->setFontColor(fw::Color3B(1, 2, 3));
  EXPECT_EQ(label->getTextLabel()->getColor(), fw::Color3B(1, 2, 3));
  EXPECT_EQ(label->getOutlineLabel(0)->getColor(), fw::Color3B(116, 89, 120));
}

TEST_F(StrokeLabelTest, AnchorChangeMovesAllNineLabelsNotTheLayer) {
  QzLabelTTFStroke* label = QzLabelTTFStroke::create("Start here", "fonts/GodoB.ttf", 30, 3);
  // The layer's own anchor is saved first because reading the anchor back after the call must give
  // this value, not the one just passed in.
  const fw::Vec2 layerAnchor = label->getAnchorPoint();
  label->setAnchorPoint(fw::Vec2(0, 0.5f));
  EXPECT_EQ(label->getAnchorPoint(), layerAnchor);
  for (fw::Node* child : label->getChildren()) EXPECT_EQ(child->getAnchorPoint(), fw::Vec2(0, 0.5f));
  // Through a base pointer too: the override is what callers reach.
  static_cast<fw::Node*>(label)->setAnchorPoint(fw::Vec2(1, 0.5f));
  for (fw::Node* child : label->getChildren()) EXPECT_EQ(child->getAnchorPoint(), fw::Vec2(1, 0.5f));
}

TEST_F(StrokeLabelTest, StringAlignmentAndDimensionsReachEveryLabel) {
  QzLabelTTFStroke* label = QzLabelTTFStroke::create("x", "fonts/GodoB.ttf", 26, 2.5f);
  // The text is emptied before the other setters run, so they must also work on a label that has
  // nothing to draw.
  label->setString("");
  label->setDimensions(fw::Size(420, 0));
  label->setHorizontalAlignment(fw::TextHAlignment::Right);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(label->getOutlineLabel(i)->getString(), "");
    EXPECT_EQ(label->getOutlineLabel(i)->getDimensions(), fw::Size(420, 0));
    EXPECT_EQ(label->getOutlineLabel(i)->getHorizontalAlignment(), fw::TextHAlignment::Right);
    // The vertical alignment was never set, so it must still be Top after the horizontal one
    // changed.
    EXPECT_EQ(label->getOutlineLabel(i)->getVerticalAlignment(), fw::TextVAlignment::Top);
  }
  EXPECT_EQ(label->getString(), "");
  // A null text counts as an empty one.
  label->setString(nullptr);
  EXPECT_EQ(label->getString(), "");
}

TEST_F(StrokeLabelTest, ZeroOutlineWidthStacksAllNineOnOneSpot) {
  // Each offset is multiplied by the width, so a width of 0 puts every copy exactly under the
  // letters.
  QzLabelTTFStroke* label = QzLabelTTFStroke::create("0", "fonts/GodoB.ttf", 30, 0);
  for (fw::Node* child : label->getChildren()) EXPECT_EQ(child->getPosition(), fw::Vec2(0, 0));
}

TEST_F(StrokeLabelTest, TreeDumpShowsTheText) {
  QzLabelTTFStroke* label = UIHelper::makeStrokeLabel("Dump me", 30, 2, fw::Color3B(0, 0, 0));
  const fw::JsonValue json = label->toJson();
  ASSERT_NE(json.find("text"), nullptr);
  EXPECT_EQ(json.find("text")->asString(), "Dump me");
  EXPECT_EQ(json.find("type")->asString(), "QzLabelTTFStroke");
}

TEST_F(StrokeLabelTest, PlainLabelInTheGameFont) {
  fw::Label* label = UIHelper::makeLabel("plain", 26);
  EXPECT_EQ(label->getSystemFontName(), "fonts/GodoB.ttf");
  EXPECT_EQ(label->getSystemFontSize(), 26);
  EXPECT_EQ(label->getHorizontalAlignment(), fw::TextHAlignment::Left);
  EXPECT_EQ(label->getVerticalAlignment(), fw::TextVAlignment::Top);
  EXPECT_EQ(label->getDimensions(), fw::Size(0, 0));
}

// The caption (and icon) inside a standard button's picture.
QzLabelTTFStroke* captionOf(QzMenuItemSpriteZoom* button) {
  // Only direct children of the normal picture are searched and the first outlined label wins. A
  // picture without one gives null.
  for (fw::Node* child : button->getNormalImage()->getChildren())
    if (auto* label = dynamic_cast<QzLabelTTFStroke*>(child)) return label;
  return nullptr;
}

TEST_F(StrokeLabelTest, TheThreeStandardButtons) {
  QzMenuItemSpriteZoom* plain = UIHelper::makeButton("OK");
  EXPECT_EQ(plain->getContentSize(), fw::Size(200, 84));
  ASSERT_NE(captionOf(plain), nullptr);
  // The caption sits in the middle of the 200 by 84 picture: 200 / 2 = 100 and 84 / 2 = 42. The
  // 300 wide button below gives 150 in the same way.
  EXPECT_EQ(captionOf(plain)->getPosition(), fw::Vec2(100, 42));
  EXPECT_EQ(captionOf(plain)->getTextLabel()->getSystemFontSize(), 30);
  EXPECT_FLOAT_EQ(captionOf(plain)->getStrokeSize(), 3);
  EXPECT_EQ(captionOf(plain)->getOutlineLabel(0)->getColor(), fw::Color3B(64, 67, 208));
  EXPECT_EQ(plain->getZoomScale(), 1.2f);

  QzMenuItemSpriteZoom* wide = UIHelper::makeButton9("START");
  EXPECT_NE(dynamic_cast<fw::Scale9Sprite*>(wide->getNormalImage()), nullptr);
  EXPECT_EQ(wide->getContentSize(), fw::Size(300, 84));
  EXPECT_EQ(captionOf(wide)->getPosition(), fw::Vec2(150, 42));
  EXPECT_EQ(captionOf(wide)->getTextLabel()->getSystemFontSize(), 40);

  QzMenuItemSpriteZoom* icon = UIHelper::makeIconButton("icon_test.png", "SHOP");
  // The caption stands 21 to the right of the plain button's 100, leaving room for the icon
  // centred at 51.
  EXPECT_EQ(captionOf(icon)->getPosition(), fw::Vec2(121, 42));
  EXPECT_EQ(captionOf(icon)->getTextLabel()->getSystemFontSize(), 28);
  // The flag is needed because the checks in the loop run only for a sprite; without it a button
  // that lost its icon would still pass.
  bool iconFound = false;
  for (fw::Node* child : icon->getNormalImage()->getChildren())
    if (auto* sprite = dynamic_cast<pxl::GSprite*>(child)) {
      iconFound = true;
      EXPECT_EQ(sprite->getPosition(), fw::Vec2(51, 42));
      EXPECT_EQ(sprite->getContentSize(), fw::Size(60, 60));
    }
  EXPECT_TRUE(iconFound);
}

TEST_F(StrokeLabelTest, ButtonCallbackReceivesTheItem) {
  fw::Ref* sender = nullptr;
  // The callback runs inside activate(), so the sender is already set when the next line compares
  // it.
  QzMenuItemSpriteZoom* button = UIHelper::makeButton("OK", [&](fw::Ref* s) { sender = s; });
  button->activate();
  EXPECT_EQ(sender, button);
}

// The drawn text of an outlined label in its own coordinates, outline included.
fw::Rect drawnBounds(QzLabelTTFStroke* label) {
  fw::Rect all;
  // The first box is taken as it is. Joining it to the default rectangle instead could stretch the
  // result towards a place where nothing is drawn.
  bool first = true;
  for (fw::Node* child : label->getChildren()) {
    // A child's bounding box is in its parent's coordinates, so the result is relative to the
    // label and does not include the label's own position.
    const fw::Rect box = child->getBoundingBox();
    if (first) {
      all = box, first = false;
      continue;
    }
    // Joining spans of 0 to 10 and 3 to 13 gives 0 to 13, so the width becomes 13 and not the sum
    // of the two.
    const float minX = std::min(all.getMinX(), box.getMinX()), maxX = std::max(all.getMaxX(), box.getMaxX());
    const float minY = std::min(all.getMinY(), box.getMinY()), maxY = std::max(all.getMaxY(), box.getMaxY());
    all = fw::Rect(minX, minY, maxX - minX, maxY - minY);
  }
  return all;
}

TEST_F(StrokeLabelTest, TextsStayInsideTheirFitBox) {
  struct Case {
    const char* text;
    fw::Size box;
    bool wrap;
    bool scaled;   // set smaller than its size
    bool wrapped;  // set on more than one line
  };
  // The castle text appears twice with the same width: its two lines fit a height of 130 at full
  // size, but must shrink for 104. The last text has no space to break at, so it can only shrink
  // even though wrapping is allowed.
  const Case cases[] = {
      {"GO", fw::Size(240, 72), true, false, false},                                  // fits as it is
      {"Tutorial and more words", fw::Size(160, 72), false, true, false},             // one line, smaller
      {"Fairy-Tale Castle, piece 1", fw::Size(300, 130), true, false, true},          // two lines
      {"Fairy-Tale Castle, piece 1", fw::Size(300, 104), true, true, true},           // two lines, smaller
      {"Supercalifragilisticexpialidocious", fw::Size(200, 104), true, true, false},  // one word
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QzLabelTTFStroke* label = QzLabelTTFStroke::create(c.text, "fonts/GodoB.ttf", 40, 3);
    label->setFitBox(c.box, c.wrap);
    const fw::Rect bounds = drawnBounds(label);
    // One unit of slack is allowed in each direction.
    EXPECT_LE(bounds.size.width, c.box.width + 1);
    EXPECT_LE(bounds.size.height, c.box.height + 1);
    EXPECT_EQ(label->getFitScale() < 1, c.scaled) << label->getFitScale();
    // A wrap shows up as a line break in the shown string only; getString() must keep returning
    // the text as it was set.
    EXPECT_EQ(label->getShownString().find('\n') != std::string::npos, c.wrapped) << label->getShownString();
    EXPECT_EQ(label->getString(), c.text);
    // A new text is fitted again; turning fitting off restores the size.
    label->setString("Hi");
    // "Hi" fits every box in the table at full size, so a scale left over from the longer text
    // would be caught here.
    EXPECT_EQ(label->getFitScale(), 1);
    // The long text is put back while the box is still active, so the next call has a real shrink
    // or wrap to undo. A size of zero turns fitting off.
    label->setString(c.text);
    label->setFitBox(fw::Size(0, 0));
    EXPECT_EQ(label->getFitScale(), 1);
    EXPECT_EQ(label->getShownString(), c.text);
  }
}

TEST_F(StrokeLabelTest, FitBoxFollowsTheAnchor) {
  QzLabelTTFStroke* label = QzLabelTTFStroke::create("A rather long stage name", "fonts/GodoB.ttf", 40, 2.5f);
  // With the anchor at the left middle, a box of 150 by 60 covers x from 0 to 150 and y from -30
  // to 30. The limits below add one unit of slack to each side.
  label->setAnchorPoint(fw::Vec2(0, 0.5f));
  label->setFitBox(fw::Size(150, 60), false);
  const fw::Rect bounds = drawnBounds(label);
  EXPECT_GE(bounds.getMinX(), -1);
  EXPECT_LE(bounds.getMaxX(), 151);
  EXPECT_GE(bounds.getMinY(), -31);
  EXPECT_LE(bounds.getMaxY(), 31);
}

TEST_F(StrokeLabelTest, WrappedTextsGetEvenLines) {
  QzLabelTTFStroke* label = QzLabelTTFStroke::create("", "fonts/GodoB.ttf", 30, 3);
  // No fit box is set here: a width with a height of 0 is enough to make the label break its own
  // lines.
  label->setDimensions(fw::Size(516, 0));
  label->setString("Do you really want to quit the game now? Your progress is kept safe.");
  const std::string shown = label->getShownString();
  // This has to stop the test when there is no break: rfind would return npos, npos + 1 is 0, and
  // the whole text with its spaces would pass the check below.
  ASSERT_NE(shown.find('\n'), std::string::npos);
  const std::string last = shown.substr(shown.rfind('\n') + 1);
  EXPECT_NE(last.find(' '), std::string::npos) << "no word alone on the last line: " << shown;
  // The outline copies must break at the same places as the letters, or the outline would no
  // longer lie around them.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(label->getOutlineLabel(i)->getString(), shown);
}

TEST_F(StrokeLabelTest, ButtonCaptionsFitTheirButtons) {
  const char* longCaption = "A caption far too long for any button";
  for (QzMenuItemSpriteZoom* button :
       {UIHelper::makeButton(longCaption, nullptr), UIHelper::makeButton9(longCaption, nullptr),
        UIHelper::makeIconButton("icon_undo.png", longCaption, nullptr)}) {
    ASSERT_NE(button, nullptr);
    // The picture is taken as the button's first child, and its size sets the limits for the
    // caption.
    fw::Node* picture = button->getChildren().front();
    QzLabelTTFStroke* caption = nullptr;
    for (fw::Node* child : picture->getChildren())
      if (auto* label = dynamic_cast<QzLabelTTFStroke*>(child)) caption = label;
    ASSERT_NE(caption, nullptr);
    const fw::Size size = picture->getContentSize();
    fw::Rect bounds = drawnBounds(caption);
    // drawnBounds is relative to the caption, so its position is added to compare it with the
    // picture's edges.
    bounds.origin = bounds.origin + caption->getPosition();
    // A quarter of the height stays free at each end. For a picture of 200 by 84 that is 21, so
    // the text must lie between 20 and 180 with the slack.
    EXPECT_GE(bounds.getMinX(), size.height / 4 - 1);
    EXPECT_LE(bounds.getMaxX(), size.width - size.height / 4 + 1);
    EXPECT_GE(bounds.getMinY(), -1);
    EXPECT_LE(bounds.getMaxY(), size.height + 1);
  }
}

}  // namespace
