// The tests' stand-in pictures take their sizes from the asset manifest and refuse other names.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "support/stand_in_assets.h"
#include "support/temp_dir.h"

namespace {

TEST(StandInAssets, SizesComeFromTheManifest) {
  const fwtest::StandIn pictures[] = {{"btn_bg.png", {1, 2, 3}}, {"bg_01.jpg", {4, 5, 6}}};
  const std::vector<fwtest::StandInImage> images = fwtest::standInImages(pictures);
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].w, 200);
  EXPECT_EQ(images[0].h, 84);
  EXPECT_EQ(images[1].w, 960);
  EXPECT_EQ(images[1].h, 1280);
  EXPECT_EQ(images[1].color, fw::Color3B(4, 5, 6));

  fwtest::TempDir dir("stand-in");
  ASSERT_TRUE(fwtest::writeStandIns(dir.path(), pictures));
  SDL_Surface* written = IMG_Load(dir.file("btn_bg.png").c_str());
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(written->w, 200);
  SDL_FreeSurface(written);
}

TEST(StandInAssets, ANameTheManifestLacksFailsTheTest) {
  const fwtest::StandIn pictures[] = {{"no_such_picture.png", {1, 2, 3}}};
  EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(fwtest::standInImages(pictures).empty()), "no_such_picture.png");
}

}  // namespace
