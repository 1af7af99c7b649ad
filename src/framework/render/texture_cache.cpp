// Shared image textures by resolved file path.
#include "framework/render/texture_cache.h"

#include "framework/render/image_io.h"
#include "framework/runtime/file_utils.h"

namespace fw {

TextureCache* TextureCache::getInstance() {
  static auto* cache = new TextureCache();
  return cache;
}

SdlTexture* TextureCache::addImage(const std::string& file) {
  std::string path = FileUtils::getInstance()->fullPathForFilename(file);
  if (path.empty()) return nullptr;
  auto found = textures_.find(path);
  if (found != textures_.end()) return found->second.get();
  // The name as the caller gave it is what the tree dump shows as the node's texture.
  SdlTexture* texture = SdlTexture::create(loadImageFile(path), file);
  if (!texture) return nullptr;
  texture->setSourceFile(path);
  textures_.emplace(path, texture);
  return texture;
}

SdlTexture* TextureCache::getTextureForKey(const std::string& file) const {
  std::string path = FileUtils::getInstance()->fullPathForFilename(file);
  auto found = textures_.find(path);
  return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& file) {
  textures_.erase(FileUtils::getInstance()->fullPathForFilename(file));
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    bool onlyCache = it->second->getReferenceCount() == 1;
    it = onlyCache ? textures_.erase(it) : std::next(it);
  }
}

void TextureCache::removeAllTextures() {
  textures_.clear();
}

}  // namespace fw
