// Reading a font's character map with FreeType.
#include "font_coverage.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

#include "catalogue/utf8.h"

namespace quiltc {

bool FontCoverage::load(const std::string& path, std::string* error) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    *error = "FreeType does not start";
    return false;
  }
  FT_Face face = nullptr;
  const bool opened = FT_New_Face(library, path.c_str(), 0, &face) == 0;
  if (opened && FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0) {
    drawable_.assign(0x110000, false);
    count_ = 0;
    FT_UInt glyph = 0;
    for (FT_ULong c = FT_Get_First_Char(face, &glyph); glyph != 0; c = FT_Get_Next_Char(face, c, &glyph)) {
      if (c < drawable_.size() && !drawable_[c]) {
        drawable_[c] = true;
        ++count_;
      }
    }
  } else {
    *error = opened ? "the font has no Unicode character map" : "cannot open the font " + path;
  }
  if (face != nullptr) FT_Done_Face(face);
  FT_Done_FreeType(library);
  return count_ > 0;
}

std::u32string undrawable(const FontCoverage& font, const std::string& utf8) {
  std::wstring wide;
  std::u32string missing;
  if (!catalogue::decodeUtf8(reinterpret_cast<const unsigned char*>(utf8.data()), utf8.size(), &wide))
    return U"\uFFFD";
  for (wchar_t w : wide) {
    const auto c = static_cast<char32_t>(w);
    if (!font.covers(c) && missing.find(c) == std::u32string::npos) missing.push_back(c);
  }
  return missing;
}

std::string describeCharacters(const std::u32string& characters) {
  std::string text;
  for (char32_t c : characters) {
    std::string glyph;
    // Control characters and NUL are shown by their code alone.
    if (c >= 0x20 && c != 0x7F) catalogue::encodeUtf8(std::wstring(1, static_cast<wchar_t>(c)), &glyph);
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    if (!text.empty()) text += ", ";
    text += glyph.empty() ? std::string(code) : "'" + glyph + "' (" + code + ")";
  }
  return text;
}

}  // namespace quiltc
