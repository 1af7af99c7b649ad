// Even line breaks: as few lines as a plain wrap needs, as even as that count allows, so no wrap
// leaves one short word alone on its last line.
#include <gtest/gtest.h>

#include <string>

#include "ui/text_lines.h"

namespace {

// Every character ten units wide.
float tenPerCharacter(const std::string& line) {
  return 10.0f * static_cast<float>(line.size());
}

struct Case {
  const char* text;
  float width;
  const char* expected;
};

TEST(EvenLines, BreakEvenlyAndLeaveNoShortWordAlone) {
  const Case cases[] = {
      // The plain wrap gives "Do you want to quit the" / "game?".
      {"Do you want to quit the game?", 230, "Do you want to\nquit the game?"},
      {"Do you want to quit the game?", 400, "Do you want to quit the game?"},  // fits
      {"one two three four five six seven", 150, "one two three\nfour five\nsix seven"},
      {"Fairy-Tale Castle, piece 1", 200, "Fairy-Tale\nCastle, piece 1"},
      {"Supercalifragilistic word", 100, "Supercalifragilistic\nword"},  // a word wider than the width
      {"No\nrewrap of broken text", 50, "No\nrewrap of broken text"},
      {"チュートリアル", 30, "チュートリアル"},  // no spaces: left to the caller
      {"", 10, ""},
  };
  for (const Case& c : cases) {
    const std::string lines = ui::evenLines(c.text, tenPerCharacter, c.width);
    EXPECT_EQ(lines, c.expected) << c.text << " at " << c.width;
    // Never more lines than a plain wrap, and none wider than the width unless a word is.
    size_t start = 0;
    for (size_t end; start <= lines.size(); start = end + 1) {
      end = lines.find('\n', start);
      if (end == std::string::npos) end = lines.size();
      const std::string line = lines.substr(start, end - start);
      if (line.find(' ') != std::string::npos && std::string(c.text).find('\n') == std::string::npos) {
        EXPECT_LE(tenPerCharacter(line), c.width) << line;
      }
    }
  }
}

}  // namespace
