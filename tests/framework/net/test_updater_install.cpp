// Moving a staged update into the storage folder: a folder swapped for a link after the checks
// (a race with another process) must stop the install, never lead it outside storage, and a
// move that fails half-way puts back the files moved before it.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/net/asset_updater_install.h"
#include "support/platform_test_support.h"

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

TEST(UpdaterInstall, FailedMoveRestoresTheFilesMovedBeforeIt) {
  fwtest::TempDir root, outside;
  std::string staging = root.file("storage.staging"), storage = root.file("storage");
  // Moves run in name order: a.txt (replaced), added.txt (new), then b/ fails.
  fwtest::writeFile(staging + "/a.txt", "a v2");
  fwtest::writeFile(staging + "/added.txt", "new in v2");
  fwtest::writeFile(staging + "/b/x.txt", "x v2");
  fwtest::writeFile(storage + "/a.txt", "a v1");
  fwtest::writeFile(storage + "/b/x.txt", "x v1");
  std::string error;
  bool installed = fw::installStagedTree(staging, storage, error, [&] {
    fs::rename(storage + "/b", outside.file("b"));
    fs::create_symlink(outside.file("b"), storage + "/b");
  });
  EXPECT_FALSE(installed);
  EXPECT_EQ(fwtest::readFile(storage + "/a.txt"), "a v1");
  EXPECT_FALSE(fs::exists(storage + "/added.txt"));
  EXPECT_EQ(fwtest::readFile(outside.file("b/x.txt")), "x v1");
  EXPECT_FALSE(fs::exists(fw::installBackupPath(staging)));
}

TEST(UpdaterInstall, ReplacedFilesAreNotKeptAfterASuccess) {
  fwtest::TempDir root;
  std::string staging = root.file("storage.staging"), storage = root.file("storage");
  fwtest::writeFile(staging + "/a.txt", "a v2");
  fwtest::writeFile(staging + "/sub/new/b.txt", "b v2");
  fwtest::writeFile(storage + "/a.txt", "a v1");
  fwtest::writeFile(storage + "/keep.txt", "kept");
  std::string error;
  ASSERT_TRUE(fw::installStagedTree(staging, storage, error)) << error;
  EXPECT_EQ(fwtest::readFile(storage + "/a.txt"), "a v2");
  EXPECT_EQ(fwtest::readFile(storage + "/sub/new/b.txt"), "b v2");
  EXPECT_EQ(fwtest::readFile(storage + "/keep.txt"), "kept");
  EXPECT_FALSE(fs::exists(fw::installBackupPath(staging)));
}

}  // namespace
