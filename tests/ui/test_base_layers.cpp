// Frame cutting of pxl::GSprite and the tear-down of layers and scenes leaving the stage.
#include <gtest/gtest.h>

#include "framework/render/texture_cache.h"
#include "framework/runtime/director.h"
#include "ui/pxl_layers.h"
#include "ui/pxl_sprite.h"
#include "ui_fixture.h"

namespace {

// Covers how a sprite finds its frame in a sheet, first by the rectangle calculation alone and
// then through sprites made from image files, and how children are let go when a layer or scene
// leaves the stage. The tear-down tests hold their nodes in RefPtr handles, so the nodes can still
// be examined after their parents drop them. A scene switch needs a step() before its effects can
// be checked.
TEST(GSpriteFrames, RectanglesOfAFourByTwoSheet) {
  struct Case {
    int frame;
    fw::Rect rect;
  };
  const fw::Size sheet(400, 200);
  // Frames count along a row and then down. On this sheet a cell is 100 x 100, so frame 5 is
  // column 5 % 4 = 1 and row 5 / 4 = 1, at (100, 100). A negative frame falls back to frame 0.
  for (const Case& c :
       {Case{0, {0, 0, 100, 100}}, Case{-3, {0, 0, 100, 100}}, Case{1, {100, 0, 100, 100}},
        Case{3, {300, 0, 100, 100}}, Case{4, {0, 100, 100, 100}}, Case{5, {100, 100, 100, 100}}}) {
    SCOPED_TRACE(c.frame);
    EXPECT_EQ(pxl::GSprite::frameRect(sheet, 4, 2, c.frame), c.rect);
  }
  // Uneven divisions stay fractional rather than dropping pixels.
  EXPECT_EQ(pxl::GSprite::frameRect(fw::Size(100, 50), 3, 1, 2), fw::Rect(200.0f / 3, 0, 100.0f / 3, 50));
}

class GSpriteTest : public uitest::UiTest {};

TEST_F(GSpriteTest, MissingFileGivesNone) {
  EXPECT_EQ(pxl::GSprite::create("no_such_image.png", 1, 1, 0), nullptr);
}

TEST_F(GSpriteTest, WholeImageAndSharedTexture) {
  pxl::GSprite* a = pxl::GSprite::create("btn_bg.png", 1, 1, 0);
  pxl::GSprite* b = pxl::GSprite::create("btn_bg.png", 1, 1, 0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->getContentSize(), fw::Size(200, 84));
  EXPECT_EQ(a->getTexture(), b->getTexture()) << "one texture per image file";
  EXPECT_EQ(a->getColumns(), 1);
  EXPECT_EQ(a->getRows(), 1);
  EXPECT_EQ(a->getFrame(), 0);
}

TEST_F(GSpriteTest, FrameOfASheetAndRefusedGrids) {
  uitest::writeImage(assetDir_ + "/images/sheet.png", 400, 200);
  pxl::GSprite* sprite = pxl::GSprite::create("sheet.png", 4, 2, 5);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getTextureRect(), fw::Rect(100, 100, 100, 100));
  // The sprite takes the size of one frame, not of the 400 x 200 sheet.
  EXPECT_EQ(sprite->getContentSize(), fw::Size(100, 100));
  // A grid without columns or rows has no frames.
  EXPECT_EQ(pxl::GSprite::create("sheet.png", 0, 2, 0), nullptr);
  EXPECT_EQ(pxl::GSprite::create("sheet.png", 4, -1, 0), nullptr);
  // The cast picks the overload that takes a texture; a null texture is refused like a bad grid.
  EXPECT_EQ(pxl::GSprite::create(static_cast<fw::Texture*>(nullptr), 1, 1, 0), nullptr);
}

class BaseLayerTest : public uitest::UiTest {};

TEST_F(BaseLayerTest, LayerRemovedFromItsSceneHasNoChildrenAndStopsItsWork) {
  fw::RefPtr<pxl::GSceneLayer> layer(new pxl::GSceneLayer());
  layer->release();  // the handle holds the only reference
  ASSERT_TRUE(layer->init());
  fw::RefPtr<fw::Node> child(fw::Node::create());
  int ticks = 0;
  child->schedule([&](float) { ++ticks; }, 0, "tick");
  layer->addChild(child.get());
  screen()->addChild(layer.get());
  step(2);
  // Shows that the callback really ran while on stage; otherwise the unchanged count at the end
  // would prove nothing.
  EXPECT_GT(ticks, 0);
  screen()->removeChild(layer.get());
  EXPECT_EQ(layer->getChildrenCount(), 0u);
  // The child outlives its removal through its own handle, so its cleared parent can be read here.
  EXPECT_EQ(child->getParent(), nullptr);
  const int before = ticks;
  step(3);
  EXPECT_EQ(ticks, before) << "the removed child's callbacks were cleaned up";
}

TEST_F(BaseLayerTest, SceneSwitchTearsDownTheWholeOldTree) {
  fw::RefPtr<pxl::GLayer> layer(pxl::GLayer::create());
  fw::RefPtr<fw::Node> leaf(fw::Node::create());
  layer->addChild(leaf.get());
  screen()->addChild(layer.get());
  auto* next = pxl::GScene::create();
  // This layer is never added to the running scene; it is there to ask for the switch.
  fw::RefPtr<pxl::GSceneLayer> switcher(new pxl::GSceneLayer());
  switcher->release();
  switcher->init();
  switcher->replaceScene(next);
  EXPECT_EQ(fw::Director::getInstance()->getRunningScene(), screen()) << "switches at the next frame";
  step();
  EXPECT_EQ(fw::Director::getInstance()->getRunningScene(), next);
  // The old scene loses its layer and the layer loses its leaf, so the tear-down reaches below the
  // first level.
  EXPECT_EQ(screen()->getChildrenCount(), 0u);
  EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(BaseLayerTest, ExitAppEndsTheDirector) {
  // The flag has to start clear, or the check after exitApp() would pass without it.
  EXPECT_FALSE(fw::Director::getInstance()->isEnded());
  pxl::exitApp();
  EXPECT_TRUE(fw::Director::getInstance()->isEnded());
}

}  // namespace
