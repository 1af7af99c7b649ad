// File utilities: search-path order, the asset root fallback, absolute names, whole-file reads and
// the writable folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/runtime/application.h"
#include "framework/runtime/file_utils.h"
#include "support/platform_test_support.h"

namespace {

namespace fs = std::filesystem;
using fw::FileUtils;

// FileUtils is reached through getInstance(), so the search paths and asset root set here are
// shared with whatever else runs in the process. SetUp fills a fresh temporary tree and points the
// instance at it; TearDown must clear both settings, or later tests would search a folder that
// belongs to this one.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept with a trailing '/', so expected paths are plain concatenations and getAssetRoot() can
    // be compared with it directly.
    assets_ = dir_.path() + "/assets/";
    fwtest::writeFile(assets_ + "images/720x1280/bg.png", "hi-res bg");
    fwtest::writeFile(assets_ + "images/bg.png", "plain bg");
    fwtest::writeFile(assets_ + "images/only_plain.png", "plain only");
    fwtest::writeFile(assets_ + "quilt2.grd", "packaged catalogue");
    fwtest::writeFile(assets_ + "fonts/GodoB.ttf", "font");
    // A directory with an image's name, placed under the first search path, so a lookup that only
    // asks whether the path exists would wrongly match it.
    fs::create_directories(assets_ + "images/720x1280/folder.png");
    files_->setAssetRoot(dir_.path() + "/assets");  // no trailing '/': added
    // Order decides which file wins: bg.png exists under both entries and resolves to the 720x1280
    // one. One entry has a trailing '/' and the other has none, so both spellings are covered.
    files_->setSearchPaths({"images/720x1280", "images/"});
  }
  void TearDown() override {
    files_->setSearchPaths({});
    files_->setAssetRoot("");
  }

  fwtest::TempDir dir_;
  std::string assets_;
  FileUtils* files_ = FileUtils::getInstance();
};

TEST_F(FilesTest, RelativeNamesFollowTheSearchPathsThenTheAssetRoot) {
  EXPECT_EQ(files_->getAssetRoot(), assets_);
  struct Case {
    const char* name;
    std::string expected;
  } cases[] = {
      {"bg.png", assets_ + "images/720x1280/bg.png"},
      {"only_plain.png", assets_ + "images/only_plain.png"},
      {"quilt2.grd", assets_ + "quilt2.grd"},
      {"fonts/GodoB.ttf", assets_ + "fonts/GodoB.ttf"},
      {"images/bg.png", assets_ + "images/bg.png"},
      {"folder.png", ""},  // folders are not files
      {"missing.png", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(files_->fullPathForFilename(c.name), c.expected) << c.name;
}

TEST_F(FilesTest, AbsoluteSearchPathInFrontWinsAsTheUpdateFolderDoes) {
  std::string storage = dir_.path() + "/data/tmpdir/";
  fwtest::writeFile(storage + "quilt2.grd", "updated catalogue");
  auto paths = files_->getSearchPaths();
  // Inserted in front of the packaged paths; appended at the end, it would not show that the
  // absolute folder takes precedence over the asset root's copy.
  paths.insert(paths.begin(), storage);
  files_->setSearchPaths(paths);
  EXPECT_EQ(files_->getDataFromFile("quilt2.grd"), "updated catalogue");
  EXPECT_EQ(files_->getDataFromFile("bg.png"), "hi-res bg");  // not in the update: packaged one
}

TEST_F(FilesTest, AbsoluteNamesAreUsedAsTheyStand) {
  std::string outside = dir_.path() + "/outside.bin";
  fwtest::writeFile(outside, "outside");
  EXPECT_EQ(files_->fullPathForFilename(outside), outside);
  EXPECT_EQ(files_->fullPathForFilename(dir_.path() + "/nothing.bin"), "");
  EXPECT_TRUE(files_->isFileExist(outside));
  // The path exists but is a directory, which does not count as a file.
  EXPECT_FALSE(files_->isFileExist(dir_.path()));
}

TEST_F(FilesTest, WholeFileReadsKeepEveryByteAndMissingFilesReadEmpty) {
  // The explicit length of 10 covers six control or high bytes plus "tail"; without it the string
  // would end at the leading zero byte and be empty.
  std::string binary("\x00\x01\xff\r\n\x00tail", 10);
  fwtest::writeFile(assets_ + "images/data.bin", binary);
  EXPECT_EQ(files_->getDataFromFile("data.bin"), binary);
  EXPECT_EQ(files_->getDataFromFile("missing.bin"), "");
  EXPECT_TRUE(files_->isFileExist("data.bin"));
  EXPECT_FALSE(files_->isFileExist("missing.bin"));
}

TEST_F(FilesTest, CreateDirectoryMakesParentsAndFailsOnFiles) {
  EXPECT_TRUE(files_->createDirectory(dir_.path() + "/a/b/c"));
  EXPECT_TRUE(fs::is_directory(dir_.path() + "/a/b/c"));
  EXPECT_TRUE(files_->createDirectory(dir_.path() + "/a/b/c"));  // already there
  fwtest::writeFile(dir_.path() + "/plain", "x");
  // Both calls meet a regular file, first as the target itself and then as a parent of the target.
  EXPECT_FALSE(files_->createDirectory(dir_.path() + "/plain"));
  EXPECT_FALSE(files_->createDirectory(dir_.path() + "/plain/sub"));
  EXPECT_FALSE(files_->createDirectory(""));
}

TEST_F(FilesTest, WritablePathIsCreatedAndEndsWithASeparator) {
  files_->setWritablePath(dir_.path() + "/data/quiltopia");
  EXPECT_EQ(files_->getWritablePath(), dir_.path() + "/data/quiltopia/");
  EXPECT_TRUE(fs::is_directory(dir_.path() + "/data/quiltopia"));
  files_->setWritablePath(dir_.path() + "/data/other/");
  EXPECT_EQ(files_->getWritablePath(), dir_.path() + "/data/other/");
}

// The default writable folder is named by the application identity.
class FilesDefaults : public ::testing::Test {
 protected:
  // The folder name appended to the data path comes from the process-wide identity, so it must be
  // set before a default path is computed.
  void SetUp() override {
    fw::AppIdentity identity;
    identity.dataFolder = "quiltopia";
    fw::Application::setIdentity(identity);
  }
  void TearDown() override { fw::Application::setIdentity({}); }
};

TEST_F(FilesDefaults, DefaultWritablePathFollowsXdgRules) {
  EXPECT_EQ(FileUtils::defaultWritablePath("/xdg/data", "/home/p"), "/xdg/data/quiltopia/");
  EXPECT_EQ(FileUtils::defaultWritablePath("/xdg/data/", "/home/p"), "/xdg/data/quiltopia/");
  // A relative XDG value is ignored just like an empty or null one, and the path falls back to
  // .local/share under the home folder.
  EXPECT_EQ(FileUtils::defaultWritablePath("relative/data", "/home/p"), "/home/p/.local/share/quiltopia/");
  EXPECT_EQ(FileUtils::defaultWritablePath("", "/home/p"), "/home/p/.local/share/quiltopia/");
  EXPECT_EQ(FileUtils::defaultWritablePath(nullptr, "/home/p/"), "/home/p/.local/share/quiltopia/");
}

TEST_F(FilesDefaults, UnsetWritablePathUsesTheEnvironment) {
  // In a child process, so the environment change stays there.
  fwtest::TempDir dir;
  pid_t child = fork();
  if (child == 0) {
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    // An empty path means unset, so the getter below works out the default from the variable just
    // set and creates the folder.
    FileUtils::getInstance()->setWritablePath("");
    const std::string& path = FileUtils::getInstance()->getWritablePath();
    bool ok = path == dir.path() + "/quiltopia/" && fs::is_directory(path);
    // _exit skips destructors, so the child's copy of dir does no clean-up on a folder the parent
    // still uses.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // WIFEXITED is tested first because the exit code means nothing if the child was killed by a
  // signal.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
