// Line breaks for Japanese in narrow boxes. Japanese has no spaces between words and the font's
// wrapping breaks it after any character, so a narrow box can split a katakana word in two or
// leave an opening bracket at the end of a line. breakJapaneseLines puts the breaks where
// Japanese typesetting prefers them instead: after a run of kana, before an opening bracket,
// after closing punctuation, a comma or a space. A piece still wider than the box is left to the font's
// wrapping.
#pragma once

#include <functional>
#include <string>

namespace screens {

// The width of a text on one line, in the units of maxWidth.
using TextWidth = std::function<float(const std::string& line)>;

// `text` with '\n' inserted so that each line is at most maxWidth wide where the preferred break
// points allow it; spaces at the end of a line are dropped. Text already holding a line break is
// returned as it is.
std::string breakJapaneseLines(const std::string& text, const TextWidth& widthOf, float maxWidth);

}  // namespace screens
