// Software rendering into a surface.
#include "framework/render/offscreen_target.h"

#include "framework/render/image_io.h"

namespace fw {

// Makes an SDL surface with a software renderer over it, draws through an SdlRenderTarget and
// reads the pixels back from the surface's memory. The order is begin(), drawing through target(),
// then finish(), which flushes the target first and SDL's own command queue second; pixels read
// earlier can miss queued drawing. The surface and the renderer are owned here from the
// constructor on.
std::unique_ptr<OffscreenTarget> OffscreenTarget::create(int pixelsWide, int pixelsHigh) {
  SDL_Surface* surface = createImageSurface(pixelsWide, pixelsHigh);
  if (!surface) return nullptr;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<OffscreenTarget>(new OffscreenTarget(surface, renderer));
}

OffscreenTarget::OffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer)
    : surface_(surface), renderer_(renderer), target_(std::make_unique<SdlRenderTarget>(renderer)) {
  target_->setDesignSize(Size(static_cast<float>(surface->w), static_cast<float>(surface->h)));
}

OffscreenTarget::~OffscreenTarget() {
  target_.reset();  // drops texture uploads while the renderer still exists
  // The renderer draws into surface_, so it must go before the surface does.
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

void OffscreenTarget::finish() {
  target_->flush();
  SDL_RenderFlush(renderer_);
}

Color4B OffscreenTarget::pixelAt(int x, int y) const {
  return surfacePixel(surface_, x, y);
}

bool OffscreenTarget::savePng(const std::string& path) {
  return saveSurfacePng(surface_, path);
}

Color4B surfacePixel(SDL_Surface* surface, int x, int y) {
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return Color4B(0, 0, 0, 0);
  SDL_LockSurface(surface);
  // pitch counts bytes, padding included, so the row is found in bytes first and x then steps over
  // 4-byte pixels.
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
  SDL_UnlockSurface(surface);
  Uint8 r, g, b, a;
  SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
  return Color4B(r, g, b, a);
}

}  // namespace fw
