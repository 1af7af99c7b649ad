// Which archive entry names the updater's unpacker accepts, and what a clean unpack reports.
#include <gtest/gtest.h>

#include "framework/net/zip_entry_check.h"
#include "framework/net/zip_extractor.h"
#include "support/platform_test_support.h"

namespace {

TEST(ZipEntryNames, PlainRelativePathsAreAccepted) {
  // Dots are harmless as part of a longer name: "..hidden" and "a..b" are ordinary names, unlike a
  // component that is exactly "..". A single trailing slash marks a folder, and non-ASCII UTF-8
  // bytes are allowed.
  for (const char* name : {"quilt2.grd", "images/720x1280/bg.png", "sounds/", "a/b/c/", "..hidden", "a..b/c",
                           ".config", "\xed\x80\xb4.png", "name with spaces.txt"}) {
    // An empty result means the name is accepted; otherwise it describes the problem.
    EXPECT_EQ(fw::zipEntryNameProblem(name), "") << name;
  }
}

TEST(ZipEntryNames, NamesThatCouldLeaveTheFolderAreRefused) {
  // The explicit length keeps the NUL inside the string instead of ending it after "a".
  const std::string nul("a\0b", 3);
  const std::string cases[] = {"",
                               "/etc/passwd",
                               "//server/share",
                               "../x",
                               "a/../../x",
                               "a/..",
                               "./x",
                               "a/./b",
                               "a//b",
                               "a/b//",
                               "/",
                               "..",
                               "a\\b",
                               "..\\x",
                               "C:/x",
                               "c:x",
                               "Z:\\x",
                               nul,
                               "a\nb",
                               "a\x7f",
                               std::string(2000, 'a'),
                               std::string(300, 'b') + "/c"};
  // Only the presence of a problem is checked, not its wording, so messages can change freely.
  for (const auto& name : cases) EXPECT_NE(fw::zipEntryNameProblem(name), "") << name;
}

TEST(ZipExtract, CleanArchiveListsItsFilesAndBytes) {
  fwtest::TempDir dir;
  // The archives are generated by a script, so python3 must be available.
  ASSERT_EQ(fwtest::runProcess({"python3", fwtest::fixturePath("make_archives.py"), dir.path()}), 0);
  std::string dest = dir.file("out");
  std::filesystem::create_directories(dest);
  fw::ZipExtractResult result = fw::extractZip(dir.file("good.zip"), dest);
  ASSERT_TRUE(result.ok()) << result.error;
  // The order is compared too, and the folder entry "sounds/" is created but not listed.
  EXPECT_EQ(result.files, (std::vector<std::string>{"quilt2.grd", "images/logo.txt"}));
  // 18 x 200 = 3600 bytes for quilt2.grd plus the 7 of "logo v2" make 3607.
  EXPECT_EQ(result.bytes, 18u * 200u + 7u);
  EXPECT_TRUE(std::filesystem::is_directory(dest + "/sounds"));
  EXPECT_EQ(fwtest::readFile(dest + "/images/logo.txt"), "logo v2");
}

}  // namespace
