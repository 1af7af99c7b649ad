// The default asset folder: the installed share/quiltopia beside the program when it holds the
// game's pictures, else the build tree's folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/asset_location.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class AssetLocation : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    fs::create_directories(dir_.file("usr/games"));
  }
  std::string exe() const { return dir_.file("usr/games/quiltopia"); }
  void installAssets(bool withPicture) {
    fs::create_directories(dir_.file("usr/share/quiltopia/images"));
    if (withPicture) fwtest::writeFile(dir_.file("usr/share/quiltopia/images/a.png"), "png");
  }
  fwtest::TempDir dir_{"asset-location"};
};

TEST_F(AssetLocation, AnInstalledGameUsesTheFolderBesideItsProgram) {
  installAssets(true);
  EXPECT_EQ(assetRootFor(exe(), "../share/quiltopia", "/build/assets"),
            fs::path(dir_.file("usr/share/quiltopia")).lexically_normal().string());
}

TEST_F(AssetLocation, ABuildTreeGameOrAnEmptyInstalledFolderFallsBackToTheBuildsFolder) {
  EXPECT_EQ(assetRootFor(exe(), "../share/quiltopia", "/build/assets"), "/build/assets");
  installAssets(false);  // an images folder with nothing in it is not an asset folder
  EXPECT_EQ(assetRootFor(exe(), "../share/quiltopia", "/build/assets"), "/build/assets");
  EXPECT_EQ(assetRootFor("", "../share/quiltopia", "/build/assets"), "/build/assets");
}

}  // namespace
}  // namespace app
