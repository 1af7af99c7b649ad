// Even line breaks: as few lines as a plain wrap needs, as even as that count allows, so no wrap
// leaves one short word or fragment alone on its last line; Japanese broken at its allowed points,
// at phrase boundaries where that keeps the lines about as even; Korean at its spaces.
#include <gtest/gtest.h>

#include <string>

#include "ui/text_lines.h"

namespace {

// Every ASCII character ten units wide, every other character (Japanese, Hangul) twenty.
float widthOf(const std::string& line) {
  float width = 0;
  for (unsigned char c : line) {
    if (c < 0x80)
      width += 10;
    else if (c >= 0xC0)
      width += 20;  // the lead byte of a wider character
  }
  return width;
}

std::string withoutSpacesAndBreaks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '\n') out += c;
  return out;
}

struct Case {
  const char* text;
  float width;
  const char* expected;
};

TEST(EvenLines, BreakEvenlyAndLeaveNoShortFragmentAlone) {
  const Case cases[] = {
      // The plain wrap gives "Do you want to quit the" / "game?".
      {"Do you want to quit the game?", 230, "Do you want to\nquit the game?"},
      {"Do you want to quit the game?", 400, "Do you want to quit the game?"},  // fits
      {"one two three four five six seven", 150, "one two three\nfour five\nsix seven"},
      {"Fairy-Tale Castle, piece 1", 200, "Fairy-Tale\nCastle, piece 1"},
      {"Supercalifragilistic word", 100, "Supercalifragilistic\nword"},  // a word wider than the width
      {"No\nrewrap of broken text", 50, "No\nrewrap of broken text"},
      // The plain wrap gives "...よろしい" / "ですか？"; the even break falls between the kanji and
      // its kana ending, not inside 終了 nor inside the katakana word.
      {"チュートリアルを終了してもよろしいですか？", 320, "チュートリアルを終了\nしてもよろしいですか？"},
      // Phrase boundaries where they keep the lines even: after a particle, before a number.
      {"アイテムスロットに空きがありません！", 240, "アイテムスロットに\n空きがありません！"},
      {"ランダムに5ブロック完成", 180, "ランダムに\n5ブロック完成"},
      {"ランダムに10ブロック完成", 180, "ランダムに\n10ブロック完成"},  // not "ランダムに10" / "ブロック完成"
      // Brackets stay with what they enclose.
      {"「SHOP」ボタンを押してください。", 200, "「SHOP」ボタンを\n押してください。"},
      {"色付け3色セット（赤, オレンジ, 黄色）", 240, "色付け3色セット（赤,\nオレンジ, 黄色）"},
      // A katakana word stays whole where any other break will do; one that cannot is cut in its
      // middle rather than one character off.
      {"これはゲームパッドです", 180, "これは\nゲームパッドです"},  // not "これはゲーム" / "パッドです"
      {"アイテム", 60, "アイ\nテム"},
      // Korean breaks at its spaces only, never inside "ON으로".
      {"게임 패드 줄의 버튼을 눌러서 ON으로 바꿔 주세요.", 300,
       "게임 패드 줄의 버튼을\n눌러서 ON으로 바꿔 주세요."},
      {"게임패드", 30, "게임패드"},  // no break point
      {"", 10, ""},
  };
  for (const Case& c : cases) {
    const std::string lines = ui::evenLines(c.text, widthOf, c.width);
    EXPECT_EQ(lines, c.expected) << c.text << " at " << c.width;
    // Only spaces at the breaks are ever dropped.
    EXPECT_EQ(withoutSpacesAndBreaks(lines), withoutSpacesAndBreaks(c.text)) << c.text;
  }
}

// A text broken by hand keeps its breaks, and each of its lines too wide is broken evenly on its own.
TEST(EvenLines, EachLineOfATextBrokenByHandOnItsOwn) {
  const Case cases[] = {
      {"Welcome!\nDo you want to quit the game?", 230, "Welcome!\nDo you want to\nquit the game?"},
      {"Do you want to quit the game?\nOK", 230, "Do you want to\nquit the game?\nOK"},
      {"Short\nlines\n", 230, "Short\nlines\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::evenLinesEach(c.text, widthOf, c.width), c.expected) << c.text;
}

}  // namespace
