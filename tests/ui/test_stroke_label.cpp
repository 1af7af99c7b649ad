// Outlined labels (nine labels and their offsets) and the standard buttons built from them.
#include <gtest/gtest.h>

#include "framework/widgets/nine_slice_sprite.h"
#include "ui/pxl_sprite.h"
#include "ui/qz_label_ttf_stroke.h"
#include "ui/ui_helper.h"
#include "ui_fixture.h"

namespace {

// The offsets of the eight outline copies, in units of the outline width, in drawing order.
constexpr int kOffsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};

class StrokeLabelTest : public uitest::UiTest {};

TEST_F(StrokeLabelTest, EightOutlinesAtTheirOffsetsThenTheTextOnTop) {
  QzLabelTTFStroke* label = QzLabelTTFStroke::create("Hello", "fonts/GodoB.ttf", 30, 2.5f);
  ASSERT_NE(label, nullptr);
  const auto& children = label->getChildren();
  ASSERT_EQ(children.size(), 9u);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(children[i], label->getOutlineLabel(i));
    EXPECT_EQ(children[i]->getPosition(), fw::Vec2(kOffsets[i][0] * 2.5f, kOffsets[i][1] * 2.5f));
    EXPECT_EQ(label->getOutlineLabel(i)->getHorizontalAlignment(), fw::TextHAlignment::Center);
    EXPECT_EQ(label->getOutlineLabel(i)->getVerticalAlignment(), fw::TextVAlignment::Top);
  }
  EXPECT_EQ(children[8], label->getTextLabel()) << "the letters are drawn last";
  EXPECT_EQ(label->getTextLabel()->getPosition(), fw::Vec2(0, 0));
  EXPECT_EQ(label->getString(), "Hello");
  EXPECT_EQ(label->getContentSize(), fw::Size(720, 1280)) << "keeps the layer's window size";
}

TEST_F(StrokeLabelTest, ColoursGoToOutlineOrTextSeparately) {
  QzLabelTTFStroke* label = UIHelper::makeStrokeLabel("A", 30, 2, fw::Color3B(116, 89, 120));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(label->getOutlineLabel(i)->getColor(), fw::Color3B(116, 89, 120));
  EXPECT_EQ(label->getTextLabel()->getColor(), fw::Color3B(255, 255, 255));
  label->setFontColor(fw::Color3B(1, 2, 3));
  EXPECT_EQ(label->getTextLabel()->getColor(), fw::Color3B(1, 2, 3));
  EXPECT_EQ(label->getOutlineLabel(0)->getColor(), fw::Color3B(116, 89, 120));
}

TEST_F(StrokeLabelTest, AnchorChangeMovesAllNineLabelsNotTheLayer) {
  QzLabelTTFStroke* label = QzLabelTTFStroke::create("Start here", "fonts/GodoB.ttf", 30, 3);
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
  label->setString("");
  label->setDimensions(fw::Size(420, 0));
  label->setHorizontalAlignment(fw::TextHAlignment::Right);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(label->getOutlineLabel(i)->getString(), "");
    EXPECT_EQ(label->getOutlineLabel(i)->getDimensions(), fw::Size(420, 0));
    EXPECT_EQ(label->getOutlineLabel(i)->getHorizontalAlignment(), fw::TextHAlignment::Right);
    EXPECT_EQ(label->getOutlineLabel(i)->getVerticalAlignment(), fw::TextVAlignment::Top);
  }
  EXPECT_EQ(label->getString(), "");
  label->setString(nullptr);
  EXPECT_EQ(label->getString(), "");
}

TEST_F(StrokeLabelTest, ZeroOutlineWidthStacksAllNineOnOneSpot) {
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
  for (fw::Node* child : button->getNormalImage()->getChildren())
    if (auto* label = dynamic_cast<QzLabelTTFStroke*>(child)) return label;
  return nullptr;
}

TEST_F(StrokeLabelTest, TheThreeStandardButtons) {
  QzMenuItemSpriteZoom* plain = UIHelper::makeButton("OK");
  EXPECT_EQ(plain->getContentSize(), fw::Size(200, 84));
  ASSERT_NE(captionOf(plain), nullptr);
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
  EXPECT_EQ(captionOf(icon)->getPosition(), fw::Vec2(121, 42));
  EXPECT_EQ(captionOf(icon)->getTextLabel()->getSystemFontSize(), 28);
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
  QzMenuItemSpriteZoom* button = UIHelper::makeButton("OK", [&](fw::Ref* s) { sender = s; });
  button->activate();
  EXPECT_EQ(sender, button);
}

}  // namespace
