// CToolManager::loadData() reading "quilt2.grd" through the file utilities' search paths, the way
// the start-up screen loads it: a newer file in a search path wins over the packaged one, and a
// damaged one falls back to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "catalogue/manager/tool_manager.h"
#include "framework/runtime/file_utils.h"
#include "sample_files.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  ASSERT_TRUE(fwtest::writeFile(path.string(), std::string(bytes.begin(), bytes.end()))) << path;
}

TEST(CatalogueFileRead, LoadsAlongTheSearchPaths) {
  const fs::path root = fs::path(QUILTOPIA_BINARY_DIR) / "test-catalogue-file-read";
  fs::remove_all(root);
  fs::create_directories(root / "assets");
  fs::create_directories(root / "update");
  fw::FileUtils* files = fw::FileUtils::getInstance();
  files->setAssetRoot((root / "assets").string());
  files->setSearchPaths({(root / "update").string()});
  CToolManager* manager = CToolManager::getInstance();

  EXPECT_FALSE(manager->loadData()) << "no file anywhere";

  writeFile(root / "assets" / "quilt2.grd", samples::encode(samples::smallCatalogue()));
  ASSERT_TRUE(manager->loadData());
  EXPECT_EQ(manager->getQuiltData()->getWorldCount(), 2u);

  samples::RawFile updated;
  updated.worlds = {samples::smallCatalogue().worlds[1]};
  writeFile(root / "update" / "quilt2.grd", samples::encode(updated));
  ASSERT_TRUE(manager->loadData());
  EXPECT_EQ(manager->getQuiltData()->getWorldCount(), 1u);

  // A damaged update falls back to the packaged catalogue rather than leaving none.
  writeFile(root / "update" / "quilt2.grd", {1, 'G', 'R', 'D'});
  ASSERT_TRUE(manager->loadData());
  EXPECT_EQ(manager->getQuiltData()->getWorldCount(), 2u);

  fs::remove(root / "assets" / "quilt2.grd");
  EXPECT_FALSE(manager->loadData()) << "damaged update and no packaged file";
  EXPECT_EQ(manager->getQuiltData()->getWorldCount(), 0u);
}

}  // namespace
