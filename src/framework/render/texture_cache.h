// The texture cache: an image file found along the search paths is loaded once and shared by
// every sprite that names it. A missing or unreadable file gives no texture (null), never a crash.
#pragma once

#include <map>
#include <string>

#include "framework/core/ref.h"
#include "framework/render/sdl_texture.h"

namespace fw {

class TextureCache {
 public:
  static TextureCache* getInstance();

  // The texture of the image file (PNG or JPEG) named along the search paths, loaded on first
  // use; null when it cannot be found or read. The cache keeps it until removed.
  SdlTexture* addImage(const std::string& file);
  // The texture already loaded for the file, or null; never loads.
  SdlTexture* getTextureForKey(const std::string& file) const;

  void removeTextureForKey(const std::string& file);
  // Drops textures that nothing but the cache uses any more.
  void removeUnusedTextures();
  void removeAllTextures();
  size_t size() const { return textures_.size(); }

 private:
  // Keyed by the resolved path, so two names of one file share a texture.
  std::map<std::string, RefPtr<SdlTexture>> textures_;
};

}  // namespace fw
