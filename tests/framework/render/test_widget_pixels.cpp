// Nine-slice sprites and render textures on the offscreen backend.
#include <SDL_image.h>

#include "framework/core/layer.h"
#include "framework/core/scene.h"
#include "framework/render/image_io.h"
#include "framework/render/sprite.h"
#include "framework/runtime/director.h"
#include "framework/runtime/file_utils.h"
#include "framework/widgets/nine_slice_sprite.h"
#include "framework/widgets/render_texture.h"
#include "render_fixture.h"

using fw::Color4B;
using rendertest::near;

namespace {

const Color4B kBlack(0, 0, 0, 255), kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255),
    kWhite(255, 255, 255, 255);

class WidgetPixels : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // 30 x 30: 10-pixel red corners, green edges, a blue centre; a white dot marks each corner's
    // outer pixel so a stretched corner would show it bigger.
    rendertest::writePng(asset("panel.png"), 30, 30,
                         {{0, 0, 30, 30, kGreen},
                          {10, 10, 10, 10, kBlue},
                          {0, 0, 10, 10, kRed},
                          {20, 0, 10, 10, kRed},
                          {0, 20, 10, 10, kRed},
                          {20, 20, 10, 10, kRed},
                          {0, 0, 2, 2, kWhite},
                          {28, 28, 2, 2, kWhite}});
  }
};

TEST_F(WidgetPixels, NineSliceCornersKeepTheirSizeWhileEdgesAndCentreStretch) {
  makeFrame(200, 100);
  fw::RefPtr<fw::Scale9Sprite> panel = fw::Scale9Sprite::create("panel.png", fw::Rect(10, 10, 10, 10));
  ASSERT_TRUE(panel);
  panel->setPreferredSize(fw::Size(150, 60));
  panel->setAnchorPoint(fw::Vec2(0, 0));
  panel->setPosition(20, 20);  // covers x 20..170, y 20..80
  drawFrame(panel);
  // Corners stay 10 x 10: red up to 9 pixels in, the edge colour from 10 on.
  EXPECT_TRUE(near(designPixel(20.5f, 79.5f), kWhite));  // top-left dot, 2 x 2 still
  EXPECT_TRUE(near(designPixel(22.5f, 77.5f), kRed));
  EXPECT_TRUE(near(designPixel(29.5f, 70.5f), kRed));
  EXPECT_TRUE(near(designPixel(30.5f, 75), kGreen));      // top edge starts
  EXPECT_TRUE(near(designPixel(169.5f, 20.5f), kWhite));  // bottom-right dot
  EXPECT_TRUE(near(designPixel(160.5f, 29.5f), kRed));
  EXPECT_TRUE(near(designPixel(159.5f, 25), kGreen));
  EXPECT_TRUE(near(designPixel(95, 75), kGreen));  // stretched top edge
  EXPECT_TRUE(near(designPixel(25, 50), kGreen));  // stretched left edge
  EXPECT_TRUE(near(designPixel(95, 50), kBlue));   // centre
  EXPECT_TRUE(near(designPixel(171, 50), kBlack));
  EXPECT_EQ(panel->toJson().find("texture")->asString(), "panel.png");
}

TEST_F(WidgetPixels, NineSliceSmallerThanItsCornersShrinksThemEvenly) {
  makeFrame(100, 100);
  fw::RefPtr<fw::Scale9Sprite> panel = fw::Scale9Sprite::create("panel.png", fw::Rect(10, 10, 10, 10));
  panel->setPreferredSize(fw::Size(10, 10));
  panel->setAnchorPoint(fw::Vec2(0, 0));
  drawFrame(panel);
  EXPECT_TRUE(near(designPixel(2.5f, 2.5f), kRed));
  EXPECT_TRUE(near(designPixel(7.5f, 7.5f), kRed));
  EXPECT_TRUE(near(designPixel(12, 5), kBlack));
}

TEST_F(WidgetPixels, NineSliceWithoutInsetsTakesTheMiddleThird) {
  fw::RefPtr<fw::Scale9Sprite> panel = fw::Scale9Sprite::create("panel.png");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->getCapInsets(), fw::Rect(10, 10, 10, 10));
  EXPECT_EQ(panel->getContentSize(), fw::Size(30, 30));
  EXPECT_EQ(fw::Scale9Sprite::create("missing.png"), nullptr);
}

TEST_F(WidgetPixels, RenderTextureKeepsANodeAsDrawnAndSavesTheSamePixelsAsPng) {
  fw::RefPtr<fw::RenderTexture> picture = fw::RenderTexture::create(64, 48);
  ASSERT_TRUE(picture);
  fw::RefPtr<fw::Node> scene = fw::Node::create();
  fw::LayerColor* half = fw::LayerColor::create(Color4B(255, 0, 0, 128), 32, 48);
  scene->addChild(half);
  fw::Sprite* panel = fw::Sprite::create("panel.png");
  panel->setPosition(48, 24);
  scene->addChild(panel);
  picture->beginWithClear(0, 0, 0, 0);
  picture->visitNode(scene);
  picture->end();
  // Straight alpha as PNG files hold it: the colour of a half-covered pixel is not darkened.
  EXPECT_TRUE(near(picture->readPixel(5, 5), Color4B(255, 0, 0, 128), 2));
  EXPECT_TRUE(near(picture->readPixel(40, 40), Color4B(0, 0, 0, 0), 0));  // untouched stays clear
  EXPECT_TRUE(near(picture->readPixel(48, 24), kBlue));

  std::string path = asset("out/shot.png");
  ASSERT_TRUE(picture->saveToFile(path));
  SDL_Surface* saved = fw::convertToImageSurface(IMG_Load(path.c_str()));
  ASSERT_NE(saved, nullptr);
  ASSERT_EQ(saved->w, 64);
  ASSERT_EQ(saved->h, 48);
  int differing = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) differing += fw::surfacePixel(saved, x, y) != picture->readPixel(x, y);
  SDL_FreeSurface(saved);
  EXPECT_EQ(differing, 0);
}

TEST_F(WidgetPixels, RenderTextureRelativePathsGoUnderTheWritablePath) {
  fw::FileUtils::getInstance()->setWritablePath(asset("data"));
  fw::RefPtr<fw::RenderTexture> picture = fw::RenderTexture::create(8, 8);
  picture->clear(kRed);
  ASSERT_TRUE(picture->saveToFile("screenshot.png"));
  SDL_Surface* saved = fw::loadImageFile(asset("data/screenshot.png"));
  EXPECT_NE(saved, nullptr);
  SDL_FreeSurface(saved);
  EXPECT_FALSE(picture->saveToFile(""));
  EXPECT_EQ(fw::RenderTexture::create(0, 10), nullptr);
}

TEST_F(WidgetPixels, RenderTextureCapturesTheRunningScene) {
  fw::RefPtr<fw::RenderTexture> picture = fw::RenderTexture::create(720, 1280);
  EXPECT_FALSE(picture->renderRunningScene());  // nothing runs yet
  fw::Scene* scene = fw::Scene::create();
  fw::LayerColor* top = fw::LayerColor::create(kRed, 720, 100);
  top->setPosition(0, 1180);
  scene->addChild(top);
  fw::Director::getInstance()->runWithScene(scene);
  fw::Director::getInstance()->mainLoop(1.0f / 60);
  ASSERT_TRUE(picture->renderRunningScene());
  EXPECT_TRUE(near(picture->readPixel(10, 10), kRed));
  EXPECT_TRUE(near(picture->readPixel(10, 1000), kBlack));
  fw::Director::getInstance()->purge();
}

TEST_F(WidgetPixels, RenderTextureDrawsAsANodeWithWhatItHolds) {
  makeFrame(100, 100);
  fw::RefPtr<fw::RenderTexture> picture = fw::RenderTexture::create(20, 20);
  picture->clear(kGreen);
  picture->setPosition(50, 50);
  drawFrame(picture);
  EXPECT_TRUE(near(designPixel(50, 50), kGreen));
  picture->clear(kBlue);  // redrawn pictures show the new pixels
  drawFrame(picture);
  EXPECT_TRUE(near(designPixel(50, 50), kBlue));
  EXPECT_TRUE(near(designPixel(30, 30), kBlack));
}

}  // namespace
