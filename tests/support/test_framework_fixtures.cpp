// The pieces tests set up around the framework: the fresh framework state before and after a
// test, stand-in images written from a table, and the link to the first font a machine has.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "framework/core/scene.h"
#include "framework/render/image_io.h"
#include "framework/render/offscreen_target.h"
#include "framework/render/texture_cache.h"
#include "framework/runtime/director.h"
#include "framework/runtime/file_utils.h"
#include "support/scene_test_fixture.h"
#include "support/stand_in_images.h"
#include "support/temp_dir.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

class TestSupport : public ::testing::Test, protected fwtest::SceneTestFixture {
 protected:
  void TearDown() override { tearDownFramework(); }
  fwtest::TempDir folder_{"support"};
  std::string dir_ = folder_.path();
};

class NullTarget : public RenderTarget {
 public:
  void drawTriangles(const Texture*, const Vertex*, int, const int*, int) override {}
  void pushClip(const Rect&) override {}
  void popClip() override {}
};

TEST_F(TestSupport, SetUpStartsFromNothingAndTearDownLeavesNothing) {
  Director* director = Director::getInstance();
  director->setDesignResolution(100, 100);
  director->runWithScene(Scene::create());  // as an earlier test might have left it
  NullTarget target;
  setUpFramework(&target);
  EXPECT_EQ(director->getRunningScene(), nullptr);
  EXPECT_EQ(director->getRenderTarget(), &target);
  EXPECT_EQ(director->getVisibleSize(), Size(720, 1280));

  Scene* own = Scene::create();
  EXPECT_EQ(runScene(own), own);
  EXPECT_EQ(director->getRunningScene(), own);
  EXPECT_EQ(driver_.framesRun(), 1u);
  EXPECT_NE(runScene(), own);  // a new plain scene when none is given
  EXPECT_EQ(director->getRunningScene(), scene_);

  ASSERT_TRUE(fwtest::writeStandInImage(dir_ + "/dot.png", 2, 2, Color3B::RED));
  FileUtils::getInstance()->setAssetRoot(dir_);
  FileUtils::getInstance()->setSearchPaths({});
  ASSERT_NE(TextureCache::getInstance()->addImage("dot.png"), nullptr);
  tearDownFramework();
  EXPECT_EQ(director->getRunningScene(), nullptr);
  EXPECT_EQ(director->getRenderTarget(), nullptr);
  EXPECT_EQ(scene_, nullptr);
  EXPECT_EQ(TextureCache::getInstance()->size(), 0u);
}

TEST_F(TestSupport, StandInImagesHaveTheirSizesAndColoursInFoldersOfTheirNames) {
  constexpr fwtest::StandInImage kImages[] = {{"a.png", 3, 2, {10, 20, 30}},
                                              {"sub/b.jpg", 5, 7, {200, 100, 0}}};
  ASSERT_TRUE(fwtest::writeStandInImages(dir_ + "/images", kImages));
  for (const fwtest::StandInImage& image : kImages) {
    SDL_Surface* surface = loadImageFile(dir_ + "/images/" + image.name);
    ASSERT_NE(surface, nullptr) << image.name;
    EXPECT_EQ(surface->w, image.w);
    EXPECT_EQ(surface->h, image.h);
    EXPECT_EQ(surfacePixel(surface, image.w - 1, image.h - 1), Color4B(image.color, 255)) << image.name;
    SDL_FreeSurface(surface);
  }
}

TEST_F(TestSupport, AnImageThatCannotBeWrittenStopsTheTableAndNamesItsPath) {
  fs::create_directories(dir_ + "/images");
  std::ofstream(dir_ + "/images/blocked") << "a file where a folder should be";
  constexpr fwtest::StandInImage kImages[] = {
      {"ok.png", 2, 2, {1, 2, 3}}, {"blocked/no.png", 2, 2, {1, 2, 3}}, {"later.png", 2, 2, {1, 2, 3}}};
  std::string failed;
  EXPECT_FALSE(fwtest::writeStandInImages(dir_ + "/images", kImages, &failed));
  EXPECT_EQ(failed, dir_ + "/images/blocked/no.png");
  EXPECT_TRUE(fs::exists(dir_ + "/images/ok.png"));
  EXPECT_FALSE(fs::exists(dir_ + "/images/later.png"));
  EXPECT_FALSE(fwtest::writeStandInImage(dir_ + "/empty.png", 0, 0, Color3B::RED));
}

TEST_F(TestSupport, TheLinkGoesToTheFirstCandidateThatExists) {
  std::ofstream(dir_ + "/second.ttf") << "2";
  std::ofstream(dir_ + "/third.ttf") << "3";
  const std::string link = dir_ + "/fonts/GodoB.ttf";
  EXPECT_TRUE(
      fwtest::linkFirstExisting({dir_ + "/missing.ttf", dir_ + "/second.ttf", dir_ + "/third.ttf"}, link));
  EXPECT_EQ(fs::read_symlink(link), dir_ + "/second.ttf");
  EXPECT_FALSE(fwtest::linkFirstExisting({dir_ + "/missing.ttf"}, dir_ + "/fonts/none.ttf"));
  EXPECT_FALSE(fs::exists(dir_ + "/fonts/none.ttf"));
}

}  // namespace
}  // namespace fw
