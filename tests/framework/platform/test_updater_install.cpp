// Moving a staged update into the storage folder: a folder swapped for a link after the checks
// (a race with another process) must stop the install, never lead it outside storage.
#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures/platform_test_support.h"
#include "framework/platform/asset_updater_install.h"

namespace {

namespace fs = std::filesystem;

TEST(UpdaterInstall, FolderSwappedForALinkAfterTheChecksIsNotFollowed) {
  fwtest::TempDir root, outside;
  std::string staging = root.file("storage.staging"), storage = root.file("storage");
  fwtest::writeFile(staging + "/images/logo.txt", "logo v2");
  fwtest::writeFile(staging + "/images/deep/bg.txt", "bg v2");
  fwtest::writeFile(storage + "/images/logo.txt", "logo v1");
  std::string error;
  bool installed = fw::installStagedTree(staging, storage, error, [&] {
    fs::remove_all(storage + "/images");
    fs::create_symlink(outside.path(), storage + "/images");
  });
  EXPECT_FALSE(installed);
  EXPECT_NE(error.find("images"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_empty(outside.path()));
  EXPECT_TRUE(fs::is_symlink(storage + "/images"));
}

}  // namespace
