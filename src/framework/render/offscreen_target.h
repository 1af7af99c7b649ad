// Drawing into memory: a surface with SDL's software renderer over it. The headless backend,
// render textures and pixel-probe tests draw here; output is the same on every machine.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "framework/core/color.h"
#include "framework/render/sdl_render_target.h"

namespace fw {

class OffscreenTarget {
 public:
  // Null when the surface or the renderer cannot be made (size 0 or too large).
  static std::unique_ptr<OffscreenTarget> create(int pixelsWide, int pixelsHigh);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  SdlRenderTarget* target() { return target_.get(); }
  SDL_Surface* surface() { return surface_; }
  int pixelsWide() const { return surface_->w; }
  int pixelsHigh() const { return surface_->h; }

  void begin(const Color4B& clearColor = Color4B(0, 0, 0, 0)) { target_->beginFrame(clearColor); }
  // Rasterises everything drawn since begin() into the surface.
  void finish();

  // The pixel at x from the left and y from the top of the surface; transparent outside.
  Color4B pixelAt(int x, int y) const;
  // Writes the surface (after finish()) as PNG with alpha.
  bool savePng(const std::string& path);

 private:
  OffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer);

  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SdlRenderTarget> target_;
};

// The pixel at (x, y) from the top-left of a surface in the renderer's format.
Color4B surfacePixel(SDL_Surface* surface, int x, int y);

}  // namespace fw
