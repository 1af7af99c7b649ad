// Font files opened once per size.
#include "framework/render/font_cache.h"

#include <cstdlib>

#include "framework/runtime/file_utils.h"

namespace fw {

namespace {

// Splits "file.ttc#1" into the file and the face index; a name without a valid suffix is face 0.
std::pair<std::string, long> splitFace(const std::string& fontFile) {
  size_t hash = fontFile.rfind('#');
  if (hash == std::string::npos || hash + 1 >= fontFile.size()) return {fontFile, 0};
  char* end = nullptr;
  long face = std::strtol(fontFile.c_str() + hash + 1, &end, 10);
  if (*end != '\0' || face < 0) return {fontFile, 0};
  return {fontFile.substr(0, hash), face};
}

}  // namespace

FontCache* FontCache::getInstance() {
  static auto* cache = new FontCache();
  return cache;
}

FontCache::FontCache() {
  if (!TTF_WasInit()) TTF_Init();
}

TTF_Font* FontCache::font(const std::string& fontFile, int pixelSize) {
  if (pixelSize <= 0) return nullptr;
  auto [file, face] = splitFace(fontFile);
  std::string path = FileUtils::getInstance()->fullPathForFilename(file);
  if (path.empty()) return nullptr;
  auto key = std::make_tuple(path, face, pixelSize);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, face);
  // A failed open is remembered too, so a bad file is not re-read for every label.
  fonts_[key] = font;
  return font;
}

void FontCache::clear() {
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  fonts_.clear();
}

}  // namespace fw
