// The text-fit check itself: a text set larger than its fit box, one pushed off the screen and a
// caption wider than its button are each reported; texts that fit and texts wholly off the
// screen (a page scrolled away) are not; nor are wrapped texts broken into their lines before the
// font sees them, while one the font had to break is. The contrast check: WCAG's ratio, a text
// read against its outline only when that is wide enough, the worst tenth of the pixels behind
// the letters, and no judgement of inactive buttons or of what a popup stands over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/layer.h"
#include "screens_fixture.h"
#include "text_contrast.h"
#include "text_fit_check.h"
#include "ui/cover_layer.h"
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

TEST(TextContrastRule, WcagRatiosAndWhichColoursAreCompared) {
  using screenstest::contrastRatio;
  EXPECT_NEAR(contrastRatio(fw::Color3B(255, 255, 255), fw::Color3B(0, 0, 0)), 21.0, 1e-6);
  EXPECT_NEAR(contrastRatio(fw::Color3B(118, 118, 118), fw::Color3B(255, 255, 255)), 4.54, 0.01);
  EXPECT_NEAR(contrastRatio(fw::Color3B(9, 9, 9), fw::Color3B(9, 9, 9)), 1.0, 1e-9);

  const fw::Color3B white(255, 255, 255), beige(240, 230, 210), purple(116, 89, 120);
  const std::vector<fw::Color3B> pale(100, beige);
  screenstest::TextColours text{white, 1, 30, true, purple, 2};
  EXPECT_TRUE(screenstest::judgeContrast(text, pale).passes) << "carried by its wide outline";
  text.outlineWidth = 1.5f;
  const screenstest::ContrastVerdict thin = screenstest::judgeContrast(text, pale);
  EXPECT_FALSE(thin.passes) << "a thin outline leaves the letters against the beige";
  EXPECT_FALSE(thin.againstOutline);
  EXPECT_DOUBLE_EQ(thin.needed, 3.0) << "30 px bold is large";
  text.size = 16;
  EXPECT_DOUBLE_EQ(screenstest::judgeContrast(text, pale).needed, 4.5);

  // The worst tenth decides: a dark text on white passes until over a tenth of its pixels are dark.
  screenstest::TextColours dark{fw::Color3B(40, 40, 40), 1, 30, false, {}, 0};
  std::vector<fw::Color3B> mixed(95, white);
  mixed.insert(mixed.end(), 5, fw::Color3B(60, 60, 60));
  EXPECT_TRUE(screenstest::judgeContrast(dark, mixed).passes);
  mixed.insert(mixed.end(), 20, fw::Color3B(60, 60, 60));
  EXPECT_FALSE(screenstest::judgeContrast(dark, mixed).passes);
  // A faded text is blended into what is behind it.
  dark.opacity = 0.2f;
  EXPECT_FALSE(screenstest::judgeContrast(dark, std::vector<fw::Color3B>(10, white)).passes);
}

TEST_F(TextFitCheckTest, ReportsTextsTooFaintAgainstWhatIsBehindThem) {
  fw::RefPtr<fw::Node> root = fw::Layer::create();
  root->addChild(fw::LayerColor::create(fw::Color4B(240, 230, 210, 255), 720, 1280));
  QzLabelTTFStroke* wide = UIHelper::makeStrokeLabel("Wide outline", 30, 2, fw::Color3B(116, 89, 120));
  wide->setPosition(fw::Vec2(360, 1100));
  root->addChild(wide);
  QzLabelTTFStroke* thin = UIHelper::makeStrokeLabel("Thin outline", 30, 1.5f, fw::Color3B(116, 89, 120));
  thin->setPosition(fw::Vec2(360, 1000));
  root->addChild(thin);
  fw::Label* dark = UIHelper::makeLabel("Dark plain", 30);
  dark->setColor(fw::Color3B(60, 40, 60));
  dark->setPosition(fw::Vec2(360, 900));
  root->addChild(dark);
  fw::Label* pale = UIHelper::makeLabel("Pale plain", 16);
  pale->setColor(fw::Color3B(200, 180, 160));
  pale->setPosition(fw::Vec2(360, 800));
  root->addChild(pale);
  // The same pale text as the caption of an inactive button is not judged.
  fw::Node* picture = fw::Node::create();
  picture->setContentSize(fw::Size(300, 60));
  QzMenuItemSpriteZoom* button = QzMenuItemSpriteZoom::create(picture);
  button->setPosition(fw::Vec2(360, 600));
  button->setEnabled(false);
  root->addChild(button);
  fw::Label* inactive = UIHelper::makeLabel("Inactive", 16);
  inactive->setColor(fw::Color3B(200, 180, 160));
  inactive->setPosition(fw::Vec2(150, 30));
  picture->addChild(inactive);

  std::string report = screenstest::checkTextFit(root.get());
  EXPECT_EQ(count(report, "\"why\""), 2) << report;
  EXPECT_NE(report.find("\"text\": \"Thin outline\""), std::string::npos) << report;
  EXPECT_NE(report.find("\"text\": \"Pale plain\""), std::string::npos) << report;
  EXPECT_EQ(count(report, "against its background, below 3.0:1"), 1) << report;
  EXPECT_EQ(count(report, "against its background, below 4.5:1"), 1) << "16 px needs 4.5:1: " << report;
  EXPECT_NE(report.find("\"contrast_checked\": 4"), std::string::npos) << report;

  // A popup's touch cover drawn over them: only what comes after it is judged.
  root->addChild(CoverLayer::create());
  fw::Label* onTop = UIHelper::makeLabel("On the popup", 30);
  onTop->setColor(fw::Color3B(60, 40, 60));
  onTop->setPosition(fw::Vec2(360, 300));
  root->addChild(onTop);
  report = screenstest::checkTextFit(root.get());
  EXPECT_EQ(count(report, "\"why\""), 0) << report;
  EXPECT_NE(report.find("\"contrast_checked\": 1"), std::string::npos) << report;
}

}  // namespace
