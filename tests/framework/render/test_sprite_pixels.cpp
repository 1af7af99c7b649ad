// Sprites on the offscreen backend: where they land (design points, y up, one uniform scale, centred), which
// part of a sheet they show, flips, colour and opacity, and how they batch.
#include "framework/core/layer.h"
#include "framework/render/sprite.h"
#include "framework/render/texture_cache.h"
#include "render_fixture.h"

using fw::Color4B;
using rendertest::near;

namespace {

const Color4B kBlack(0, 0, 0, 255), kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255),
    kWhite(255, 255, 255, 255), kYellow(255, 255, 0, 255);

class SpritePixels : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // 40 x 20 sheet of four 20 x 10 frames: red and green on the top row, blue and white below.
    rendertest::writePng(
        asset("sheet.png"), 40, 20,
        {{0, 0, 20, 10, kRed}, {20, 0, 20, 10, kGreen}, {0, 10, 20, 10, kBlue}, {20, 10, 20, 10, kWhite}});
    rendertest::writePng(asset("red.png"), 10, 10, {{0, 0, 10, 10, kRed}});
  }
};

TEST_F(SpritePixels, SpriteAtADesignPositionLandsOnThoseFramePixelsWithYUp) {
  makeFrame(100, 200);
  fw::RefPtr<fw::Node> root = fw::Node::create();
  fw::Sprite* sprite = fw::Sprite::create("red.png");
  ASSERT_NE(sprite, nullptr);
  sprite->setAnchorPoint(fw::Vec2(0, 0));
  sprite->setPosition(20, 30);  // covers design x 20..30, y 30..40: surface rows 160..169
  root->addChild(sprite);
  drawFrame(root);
  EXPECT_TRUE(near(pixel(20, 169), kRed));
  EXPECT_TRUE(near(pixel(29, 160), kRed));
  EXPECT_TRUE(near(pixel(19, 165), kBlack));  // left of it
  EXPECT_TRUE(near(pixel(25, 170), kBlack));  // below it (design y 29.x)
  EXPECT_TRUE(near(pixel(25, 159), kBlack));  // above it
  EXPECT_TRUE(near(pixel(30, 165), kBlack));
}

TEST_F(SpritePixels, A3By4DesignFillsA3By4Frame) {
  // A 600 x 800 frame shows the design area 960 x 1280: 0.625 pixels per point both ways.
  makeFrame(600, 800, fw::Size(960, 1280));
  fw::RefPtr<fw::Node> root = fw::Node::create();
  fw::LayerColor* quarter = fw::LayerColor::create(kGreen, 480, 640);
  root->addChild(quarter);  // the bottom-left quarter of the design
  fw::Sprite* centre = fw::Sprite::create("red.png");
  centre->setScale(16);  // 160 x 160 points around the design centre: 100 x 100 pixels
  centre->setPosition(480, 640);
  root->addChild(centre);
  drawFrame(root);
  EXPECT_TRUE(near(pixel(10, 790), kGreen));
  EXPECT_TRUE(near(pixel(240, 460), kGreen));
  EXPECT_TRUE(near(pixel(320, 500), kBlack));  // right of the quarter, below the sprite
  EXPECT_TRUE(near(pixel(240, 380), kBlack));  // above the quarter, left of the sprite
  EXPECT_TRUE(near(pixel(252, 352), kRed));    // sprite spans pixels 250..349 both ways
  EXPECT_TRUE(near(pixel(347, 447), kRed));
  EXPECT_TRUE(near(pixel(300, 345), kBlack));
  EXPECT_TRUE(near(pixel(354, 400), kBlack));
}

// A frame of another shape shows the whole design at one scale, centred: a 100 x 400 frame holds
// the 720 x 1280 design as 100 x 177.8 pixels, 111 rows down; a 400 x 100 frame holds it as 56.25
// x 100 pixels, 171.9 columns in. What lies outside the design area lands in the margins.
TEST_F(SpritePixels, OtherShapesShowTheDesignWholeCentredAndUnstretched) {
  struct Case {
    int w, h;
    int insideX, insideY, marginX, marginY;  // pixels inside the design area and in a margin
  };
  for (const Case& c : {Case{100, 400, 50, 200, 50, 50}, Case{400, 100, 200, 50, 150, 50}}) {
    SCOPED_TRACE(c.w);
    makeFrame(c.w, c.h, fw::Size(720, 1280));
    fw::RefPtr<fw::Node> root = fw::Node::create();
    root->addChild(fw::LayerColor::create(kGreen, 720, 1280));
    fw::Sprite* square = fw::Sprite::create("red.png");
    square->setScale(72);  // a 720 x 720 square at the design centre: square in pixels too
    square->setPosition(360, 640);
    root->addChild(square);
    fw::LayerColor* outside = fw::LayerColor::create(kBlue, 720, 1280);
    outside->setPosition(c.w > c.h ? -720.0f : 0.0f, c.w > c.h ? 0.0f : 1280.0f);  // left / above
    root->addChild(outside);
    drawFrame(root);
    EXPECT_TRUE(near(pixel(c.insideX, c.insideY), kRed));
    EXPECT_TRUE(near(pixel(c.marginX, c.marginY), kBlue));
    // The red square is as wide as it is high.
    int left = c.insideX, right = c.insideX, top = c.insideY, bottom = c.insideY;
    while (near(pixel(left - 1, c.insideY), kRed)) --left;
    while (near(pixel(right + 1, c.insideY), kRed)) ++right;
    while (near(pixel(c.insideX, top - 1), kRed)) --top;
    while (near(pixel(c.insideX, bottom + 1), kRed)) ++bottom;
    EXPECT_NEAR(right - left, bottom - top, 1);
  }
}

TEST_F(SpritePixels, RectanglesOfASheetAreMeasuredFromItsTopLeft) {
  makeFrame(100, 100);
  struct Case {
    fw::Rect rect;
    Color4B shows;
  } cases[] = {{{0, 0, 20, 10}, kRed},
               {{20, 0, 20, 10}, kGreen},
               {{0, 10, 20, 10}, kBlue},
               {{20, 10, 20, 10}, kWhite}};
  for (const Case& c : cases) {
    fw::RefPtr<fw::Sprite> frame = fw::Sprite::create("sheet.png", c.rect);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getContentSize(), fw::Size(20, 10));
    frame->setPosition(50, 50);
    drawFrame(frame);
    EXPECT_TRUE(near(designPixel(41, 46), c.shows)) << c.rect.origin.x << "," << c.rect.origin.y;
    EXPECT_TRUE(near(designPixel(58, 54), c.shows));
    EXPECT_TRUE(near(designPixel(50, 56), kBlack));
  }
}

TEST_F(SpritePixels, FlipsMirrorTheImage) {
  makeFrame(100, 100);
  fw::RefPtr<fw::Sprite> sheet = fw::Sprite::create("sheet.png");
  sheet->setPosition(50, 50);  // spans x 30..70, y 40..60
  struct Case {
    bool x, y;
    Color4B topLeft;
  } cases[] = {{false, false, kRed}, {true, false, kGreen}, {false, true, kBlue}, {true, true, kWhite}};
  for (const Case& c : cases) {
    sheet->setFlippedX(c.x);
    sheet->setFlippedY(c.y);
    drawFrame(sheet);
    EXPECT_TRUE(near(designPixel(32, 58), c.topLeft)) << c.x << c.y;
  }
}

TEST_F(SpritePixels, MirroredSpritesKeepTheirTintAndLeaveTheTextureUntinted) {
  makeFrame(50, 50);
  rendertest::writePng(asset("white.png"), 10, 10, {{0, 0, 10, 10, kWhite}});
  fw::RefPtr<fw::Node> root = fw::Node::create();
  fw::Sprite* mirrored = fw::Sprite::create("white.png");
  mirrored->setFlippedX(true);
  mirrored->setColor(fw::Color3B(255, 255, 0));
  mirrored->setPosition(15, 25);
  fw::Sprite* plain = fw::Sprite::create("white.png");  // same texture, drawn after, untinted
  plain->setPosition(35, 25);
  root->addChild(mirrored);
  root->addChild(plain);
  drawFrame(root);
  EXPECT_TRUE(near(designPixel(15, 25), kYellow));
  EXPECT_TRUE(near(designPixel(35, 25), kWhite));
}

TEST_F(SpritePixels, SpritesWhollyBesideTheFrameAreNotSubmitted) {
  makeFrame(100, 100);
  fw::RefPtr<fw::Node> root = fw::Node::create();
  for (float x : {-60.0f, 160.0f}) {
    fw::Sprite* beside = fw::Sprite::create("sheet.png");
    beside->setPosition(x, 50);
    root->addChild(beside);
  }
  fw::Sprite* seen = fw::Sprite::create("red.png");
  seen->setPosition(50, 50);
  root->addChild(seen);
  drawFrame(root);
  EXPECT_EQ(frame_->target()->stats().triangles, 2) << "only the sprite inside the frame";
}

TEST_F(SpritePixels, ColourTintsAndOpacityBlendsOverTheBackground) {
  makeFrame(50, 50);
  rendertest::writePng(asset("white.png"), 10, 10, {{0, 0, 10, 10, kWhite}});
  fw::RefPtr<fw::Sprite> sprite = fw::Sprite::create("white.png");
  sprite->setPosition(25, 25);
  sprite->setColor(fw::Color3B(255, 255, 0));
  drawFrame(sprite);
  EXPECT_TRUE(near(designPixel(25, 25), kYellow));
  sprite->setOpacity(128);
  drawFrame(sprite, kBlue);
  EXPECT_TRUE(near(designPixel(25, 25), Color4B(128, 128, 127, 255), 3));
}

TEST_F(SpritePixels, CascadedOpacityReachesChildren) {
  makeFrame(50, 50);
  fw::RefPtr<fw::Node> parent = fw::Node::create();
  fw::Sprite* child = fw::Sprite::create("red.png");
  child->setPosition(25, 25);
  parent->addChild(child);
  parent->setCascadeOpacityEnabled(true);
  parent->setOpacity(64);
  drawFrame(parent, kWhite);
  EXPECT_TRUE(near(designPixel(25, 25), Color4B(255, 191, 191, 255), 3));
  parent->setCascadeOpacityEnabled(false);
  drawFrame(parent, kWhite);
  EXPECT_TRUE(near(designPixel(25, 25), kRed));
}

TEST_F(SpritePixels, RotatedSpriteTurnsClockwise) {
  makeFrame(100, 100);
  fw::RefPtr<fw::Sprite> sheet = fw::Sprite::create("sheet.png");
  sheet->setPosition(50, 50);
  sheet->setRotation(90);  // clockwise: the top-left (red) frame goes to the top-right
  drawFrame(sheet);
  EXPECT_TRUE(near(designPixel(56, 66), kRed, 8));
  EXPECT_TRUE(near(designPixel(44, 34), kWhite, 8));
}

TEST_F(SpritePixels, SpritesOfOneTextureShareOneBatch) {
  makeFrame(100, 100);
  fw::RefPtr<fw::Node> root = fw::Node::create();
  for (int i = 0; i < 50; ++i) {
    fw::Sprite* s = fw::Sprite::create("red.png");
    s->setPosition(static_cast<float>(i * 2), 50);
    root->addChild(s);
  }
  fw::Sprite* other = fw::Sprite::create("sheet.png");
  root->addChild(other);
  drawFrame(root);
  EXPECT_EQ(frame_->target()->stats().batches, 2);
  EXPECT_EQ(frame_->target()->stats().triangles, 102);
}

TEST_F(SpritePixels, MissingImagesGiveNoSpriteAndNoTexture) {
  EXPECT_EQ(fw::Sprite::create("nowhere.png"), nullptr);
  EXPECT_EQ(fw::Sprite::create("nowhere.png", fw::Rect(0, 0, 4, 4)), nullptr);
  EXPECT_EQ(fw::Sprite::createWithTexture(nullptr), nullptr);
  fw::RefPtr<fw::Sprite> sprite = fw::Sprite::create("red.png");
  EXPECT_FALSE(sprite->setTexture(std::string("nowhere.png")));
  EXPECT_NE(sprite->getTexture(), nullptr);  // kept
}

TEST_F(SpritePixels, TreeDumpNamesTheImage) {
  fw::RefPtr<fw::Sprite> sprite = fw::Sprite::create("red.png");
  fw::JsonValue json = sprite->toJson();
  ASSERT_NE(json.find("texture"), nullptr);
  EXPECT_EQ(json.find("texture")->asString(), "red.png");
  EXPECT_EQ(json.find("type")->asString(), "Sprite");
}

}  // namespace
