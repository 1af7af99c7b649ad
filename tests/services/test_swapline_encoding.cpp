// What the cross-promotion client puts into form bodies, addresses and file names: values are
// percent-encoded so they cannot add fields or path parts, and icon names from the service are
// cut down to one plain file name joined to the icon folder with a separator.
#include <gtest/gtest.h>

#include <string>

#include "services/swapline_form.h"
#include "services/swapline_icon_name.h"

using namespace swapline;

namespace {

TEST(SwaplineForm, ValuesAreEncodedSoTheyCannotAddFields) {
  struct Case {
    std::string value, encoded;
  };
  const Case cases[] = {
      {"abc123", "abc123"},
      {"A-Z._~", "A-Z._~"},
      {"", ""},
      {"a b", "a+b"},
      {"k&AppKey=evil", "k%26AppKey%3Devil"},
      {"x+y", "x%2By"},
      {"100%", "100%25"},
      {"a/b?c#d", "a%2Fb%3Fc%23d"},
      {"line\r\nbreak", "line%0D%0Abreak"},
      {std::string("nul\0x", 5), "nul%00x"},
      {"퀼", "%ED%80%BC"},
  };
  for (const Case& c : cases) EXPECT_EQ(formEncode(c.value), c.encoded) << c.value;
  EXPECT_EQ(formBody({{"UserKey", "dev 1&x=2"}, {"AppKey", "qz7test0key"}, {"DestAppKey", "a=b"}}),
            "UserKey=dev+1%26x%3D2&AppKey=qz7test0key&DestAppKey=a%3Db");
}

TEST(SwaplineForm, PathSegmentsKeepNoSeparatorOrQuery) {
  EXPECT_EQ(pathSegmentEncode("tile_garden.png"), "tile_garden.png");
  EXPECT_EQ(pathSegmentEncode("../a b?.png#x"), "..%2Fa%20b%3F.png%23x");
  EXPECT_EQ(pathSegmentEncode("%2e"), "%252e");
}

TEST(SwaplineIconName, ReducedToOnePlainFileName) {
  struct Case {
    std::string raw, safe;
  };
  const Case cases[] = {
      {"a.png", "a.png"},
      {"Tile_Garden-2.PNG", "Tile_Garden-2.PNG"},
      {"/../x.db", "x.db"},
      {"../../settings.db", "settings.db"},
      {"..\\..\\evil.png", "evil.png"},
      {"dir/sub/ok.png", "ok.png"},
      {"/abs/", ""},
      {"..", ""},
      {".", ""},
      {"a/..", ""},
      {"", ""},
      {".hidden", ""},
      {"a..png", ""},
      {"a b.png", ""},
      {"a\x01.png", ""},
      {"a\n.png", ""},
      {std::string("a\0.png", 6), ""},
      {"a:b.png", ""},
      {"퀼.png", ""},
      {std::string(63, 'x'), std::string(63, 'x')},
      {std::string(64, 'x'), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(safeIconFileName(c.raw), c.safe) << c.raw;
}

TEST(SwaplineIconName, JoinedToTheFolderWithASeparator) {
  EXPECT_EQ(iconFilePath("/data/swapline_icon", "a.png"), "/data/swapline_icon/a.png");
  EXPECT_EQ(iconFilePath("/data/swapline_icon/", "a.png"), "/data/swapline_icon/a.png");
  // Names that are not already plain file names never become paths.
  EXPECT_EQ(iconFilePath("/data/swapline_icon", "/../x.db"), "");
  EXPECT_EQ(iconFilePath("/data/swapline_icon", ".."), "");
  EXPECT_EQ(iconFilePath("/data/swapline_icon", ""), "");
  EXPECT_EQ(iconFilePath("", "a.png"), "");
}

}  // namespace
