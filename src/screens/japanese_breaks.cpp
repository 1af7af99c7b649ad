// Preferred line breaks for Japanese: the text is cut into pieces at the break points, then the
// pieces are laid on lines greedily.
#include "screens/japanese_breaks.h"

#include <vector>

namespace screens {
namespace {

enum class Kind { Hiragana, Katakana, Opening, Closing, Separator, Other };

// The code point starting at text[i] and its length in bytes (the game's texts are valid UTF-8).
char32_t codePointAt(const std::string& text, size_t i, size_t* length) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  *length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (i + *length > text.size()) *length = text.size() - i;
  char32_t cp = *length == 1 ? lead : lead & (0xFF >> (*length + 1));
  for (size_t k = 1; k < *length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  return cp;
}

Kind kindOf(char32_t cp) {
  if (cp >= 0x3041 && cp <= 0x309F) return Kind::Hiragana;
  if ((cp >= 0x30A0 && cp <= 0x30FF) || cp == 0x30FC) return Kind::Katakana;
  switch (cp) {
    case U'(':
    case U'（':
    case U'「':
      return Kind::Opening;
    case U')':
    case U'）':
    case U'」':
    case U'、':
    case U'。':
    case U'！':
    case U'？':
      return Kind::Closing;
    case U' ':
    case U',':
    case U'，':
      return Kind::Separator;
    default:
      return Kind::Other;
  }
}

bool breaksBetween(Kind before, Kind after) {
  if (after == Kind::Closing || after == Kind::Separator) return false;
  if (after == Kind::Opening || before == Kind::Separator || before == Kind::Closing) return true;
  return (before == Kind::Hiragana || before == Kind::Katakana) && after != before;
}

std::vector<std::string> piecesOf(const std::string& text) {
  std::vector<std::string> pieces(1);
  Kind previous = Kind::Other;
  for (size_t i = 0; i < text.size();) {
    size_t length = 0;
    const Kind kind = kindOf(codePointAt(text, i, &length));
    if (i > 0 && breaksBetween(previous, kind)) pieces.emplace_back();
    pieces.back() += text.substr(i, length);
    previous = kind;
    i += length;
  }
  return pieces;
}

void dropTrailingSpaces(std::string* line) {
  while (!line->empty() && line->back() == ' ') line->pop_back();
}

}  // namespace

std::string breakJapaneseLines(const std::string& text, const TextWidth& widthOf, float maxWidth) {
  if (text.find('\n') != std::string::npos) return text;
  std::string out, line;
  for (const std::string& piece : piecesOf(text)) {
    std::string candidate = line + piece;
    std::string trimmed = candidate;
    dropTrailingSpaces(&trimmed);
    if (!line.empty() && widthOf(trimmed) > maxWidth) {
      dropTrailingSpaces(&line);
      out += line + "\n";
      candidate = piece;
    }
    line = candidate;
  }
  dropTrailingSpaces(&line);
  return out + line;
}

}  // namespace screens
