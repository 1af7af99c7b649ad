// Text labels (Latin, Korean, Japanese; wrapping, alignment, re-rendering) and atlas labels.
#include <SDL_ttf.h>

#include "framework/render/font_cache.h"
#include "framework/render/label.h"
#include "framework/render/label_atlas.h"
#include "framework/render/texture_cache.h"
#include "render_fixture.h"

using fw::Color4B;
using rendertest::near;

namespace {

// Matches the default clear colour of drawFrame, so it stands for "nothing drawn here".
const Color4B kBlack(0, 0, 0, 255);

class LabelPixels : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    // The base is set up before the possible skip because TearDown runs for skipped tests as well.
    RenderTest::SetUp();
    font_ = rendertest::cjkFontPath();
    if (font_.empty()) GTEST_SKIP() << "fonts-noto-cjk is not installed";
  }
  // Pixels of the frame inside the rectangle (surface coordinates) brighter than the background.
  int litPixels(int x0, int y0, int x1, int y1) const {
    // The right and bottom edges are exclusive. The red channel alone decides, which suits white
    // text on black but would miss green or blue text.
    int lit = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) lit += pixel(x, y).r > 128;
    return lit;
  }
  // Rows of the frame that hold any lit pixel, counted as separate bands (text lines).
  int litBands() const {
    int bands = 0;
    // A band is counted at its first lit row: rows dark, lit, lit, dark, lit make 2. Lines whose
    // ink touches would count as one.
    bool inBand = false;
    for (int y = 0; y < frame_->pixelsHigh(); ++y) {
      bool lit = litPixels(0, y, frame_->pixelsWide(), y + 1) > 0;
      if (lit && !inBand) ++bands;
      inBand = lit;
    }
    return bands;
  }
  std::string font_;
};

TEST_F(LabelPixels, KoreanAndJapaneseLabelsDrawGlyphs) {
  makeFrame(300, 100);
  struct Case {
    const char* text;
    // The path with "#" and a number after it, which picks one face of the font collection.
    std::string font;
  } cases[] = {{"\xEC\x95\x88\xEB\x85\x95\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94", font_ + "#1"},  // 안녕하세요
               {"\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF\xE4\xB8\x96\xE7\x95\x8C",
                font_ + "#0"}};  // こんにちは世界
  for (const Case& c : cases) {
    fw::RefPtr<fw::Label> label = fw::Label::createWithSystemFont(c.text, c.font, 30);
    ASSERT_TRUE(label);
    label->setPosition(150, 50);
    drawFrame(label);
    // Five or seven full-width glyphs of 30 pixels: wide, and real ink, not empty boxes.
    EXPECT_GE(label->getContentSize().width, 120) << c.text;
    // A width check alone would pass for a label without ink, so the lit pixels are counted as
    // well.
    EXPECT_GT(litPixels(0, 0, 300, 100), 600) << c.text;
  }
}

TEST_F(LabelPixels, CollectionFacesHaveTheGlyphsTheTextsNeed) {
  TTF_Font* korean = fw::FontCache::getInstance()->font(font_ + "#1", 20);
  TTF_Font* japanese = fw::FontCache::getInstance()->font(font_ + "#0", 20);
  ASSERT_NE(korean, nullptr);
  ASSERT_NE(japanese, nullptr);
  // Both names share one file and size, so the cache has to tell the faces apart.
  EXPECT_NE(korean, japanese);
  EXPECT_TRUE(TTF_GlyphIsProvided32(korean, 0xD55C));    // 한
  EXPECT_TRUE(TTF_GlyphIsProvided32(japanese, 0x30B2));  // ゲ
}

TEST_F(LabelPixels, AWidthWithZeroHeightWrapsIntoSeveralLinesNoWider) {
  makeFrame(400, 400);
  const char* text = "Fill every picture cell before the clock runs out to clear the stage";
  fw::RefPtr<fw::Label> single = fw::Label::createWithSystemFont(text, font_, 24);
  fw::RefPtr<fw::Label> wrapped = fw::Label::createWithSystemFont(text, font_, 24, fw::Size(200, 0));
  // The height of the unwrapped label is the measure for one line.
  float lineHeight = single->getContentSize().height;
  EXPECT_GT(single->getContentSize().width, 400);
  EXPECT_EQ(wrapped->getContentSize().width, 200);
  // The text is wider than 400 on one line, so a column of 200 needs at least three lines.
  EXPECT_GE(wrapped->getContentSize().height, 3 * lineHeight);
  wrapped->setPosition(200, 200);
  drawFrame(wrapped);
  EXPECT_GE(litBands(), 3);
  // The column covers pixels 100 to 299. Columns 99 and 300 are left out of both checks, a pixel
  // of slack on each side.
  EXPECT_EQ(litPixels(0, 0, 99, 400), 0);  // nothing left of the 200-wide column
  EXPECT_EQ(litPixels(301, 0, 400, 400), 0);
}

// Lines broken by the caller that fit the width stay as they are, however little room they leave.
TEST_F(LabelPixels, LinesThatFitTheWidthAreNotBrokenAgain) {
  makeFrame(400, 200);
  fw::RefPtr<fw::Label> first = fw::Label::createWithSystemFont("Would you", font_, 24);
  const float lineHeight = first->getContentSize().height;
  // The extra room runs from none at all to a few pixels. An exact fit is the hardest case, where
  // any extra space counted by the wrapping would break the line again.
  for (float room : {0.0f, 1.0f, 6.0f}) {
    fw::RefPtr<fw::Label> label = fw::Label::createWithSystemFont(
        "Would you\nlike it?", font_, 24, fw::Size(first->getContentSize().width + room, 0));
    EXPECT_EQ(label->getContentSize().height, 2 * lineHeight) << room;
    label->setPosition(200, 100);
    drawFrame(label);
    EXPECT_EQ(litBands(), 2) << room;
  }
}

TEST_F(LabelPixels, NewlinesBreakLinesWithoutDimensions) {
  makeFrame(200, 200);
  fw::RefPtr<fw::Label> label = fw::Label::createWithSystemFont("ONE\nTWO\nSIX", font_, 24);
  label->setPosition(100, 100);
  drawFrame(label);
  EXPECT_EQ(litBands(), 3);
}

TEST_F(LabelPixels, TextIsAlignedInsideFixedDimensions) {
  makeFrame(300, 100);
  struct Case {
    fw::TextHAlignment h;
    fw::TextVAlignment v;
    // The box has the size of the frame, so these ranges can be read straight as surface
    // coordinates.
    int x0, x1, y0, y1;  // the part of the 300 x 100 box (surface coordinates) that holds the ink
  } cases[] = {{fw::TextHAlignment::Left, fw::TextVAlignment::Top, 0, 100, 0, 50},
               {fw::TextHAlignment::Right, fw::TextVAlignment::Bottom, 200, 300, 50, 100},
               {fw::TextHAlignment::Center, fw::TextVAlignment::Center, 100, 200, 25, 75}};
  for (const Case& c : cases) {
    fw::RefPtr<fw::Label> label =
        fw::Label::createWithSystemFont("MMM", font_, 24, fw::Size(300, 100), c.h, c.v);
    // Anchored at its bottom-left corner and left at the origin, the box covers the frame exactly.
    label->setAnchorPoint(fw::Vec2(0, 0));
    drawFrame(label);
    int all = litPixels(0, 0, 300, 100);
    // Makes sure there is ink, or the next check would pass with 0 equal to 0.
    EXPECT_GT(all, 100);
    // Equal counts mean that no lit pixel lies outside the expected part.
    EXPECT_EQ(litPixels(c.x0, c.y0, c.x1, c.y1), all) << int(c.h) << int(c.v);
  }
}

TEST_F(LabelPixels, TextTallerThanAFixedBoxIsCutToIt) {
  makeFrame(200, 200);
  fw::RefPtr<fw::Label> oneLine = fw::Label::createWithSystemFont("A", font_, 24);
  // Gives the box below room for exactly one of its three lines.
  float lineHeight = oneLine->getContentSize().height;
  fw::RefPtr<fw::Label> label =
      fw::Label::createWithSystemFont("TOP\nCUT\nCUT", font_, 24, fw::Size(200, lineHeight),
                                      fw::TextHAlignment::Left, fw::TextVAlignment::Top);
  EXPECT_EQ(label->getContentSize(), fw::Size(200, lineHeight));
  label->setAnchorPoint(fw::Vec2(0, 0));
  // The box's bottom edge is at surface row 200 - 100 = 100, so it reaches up to row 100 -
  // lineHeight, the "top" used below.
  label->setPosition(0, 100);
  drawFrame(label);
  EXPECT_EQ(litBands(), 1);
  int top = static_cast<int>(100 - lineHeight);
  // The ink inside the box equals the ink of the whole frame, so the cut lines do not spill out
  // above or below.
  EXPECT_EQ(litPixels(0, top, 200, 100), litPixels(0, 0, 200, 200));
}

TEST_F(LabelPixels, RendersOnlyWhenTextOrLayoutChanges) {
  fw::RefPtr<fw::Label> label = fw::Label::createWithSystemFont("30:00", font_, 35);
  // Creation may render already, so the checks count from here and not from zero.
  int renders = label->getRenderCount();
  label->setString("30:00");
  label->setColor(fw::Color3B(255, 98, 38));
  label->setOpacity(10);
  label->setPosition(3, 4);
  // Like the Left alignment below, this sets the value the label already has, so it must not
  // render again.
  label->setDimensions(0, 0);
  label->setHorizontalAlignment(fw::TextHAlignment::Left);
  EXPECT_EQ(label->getRenderCount(), renders);
  label->setString("29:59");
  EXPECT_EQ(label->getRenderCount(), renders + 1);
  // A new wrap width changes the layout, so it costs one render although the text is the same.
  label->setDimensions(100, 0);
  EXPECT_EQ(label->getRenderCount(), renders + 2);
}

TEST_F(LabelPixels, ColourTintsTheWhiteText) {
  makeFrame(200, 100);
  // Block characters fill their cells, so the probe in the middle hits solid ink and not a gap or
  // a soft edge.
  fw::RefPtr<fw::Label> label = fw::Label::createWithSystemFont("\xE2\x96\x88\xE2\x96\x88", font_, 60);  // ██
  label->setPosition(100, 50);
  label->setColor(fw::Color3B(0, 200, 0));
  drawFrame(label);
  EXPECT_TRUE(near(designPixel(100, 50), Color4B(0, 200, 0, 255), 3));
}

TEST_F(LabelPixels, EmptyTextAndMissingFontsShowNothingButKeepTheirText) {
  fw::RefPtr<fw::Label> empty = fw::Label::createWithSystemFont("", font_, 20);
  EXPECT_EQ(empty->getContentSize(), fw::Size(0, 0));
  // Without a font there is no texture, but the label is still created and keeps the size it was
  // given.
  fw::RefPtr<fw::Label> noFont =
      fw::Label::createWithSystemFont("hello", "fonts/none.ttf", 20, fw::Size(80, 30));
  ASSERT_TRUE(noFont);
  EXPECT_EQ(noFont->getTexture(), nullptr);
  EXPECT_EQ(noFont->getContentSize(), fw::Size(80, 30));
  EXPECT_EQ(noFont->toJson().find("text")->asString(), "hello");
  // The bytes FF and FE cannot occur in UTF-8. The label must accept them and hand the string back
  // unchanged.
  std::string invalidUtf8 = "ok \xFF\xFE end";
  fw::RefPtr<fw::Label> damaged = fw::Label::createWithSystemFont(invalidUtf8, font_, 20);
  EXPECT_EQ(damaged->getString(), invalidUtf8);
}

// Atlas labels use generated digit maps, so they need no font.
class AtlasPixels : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // Ten 10 x 20 items "0".."9"; item k is grey level 20 k + 40.
    std::vector<rendertest::Patch> items;
    for (int k = 0; k < 10; ++k) {
      // Levels run from 40 to 220 in steps of 20, far beyond the tolerance of 2, so a wrong digit
      // cannot pass for the right one.
      auto level = static_cast<uint8_t>(20 * k + 40);
      items.push_back({10 * k, 0, 10, 20, Color4B(level, level, level, 255)});
    }
    rendertest::writePng(asset("number/digits_a.png"), 100, 20, items);
    // One plain blue image of the same size, so any digit shows blue once the maps are swapped.
    rendertest::writePng(asset("number/digits_b.png"), 100, 20, {{0, 0, 100, 20, Color4B(0, 0, 255, 255)}});
  }
  static Color4B grey(int digit) {
    // Must stay the same formula as in SetUp, since the tests compare drawn digits with it.
    auto level = static_cast<uint8_t>(20 * digit + 40);
    return Color4B(level, level, level, 255);
  }
};

TEST_F(AtlasPixels, EachCharacterShowsItsItemLeftToRight) {
  makeFrame(100, 100);
  // The items are 10 x 20 and start at '0', so '3' is the item at x = 30 in the map.
  fw::RefPtr<fw::LabelAtlas> label = fw::LabelAtlas::create("3907", "number/digits_a.png", 10, 20, '0');
  ASSERT_TRUE(label);
  EXPECT_EQ(label->getContentSize(), fw::Size(40, 20));
  label->setPosition(10, 10);
  drawFrame(label);
  int digits[4] = {3, 9, 0, 7};
  // Probes the middle of each item: the label starts at x = 10, so character i has its centre at
  // 10 + 10 * i + 5, and y is 10 + 10.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(near(designPixel(15.0f + 10 * i, 20), grey(digits[i]))) << i;
  // The label ends at x = 50, so the next cell must be empty.
  EXPECT_TRUE(near(designPixel(55, 20), kBlack));
}

TEST_F(AtlasPixels, CharactersOutsideTheMapLeaveAGap) {
  makeFrame(100, 100);
  // The space comes before '0' in the character order and ':' after '9', so both ends of the map
  // are tried. Each still takes up one cell, which keeps '2' in the fourth.
  fw::RefPtr<fw::LabelAtlas> label = fw::LabelAtlas::create("1 :2", "number/digits_a.png", 10, 20, '0');
  label->setPosition(0, 0);
  drawFrame(label);
  EXPECT_TRUE(near(designPixel(5, 10), grey(1)));
  EXPECT_TRUE(near(designPixel(15, 10), kBlack));
  EXPECT_TRUE(near(designPixel(25, 10), kBlack));  // ':' is one past '9'
  EXPECT_TRUE(near(designPixel(35, 10), grey(2)));
}

TEST_F(AtlasPixels, SwappingTheMapRedrawsTheSameTextFromIt) {
  makeFrame(100, 100);
  fw::RefPtr<fw::LabelAtlas> label = fw::LabelAtlas::create("12", "number/digits_a.png", 10, 20, '0');
  EXPECT_TRUE(label->setTexture(std::string("number/digits_b.png")));
  drawFrame(label);
  EXPECT_TRUE(near(designPixel(5, 10), Color4B(0, 0, 255, 255)));
  EXPECT_EQ(label->toJson().find("texture")->asString(), "number/digits_b.png");
  // A swap that fails returns false and leaves the earlier map in place.
  EXPECT_FALSE(label->setTexture(std::string("number/missing.png")));
  EXPECT_EQ(label->getTexture()->getPath(), "number/digits_b.png");
}

TEST_F(AtlasPixels, AMissingMapStillGivesALabelOfTheRightSize) {
  fw::RefPtr<fw::LabelAtlas> label = fw::LabelAtlas::create("15", "number/none.png", 13, 16, '0');
  ASSERT_TRUE(label);
  EXPECT_EQ(label->getTexture(), nullptr);
  // The size comes from the text and the item size, not from the image: 2 * 13 = 26 wide and 16
  // high.
  EXPECT_EQ(label->getContentSize(), fw::Size(26, 16));
  label->setString("7");
  EXPECT_EQ(label->getContentSize(), fw::Size(13, 16));
  EXPECT_EQ(label->toJson().find("text")->asString(), "7");
  // The map exists here, so it is the item width of 0 that makes create() return null.
  EXPECT_EQ(fw::LabelAtlas::create("1", "number/digits_a.png", 0, 16, '0'), nullptr);
}

}  // namespace
