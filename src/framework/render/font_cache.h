// Open TrueType fonts by file and size. A font file name is looked up along the search paths; a
// collection's face is picked with a "#index" suffix ("NotoSansCJK-Bold.ttc#1").
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace fw {

class FontCache {
 public:
  static FontCache* getInstance();

  // The font at the given pixel size, opened on first use; null when the file is missing or
  // not a font.
  TTF_Font* font(const std::string& fontFile, int pixelSize);
  void clear();

 private:
  FontCache();
  std::map<std::tuple<std::string, long, int>, TTF_Font*> fonts_;  // path, face, size
};

}  // namespace fw
