// A texture whose pixels live in an SDL surface and are uploaded lazily to each renderer that
// draws them. Loading therefore needs no window (tests and headless runs build whole screens
// before, or without, any renderer), and one image serves the window and offscreen renderers.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "framework/core/render_target.h"

namespace fw {

class SdlTexture : public Texture {
  friend struct fw::CreateAccess;

 public:
  // Takes ownership of surface (converted to the renderer's pixel format). Autoreleased; null
  // when surface is null.
  static SdlTexture* create(SDL_Surface* surface, std::string path);
  ~SdlTexture() override;

  int getPixelsWide() const override { return wide_; }
  int getPixelsHigh() const override { return high_; }
  const std::string& getPath() const override { return path_; }

  // The pixels, read from the image file again when the decoded copy was let go (null when
  // that fails).
  SDL_Surface* surface() const;
  // The image file the pixels came from (a full path): once the texture is uploaded to a
  // renderer the decoded copy is let go, and read again only if another renderer needs it.
  void setSourceFile(std::string fullPath) { sourceFile_ = std::move(fullPath); }
  // Whether the decoded pixels are in memory now.
  bool holdsPixels() const { return surface_ != nullptr; }
  // Every pixel's alpha is 255: drawn at full opacity it needs no blending.
  bool isOpaque() const { return opaque_; }

  // The pixels were changed in place (render textures): copies are refreshed before next use.
  void pixelsChanged();

  // This texture on the renderer known by serial, uploaded or refreshed as needed; null when
  // the upload fails.
  SDL_Texture* textureFor(SDL_Renderer* renderer, unsigned rendererSerial);

  // Drops every upload made for a renderer that is about to be destroyed.
  static void forgetRenderer(unsigned rendererSerial);

 private:
  struct Upload {
    unsigned rendererSerial;
    SDL_Texture* texture;
    unsigned version;
  };

  SdlTexture(SDL_Surface* surface, std::string path);
  SDL_Texture* upload(SDL_Renderer* renderer);

  mutable SDL_Surface* surface_;
  int wide_, high_;
  std::string path_;
  std::string sourceFile_;
  bool opaque_;
  unsigned version_ = 0;
  std::vector<Upload> uploads_;
};

}  // namespace fw
