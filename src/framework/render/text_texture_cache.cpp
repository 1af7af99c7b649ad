// Text textures by text and layout.
#include "framework/render/text_texture_cache.h"

namespace fw {

TextTextureCache* TextTextureCache::getInstance() {
  static auto* cache = new TextTextureCache();
  return cache;
}

SdlTexture* TextTextureCache::texture(const std::string& utf8, const TextLayout& layout) {
  Key key(utf8, layout.fontFile, layout.pixelSize, layout.wrapWidth, static_cast<int>(layout.align));
  auto found = textures_.find(key);
  if (found != textures_.end()) return found->second.get();
  SdlTexture* texture = SdlTexture::create(renderTextSurface(utf8, layout), "");
  // Failures are not kept: a font that appears later (an asset update) renders then.
  if (!texture) return nullptr;
  if (textures_.size() >= kUnusedCheckSize) removeUnused();
  textures_.emplace(std::move(key), texture);
  return texture;
}

void TextTextureCache::removeUnused() {
  for (auto it = textures_.begin(); it != textures_.end();)
    it = it->second->getReferenceCount() == 1 ? textures_.erase(it) : std::next(it);
}

}  // namespace fw
