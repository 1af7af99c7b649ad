// Rendered text shared between labels. Text is rendered white on transparent and every label
// tints it by vertex colour, so labels showing the same text in the same font, size, wrap width
// and alignment (an outlined caption is nine of them) can all draw one texture.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <tuple>

#include "framework/core/ref.h"
#include "framework/render/sdl_texture.h"
#include "framework/render/text_render.h"

namespace fw {

class TextTextureCache {
 public:
  static TextTextureCache* getInstance();

  // The text rendered with the layout, rendered on first use; null when nothing can be rendered
  // (empty text, a missing font).
  SdlTexture* texture(const std::string& utf8, const TextLayout& layout);
  // Drops the textures no label uses any more.
  void removeUnused();
  void clear() { textures_.clear(); }
  std::size_t size() const { return textures_.size(); }

  // Past this many entries, unused ones are dropped before a new one is added (a clock label
  // makes a new text every second).
  static constexpr std::size_t kUnusedCheckSize = 256;

 private:
  using Key = std::tuple<std::string, std::string, int, int, int>;  // text, font, size, wrap, align
  std::map<Key, RefPtr<SdlTexture>> textures_;
};

}  // namespace fw
