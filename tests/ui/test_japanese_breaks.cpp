// Where Japanese lines may break: never before closing punctuation or small kana, never after an
// opening bracket, preferably at phrase boundaries; Latin letters, digits and Hangul never between
// themselves (they break at spaces).
#include <gtest/gtest.h>

#include <string>

#include "ui/japanese_breaks.h"

namespace {

using ui::BreakRank;

// The first two code points of a UTF-8 text.
std::pair<char32_t, char32_t> firstTwo(const std::string& text) {
  std::size_t first = 0, second = 0;
  const char32_t a = ui::codePointAt(text, 0, &first);
  const char32_t b = ui::codePointAt(text, first, &second);
  return {a, b};
}

TEST(JapaneseBreaks, RankOfABreakBetweenTwoCharacters) {
  struct Case {
    const char* pair;
    BreakRank expected;
  };
  const Case cases[] = {
      // Never before closing punctuation, small kana, the prolonged sound mark or 々.
      {"か？", BreakRank::Never},
      {"す。", BreakRank::Never},
      {"ん、", BreakRank::Never},
      {"赤）", BreakRank::Never},
      {"ト」", BreakRank::Never},
      {"成!", BreakRank::Never},
      {"チュ", BreakRank::Never},
      {"しょ", BreakRank::Never},
      {"ロッ", BreakRank::Never},
      {"チー", BreakRank::Never},
      {"人々", BreakRank::Never},
      {"ト・", BreakRank::Never},
      // Never after an opening bracket, nor beside a straight quote.
      {"「S", BreakRank::Never},
      {"（赤", BreakRank::Never},
      {"'時", BreakRank::Never},
      {"加'", BreakRank::Never},
      // Latin, digits and Hangul only at spaces.
      {"ab", BreakRank::Never},
      {"10", BreakRank::Never},
      {"게임", BreakRank::Never},
      {"e’", BreakRank::Never},
      // Phrase boundaries: after hiragana, after a katakana word before kanji or a number, around
      // brackets and punctuation.
      {"を終", BreakRank::Phrase},
      {"にア", BreakRank::Phrase},
      {"に5", BreakRank::Phrase},
      {"ク完", BreakRank::Phrase},
      {"ト（", BreakRank::Phrase},
      {"」ボ", BreakRank::Phrase},
      {"、黄", BreakRank::Phrase},
      {"！ほ", BreakRank::Phrase},
      {"ド(", BreakRank::Phrase},
      {")で", BreakRank::Phrase},
      // Inside a phrase, between two kinds of character: a kanji and its kana ending, a kanji and
      // a number.
      {"了し", BreakRank::Character},
      {"間3", BreakRank::Character},
      // Inside a run of kanji or of hiragana, and between a katakana word and its particle.
      {"終了", BreakRank::InsideRun},
      {"よろ", BreakRank::InsideRun},
      {"ルを", BreakRank::InsideRun},
      // Inside a katakana word, and between a number or a Latin word and its counter or
      // particle: only when nothing else will do.
      {"ート", BreakRank::InsideWord},
      {"ブロ", BreakRank::InsideWord},
      {"0ブ", BreakRank::InsideWord},
      {"3分", BreakRank::InsideWord},
      {"Nに", BreakRank::InsideWord},
  };
  for (const Case& c : cases) {
    const auto [before, after] = firstTwo(c.pair);
    EXPECT_EQ(ui::japaneseBreakBetween(before, after), c.expected) << c.pair;
  }
}

TEST(JapaneseBreaks, CodePointsOfValidAndBrokenUtf8) {
  struct Case {
    std::string text;
    char32_t expected;
    std::size_t length;
  };
  const Case cases[] = {
      {"a", U'a', 1},
      {"\xC3\xA9", U'é', 2},
      {"を", U'を', 3},
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"\xE3\x82", 0xE3, 1},  // cut short: the lead byte alone
      {"\xE3"
       "ab",
       0xE3, 1},          // not followed by continuation bytes
      {"\x82", 0x82, 1},  // a stray continuation byte
  };
  for (const Case& c : cases) {
    std::size_t length = 0;
    EXPECT_EQ(ui::codePointAt(c.text, 0, &length), c.expected) << c.text;
    EXPECT_EQ(length, c.length) << c.text;
  }
}

}  // namespace
