// Where a line of Japanese may break. Japanese has no spaces between words, so a line may end
// between most characters; the rules of Japanese typesetting forbid some of those places and
// prefer others:
// - never before closing punctuation (、。）」！？ ...), small kana (ゃ ッ ...), the prolonged sound
//   mark ー or an iteration mark (々 ...), and never after an opening bracket (（「 ...);
// - preferably where a phrase ends: after a run of hiragana (a particle or a verb ending) followed
//   by another kind of character, after a katakana word followed by kanji or a number, before an
//   opening bracket and after closing punctuation;
// - elsewhere between two characters of which one is Japanese, when nothing better is near:
//   between characters of two kinds (a kanji and its kana ending) rather than inside a run of
//   kanji or of hiragana or between a katakana word and its particle;
// - inside a katakana word, or between a number or a Latin word and the counter or particle that
//   follows it ("10ブロック"), only when nothing else will do.
// Latin letters, digits and Hangul break only at spaces (the caller's business). Plain C++.
#pragma once

#include <cstddef>
#include <string>

namespace ui {

// From worst to best.
enum class BreakRank {
  Never,       // the two characters stay on one line
  InsideWord,  // inside a katakana word, or after a number or a Latin word: a last resort
  InsideRun,   // inside a run of kanji or of hiragana, or after a katakana word before its particle
  Character,   // between two kinds of character inside a phrase
  Phrase,      // a phrase boundary: the best place to break
};

// The rank of a break between two adjacent characters (code points) of a text, neither a space.
BreakRank japaneseBreakBetween(char32_t before, char32_t after);

// The code point of the UTF-8 text starting at text[at]; *length receives its length in bytes (at
// least 1, so a walk always moves on, even over bytes that are not valid UTF-8).
char32_t codePointAt(const std::string& text, std::size_t at, std::size_t* length);

}  // namespace ui
