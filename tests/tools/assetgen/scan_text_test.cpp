// The character scan that feeds the font subset: code points of UTF-8 text, robustness against
// malformed bytes, the file walk, and rewriting the list only when it changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scan_text.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

TEST(ScanText, CollectsCodePointsBeyondAscii) {
  struct Case {
    std::string text;
    std::set<char32_t> expected;
  };
  const Case cases[] = {
      {"plain ascii", {}},
      {"完成! 完成", {U'完', U'成'}},
      {"게임 ゲーム ©", {U'게', U'임', U'ゲ', U'ー', U'ム', U'©'}},
      {"\xf0\x9f\x98\x80", {U'\U0001F600'}},
      {"ok\xff\xfe?", {}},  // stray bytes are skipped
      {"\xe5\xae", {}},     // a truncated sequence at the end
      {"\xe5"
       "a\xae"
       "完",
       {U'完'}},  // a broken sequence does not swallow what follows
  };
  for (const Case& c : cases) EXPECT_EQ(assetgen::nonAsciiCodePoints(c.text), c.expected) << c.text;
  EXPECT_EQ(assetgen::toUtf8({U'完', U'가', U'©'}), "©完가");
}

TEST(ScanText, WalksSourceFoldersAndNamedFiles) {
  fwtest::TempDir folder("scan-text");
  fs::path dir = folder.path();
  fs::create_directories(dir / "src" / "ui");
  std::ofstream(dir / "src" / "ui" / "texts.cpp") << "const char* k = \"完成\";";
  std::ofstream(dir / "src" / "ui" / "texts.h") << "// 効";
  std::ofstream(dir / "src" / "w00.quilt") << "name.ja: 庭";
  std::ofstream(dir / "src" / "notes.md") << "業";  // not a text source below a folder
  std::ofstream(dir / "strings.txt") << "選択";     // named as a root: read whatever its name
  std::set<char32_t> found = assetgen::scanTextSources(
      {(dir / "src").string(), (dir / "missing").string(), (dir / "strings.txt").string()});
  EXPECT_EQ(found, (std::set<char32_t>{U'完', U'成', U'効', U'庭', U'選', U'択'}));
}

TEST(ScanText, RewritesTheListOnlyWhenItChanges) {
  fwtest::TempDir folder("scan-list");
  fs::path file = folder.file("list.txt");
  ASSERT_TRUE(assetgen::writeIfChanged(file.string(), "完成"));
  auto stamp = fs::last_write_time(file);
  fs::last_write_time(file, stamp - std::chrono::hours(1));
  ASSERT_TRUE(assetgen::writeIfChanged(file.string(), "完成"));
  EXPECT_EQ(fs::last_write_time(file), stamp - std::chrono::hours(1)) << "same text must not touch the file";
  ASSERT_TRUE(assetgen::writeIfChanged(file.string(), "完成効"));
  EXPECT_EQ(fwtest::readFile(file.string()), "完成効");
  EXPECT_FALSE(assetgen::writeIfChanged(folder.file("no_dir/x/list.txt"), "x"));
}
