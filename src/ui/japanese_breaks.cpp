// The kinds of characters the Japanese break rules tell apart, and the rules.
#include "ui/japanese_breaks.h"

#include <string_view>

namespace ui {
namespace {

enum class Kind {
  Hiragana,
  Katakana,
  Ideograph,  // kanji, and full-width letters and digits
  Opening,    // never at a line end
  Closing,    // never at a line start; a phrase ends after it
  Glue,       // straight quotes, which may open or close: never broken on either side
  Other,      // Latin letters, digits, Hangul, symbols: broken at spaces only
};

struct CharInfo {
  Kind kind;
  bool japanese;  // a Japanese character or punctuation mark, which lines may break beside
  bool noStart;   // small kana, the prolonged sound mark, iteration marks: never at a line start
};

// Small kana, the prolonged sound marks and the iteration marks: never at a line start.
constexpr std::u32string_view kNoStartLetters =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーｰ々〻ゝゞヽヾ";
constexpr std::u32string_view kOpenings = U"([{‘“（［｛「『【〔〈《〖〘〝｢";
constexpr std::u32string_view kClosings =
    U")]},.!?:;’”）］｝」』】〕〉》〗〙〞〟、。，．！？：；〜～　・…‥｣､｡･";
constexpr std::u32string_view kGlue = U"'\"";

bool isIn(std::u32string_view set, char32_t cp) {
  return set.find(cp) != std::u32string_view::npos;
}

bool isNoStartLetter(char32_t cp) {
  return isIn(kNoStartLetters, cp) || (cp >= 0x31F0 && cp <= 0x31FF);  // small katakana extensions
}

// Punctuation of both widths; *found is false (and the kind Other) when cp is none of these.
Kind punctuationKind(char32_t cp, bool* found) {
  *found = true;
  if (isIn(kOpenings, cp)) return Kind::Opening;
  if (isIn(kClosings, cp)) return Kind::Closing;
  if (isIn(kGlue, cp)) return Kind::Glue;
  *found = false;
  return Kind::Other;
}

bool isJapaneseRange(char32_t cp) {
  return (cp >= 0x3000 && cp <= 0x30FF) ||  // CJK punctuation, hiragana, katakana
         (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0xFF01 && cp <= 0xFF9F) ||  // full and half-width forms
         cp == U'…' || cp == U'‥';
}

Kind letterKind(char32_t cp, bool japanese) {
  if (cp >= 0x3041 && cp <= 0x309F) return Kind::Hiragana;
  if ((cp >= 0x30A0 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0xFF66 && cp <= 0xFF9F))
    return Kind::Katakana;
  return japanese ? Kind::Ideograph : Kind::Other;
}

CharInfo infoOf(char32_t cp) {
  const bool japanese = isJapaneseRange(cp);
  bool punctuation = false;
  const Kind kind = punctuationKind(cp, &punctuation);
  if (punctuation) return {kind, japanese, false};
  return {letterKind(cp, japanese), japanese, isNoStartLetter(cp)};
}

}  // namespace

BreakRank japaneseBreakBetween(char32_t before, char32_t after) {
  const CharInfo a = infoOf(before), b = infoOf(after);
  if (!a.japanese && !b.japanese) return BreakRank::Never;
  if (a.kind == Kind::Opening || a.kind == Kind::Glue) return BreakRank::Never;
  if (b.kind == Kind::Closing || b.kind == Kind::Glue || b.noStart) return BreakRank::Never;
  if (b.kind == Kind::Opening || a.kind == Kind::Closing) return BreakRank::Phrase;
  if (a.kind == Kind::Hiragana && b.kind != Kind::Hiragana) return BreakRank::Phrase;
  if (a.kind == Kind::Katakana && (b.kind == Kind::Ideograph || b.kind == Kind::Other))
    return BreakRank::Phrase;
  // A number or a Latin word keeps the counter or particle that follows it ("10ブロック").
  if ((a.kind == Kind::Katakana && b.kind == Kind::Katakana) || a.kind == Kind::Other)
    return BreakRank::InsideWord;
  // A katakana word keeps its particle as a run keeps its characters.
  if (a.kind == b.kind || (a.kind == Kind::Katakana && b.kind == Kind::Hiragana)) return BreakRank::InsideRun;
  return BreakRank::Character;
}

char32_t codePointAt(const std::string& text, std::size_t at, std::size_t* length) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  const std::size_t size = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  *length = 1;
  // A sequence cut short or broken: its lead byte stands alone.
  if (size == 1 || at + size > text.size()) return lead;
  char32_t cp = lead & (0xFF >> (size + 1));
  for (std::size_t k = 1; k < size; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return lead;
    cp = (cp << 6) | (next & 0x3F);
  }
  *length = size;
  return cp;
}

}  // namespace ui
