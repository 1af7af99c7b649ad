// Helpers shared by the asset tests (see asset_files.h).
#include "asset_files.h"

#include <fstream>
#include <set>

#include "scan_text.h"

namespace assetgen_test {

std::vector<std::string> readAssetList(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    names.push_back(line);
  }
  return names;
}

bool decodeUtf8(const std::string& s, std::u32string* out) {
  out->clear();
  for (size_t i = 0; i < s.size();) {
    char32_t cp = 0;
    int len = assetgen::utf8SequenceAt(s, i, &cp);
    if (len == 0) return false;
    out->push_back(cp);
    i += len;
  }
  return true;
}

std::u32string missingGlyphs(TTF_Font* font, const std::string& text) {
  std::u32string cps, missing;
  if (!decodeUtf8(text, &cps)) return U"\uFFFD";
  for (char32_t c : cps) {
    if (c < 0x20 || c == 0x7f) continue;
    if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) && missing.find(c) == std::u32string::npos)
      missing.push_back(c);
  }
  return missing;
}

std::string toUtf8(char32_t c) {
  return assetgen::toUtf8(std::set<char32_t>{c});
}

}  // namespace assetgen_test
