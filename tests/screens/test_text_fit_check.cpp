// The text-fit check itself: a text set larger than its fit box, one pushed off the screen and a
// caption wider than its button are each reported; texts that fit and texts wholly off the
// screen (a page scrolled away) are not; nor are wrapped texts broken into their lines before the
// font sees them, while one the font had to break is.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/layer.h"
#include "screens_fixture.h"
#include "text_fit_check.h"
#include "ui/even_label.h"
#include "ui/qz_menu_item_sprite_zoom.h"
#include "ui/ui_helper.h"

namespace {

class TextFitCheckTest : public screenstest::ScreensTest {};

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

QzLabelTTFStroke* label(fw::Node* root, const char* text, const fw::Vec2& at) {
  QzLabelTTFStroke* l = UIHelper::makeStrokeLabel(text, 40, 3, fw::Color3B(0, 0, 0));
  l->setPosition(at);
  root->addChild(l);
  return l;
}

TEST_F(TextFitCheckTest, ReportsTextsOutsideTheirBoxTheScreenOrTheirButton) {
  fw::RefPtr<fw::Node> root = fw::Layer::create();
  label(root.get(), "Fits", fw::Vec2(360, 640))->setFitBox(fw::Size(300, 80));
  QzLabelTTFStroke* grown = label(root.get(), "Grown", fw::Vec2(360, 400));
  grown->setFitBox(fw::Size(200, 80));
  grown->getTextLabel()->setScale(2);  // the letters drawn larger than the fitting set them
  label(root.get(), "Half off the left edge", fw::Vec2(0, 900));
  label(root.get(), "Far away on another page", fw::Vec2(2000, 900));
  fw::Node* picture = fw::Node::create();
  picture->setContentSize(fw::Size(60, 40));
  QzMenuItemSpriteZoom* button = QzMenuItemSpriteZoom::create(picture);
  button->setPosition(fw::Vec2(360, 200));
  root->addChild(button);
  label(picture, "A caption wider than its button", fw::Vec2(30, 20));

  const std::string report = screenstest::checkTextFit(root.get());
  EXPECT_NE(report.find("\"checked\": 4"), std::string::npos) << report;
  EXPECT_EQ(count(report, "\"why\""), 3) << report;
  EXPECT_EQ(count(report, "leaves its box"), 1) << report;
  EXPECT_EQ(count(report, "leaves the screen"), 1) << report;
  EXPECT_EQ(count(report, "leaves its button"), 1) << report;
  EXPECT_EQ(report.find("\"text\": \"Fits\""), std::string::npos) << report;
  // What was shown, by type, once each.
  EXPECT_EQ(count(report, "\"QzMenuItemSpriteZoom\""), 1) << report;
  EXPECT_EQ(count(report, "\"QzLabelTTFStroke\""), 1) << report;
}

TEST_F(TextFitCheckTest, ReportsWrappedTextsWhoseLinesTheFontBrokeAgain) {
  const char* text = "Are you sure you want to paint the color using the color cheat?";
  fw::RefPtr<fw::Node> root = fw::Layer::create();
  fw::Label* byTheFont = UIHelper::makeLabel(text, 30);
  byTheFont->setDimensions(400, 0);
  byTheFont->setPosition(fw::Vec2(360, 900));
  root->addChild(byTheFont);
  fw::Label* even = UIHelper::makeLabel("", 30);
  ui::setEvenText(even, text, 400);
  even->setPosition(fw::Vec2(360, 500));
  root->addChild(even);
  QzLabelTTFStroke* outlined = label(root.get(), text, fw::Vec2(360, 200));
  outlined->setDimensions(fw::Size(400, 0));

  const std::string report = screenstest::checkTextFit(root.get());
  EXPECT_EQ(count(report, "wrapped by the font"), 1) << report;
  EXPECT_EQ(count(report, "\"why\""), 1) << report;
}

}  // namespace
