// Loading and saving image surfaces with SDL2_image.
#include "framework/render/image_io.h"

#include <SDL_image.h>

#include <filesystem>
#include <system_error>

#include "framework/render/image_probe.h"

namespace fw {

namespace {

// Larger images are refused: no screen needs them and a damaged header could ask for gigabytes.
constexpr int kMaxImageSide = 8192;

// The static initialiser runs IMG_Init once, on the first call. The comma operator makes ready
// true whatever IMG_Init returns, so a codec that did not start shows up only as a failed load or
// save.
void initImageCodecs() {
  static const bool ready = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
  (void)ready;
}

}  // namespace

SDL_Surface* createImageSurface(int pixelsWide, int pixelsHigh) {
  if (pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > kMaxImageSide || pixelsHigh > kMaxImageSide) {
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixelsWide, pixelsHigh, 32, kSurfacePixelFormat);
  if (surface) SDL_FillRect(surface, nullptr, 0);
  return surface;
}

SDL_Surface* convertToImageSurface(SDL_Surface* surface) {
  // The caller must go on with the returned pointer alone: it is either the surface passed in or a
  // new one that replaces it. When conversion fails the original is freed as well.
  if (!surface || surface->format->format == kSurfacePixelFormat) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kSurfacePixelFormat, 0);
  SDL_FreeSurface(surface);
  return converted;
}

SDL_Surface* loadImageFile(const std::string& path) {
  if (path.empty()) return nullptr;
  initImageCodecs();
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (surface && (surface->w > kMaxImageSide || surface->h > kMaxImageSide)) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return convertToImageSurface(surface);
}

SDL_Surface* decodeImage(const std::string& bytes, int maxSide) {
  const std::optional<ImageHeaderSize> size = probeImageSize(bytes);
  // A maxSide above kMaxImageSide refuses every image, even a tiny one, so callers must stay
  // within 8192.
  if (!size || size->width > maxSide || size->height > maxSide || maxSide > kMaxImageSide) return nullptr;
  initImageCodecs();
  // SDL reads the bytes in place, without a copy, so they must stay alive until the load below has
  // finished.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return nullptr;
  // The 1 makes SDL_image close source whether or not decoding works, so no path here closes it.
  SDL_Surface* surface = IMG_Load_RW(source, 1);
  // The decoder's own idea of the size must agree with the header that was checked.
  if (surface && (surface->w != size->width || surface->h != size->height)) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return convertToImageSurface(surface);
}

bool saveSurfacePng(SDL_Surface* surface, const std::string& path) {
  if (!surface || path.empty()) return false;
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // The error code is ignored: if the folder could not be made, the save below fails and reports
  // it.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  initImageCodecs();
  return IMG_SavePNG(surface, path.c_str()) == 0;
}

bool isSurfaceOpaque(SDL_Surface* surface) {
  // Another pixel format counts as not opaque, since the shift below finds alpha only in ARGB8888.
  if (!surface || surface->format->format != kSurfacePixelFormat) return false;
  SDL_LockSurface(surface);
  bool opaque = true;
  for (int y = 0; y < surface->h && opaque; ++y) {
    // Rows are stepped by pitch, in bytes, because a row may be padded beyond its pixels.
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] >> 24) != 0xFF) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(surface);
  return opaque;
}

}  // namespace fw
