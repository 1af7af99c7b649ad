// Preferred line breaks for Japanese in narrow boxes, with a width of one per full-width character
// and a half per ASCII character.
#include <gtest/gtest.h>

#include <string>

#include "screens/japanese_breaks.h"

namespace {

float widthOf(const std::string& line) {
  float width = 0;
  for (unsigned char c : line) {
    if (c < 0x80)
      width += 0.5f;  // ASCII
    else if (c >= 0xC0)
      width += 1.0f;  // the lead byte of a wider character
  }
  return width;
}

TEST(JapaneseBreaks, BreakAtWordBoundariesInsteadOfInsideWords) {
  struct Case {
    const char* text;
    float width;
    const char* expected;
  };
  const Case cases[] = {
      // Fits: unchanged.
      {"時間3分を追加", 9, "時間3分を追加"},
      // After the particle, not inside the katakana word.
      {"ランダムに5ブロック完成", 9, "ランダムに\n5ブロック完成"},
      // Never an opening bracket at a line end; the break after a comma drops its space.
      {"色付け3色セット（赤, オレンジ, 黄色）", 9, "色付け3色セット\n（赤, オレンジ,\n黄色）"},
      // A closing bracket or comma stays with what it closes.
      {"青い（赤）、黄色", 4, "青い\n（赤）、\n黄色"},
      // A text with its own line breaks is left alone.
      {"ゴールドが\n足りません", 3, "ゴールドが\n足りません"},
      // Latin text breaks at its spaces.
      {"12 color bundle", 3.5f, "12\ncolor\nbundle"},
      {"", 9, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(screens::breakJapaneseLines(c.text, widthOf, c.width), c.expected) << c.text;
}

TEST(JapaneseBreaks, APieceWiderThanTheBoxStaysWholeForTheFontToWrap) {
  EXPECT_EQ(screens::breakJapaneseLines("アイテムスロット", widthOf, 3), "アイテムスロット");
  EXPECT_EQ(screens::breakJapaneseLines("にアイテムスロット", widthOf, 3), "に\nアイテムスロット");
}

}  // namespace
