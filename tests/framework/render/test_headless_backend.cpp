// The headless backend as the application uses it: installed in the director, frames drawn by
// the director's main loop, screenshots saved as PNG of the frame size.
#include <SDL_image.h>

#include "framework/core/design_size.h"
#include "framework/core/layer.h"
#include "framework/core/scene.h"
#include "framework/render/backend.h"
#include "framework/render/headless_backend.h"
#include "framework/render/image_io.h"
#include "framework/runtime/director.h"
#include "framework/runtime/transition.h"
#include "render_fixture.h"

using fw::Color4B;
using rendertest::near;

namespace {

class HeadlessBackendTest : public rendertest::RenderTest {
 protected:
  // The backend goes first, while the director it is installed in is still set up. The director is
  // shared by the whole process, so its design resolution is put back for the tests that follow,
  // and the base class then clears the pool and the textures.
  void TearDown() override {
    backend.reset();
    fw::Director::getInstance()->purge();
    fw::Director::getInstance()->setDesignResolution(720, 1280);
    RenderTest::TearDown();
  }
  // One turn of the application's loop: the director draws between beginFrame and endFrame, with a
  // fixed step of 1/60 second.
  void frame() {
    backend->beginFrame();
    fw::Director::getInstance()->mainLoop(1.0f / 60);
    backend->endFrame();
  }
  std::unique_ptr<fw::Backend> backend;
};

// The parameter is the value of rasteriseEveryFrame.
class HeadlessModes : public HeadlessBackendTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HeadlessModes, DirectorDrawsTheSceneIntoTheFrameByExactFit) {
  fw::Director* director = fw::Director::getInstance();
  director->setDesignResolution(600, 800);  // design 960 x 1280
  fw::BackendOptions options;
  options.headless = true;
  options.frameWidth = 600;
  options.frameHeight = 800;
  options.rasteriseEveryFrame = GetParam();
  backend = fw::Backend::create(options);
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(director->getRenderTarget(), backend->target());
  fw::Scene* scene = fw::Scene::create();
  fw::LayerColor* right = fw::LayerColor::create(Color4B(0, 255, 0, 255), 480, 1280);
  // 480 of 960 design points is pixel 300 of 600, so column 299 must stay black and column 300
  // must be green.
  right->setPosition(480, 0);
  scene->addChild(right);
  director->runWithScene(scene);
  frame();
  frame();
  auto* headless = static_cast<fw::HeadlessBackend*>(backend.get());
  // One rectangle is two triangles. Two frames have run, so 4 would mean the count is not reset
  // between them.
  EXPECT_EQ(headless->lastFrameTriangles(), 2);  // every frame visits the scene in both modes

  std::string path = asset("shots/frame.png");
  // Keep this ahead of the pixel reads: without rasteriseEveryFrame, nothing earlier in the test
  // asks for pixels.
  ASSERT_TRUE(director->saveScreenshot(path));
  EXPECT_TRUE(near(headless->offscreen()->pixelAt(299, 400), Color4B(0, 0, 0, 255)));
  EXPECT_TRUE(near(headless->offscreen()->pixelAt(300, 400), Color4B(0, 255, 0, 255)));
  SDL_Surface* shot = fw::loadImageFile(path);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 600);
  EXPECT_EQ(shot->h, 800);
  EXPECT_TRUE(near(fw::surfacePixel(shot, 599, 0), Color4B(0, 255, 0, 255)));
  SDL_FreeSurface(shot);
}

INSTANTIATE_TEST_SUITE_P(RasterisedOrOnDemand, HeadlessModes, ::testing::Bool());

TEST_F(HeadlessBackendTest, ASlideShowsBothScenesWhileItRuns) {
  fw::BackendOptions options;
  options.headless = true;
  options.rasteriseEveryFrame = true;
  backend = fw::Backend::create(options);
  ASSERT_NE(backend, nullptr);
  auto sceneOf = [](const Color4B& color) {
    fw::Scene* scene = fw::Scene::create();
    scene->addChild(fw::LayerColor::create(color));
    return scene;
  };
  fw::Director* director = fw::Director::getInstance();
  director->runWithScene(sceneOf(Color4B(255, 0, 0, 255)));
  frame();
  director->replaceScene(fw::TransitionSlideInL::create(0.2f, sceneOf(Color4B(0, 0, 255, 255))));
  // Six frames of 1/60 second are 0.1 s, half of the 0.2 s slide, so both scenes are on screen.
  // The new one enters from the left.
  for (int i = 0; i < 6; ++i) frame();
  auto* offscreen = static_cast<fw::HeadlessBackend*>(backend.get())->offscreen();
  EXPECT_TRUE(near(offscreen->pixelAt(20, 640), Color4B(0, 0, 255, 255)));   // the new scene comes in
  EXPECT_TRUE(near(offscreen->pixelAt(700, 640), Color4B(255, 0, 0, 255)));  // the old one leaves
  // Eighteen frames make 0.3 s, past the end of the slide, so the new scene reaches the right side
  // too.
  for (int i = 0; i < 12; ++i) frame();
  EXPECT_TRUE(near(offscreen->pixelAt(700, 640), Color4B(0, 0, 255, 255)));
}

TEST_F(HeadlessBackendTest, DestroyingTheBackendUnhooksTheDirector) {
  fw::BackendOptions options;
  options.headless = true;
  backend = fw::Backend::create(options);
  ASSERT_NE(backend, nullptr);
  backend.reset();
  // The director must not keep a pointer to the destroyed target, and without a target a
  // screenshot reports failure.
  EXPECT_EQ(fw::Director::getInstance()->getRenderTarget(), nullptr);
  EXPECT_FALSE(fw::Director::getInstance()->saveScreenshot(asset("none.png")));
}

TEST_F(HeadlessBackendTest, ImpossibleFrameSizesAreRefusedWithAReason) {
  fw::BackendOptions options;
  options.headless = true;
  // A width of 0 alone is enough for create() to return null and leave a reason in
  // creationError().
  options.frameWidth = 0;
  EXPECT_EQ(fw::Backend::create(options), nullptr);
  EXPECT_FALSE(fw::Backend::creationError().empty());
}

}  // namespace
