// Surface-backed textures and their per-renderer uploads.
#include "framework/render/sdl_texture.h"

#include <algorithm>
#include <unordered_set>

#include "framework/core/redraw_signal.h"
#include "framework/render/image_io.h"

namespace fw {

namespace {

// Every live texture, so a renderer going away can take its uploads with it.
std::unordered_set<SdlTexture*>& liveTextures() {
  static auto* textures = new std::unordered_set<SdlTexture*>();
  return *textures;
}

}  // namespace

SdlTexture* SdlTexture::create(SDL_Surface* surface, std::string path) {
  surface = convertToImageSurface(surface);
  if (!surface) return nullptr;
  return createAutoreleased<SdlTexture>(surface, std::move(path));
}

SdlTexture::SdlTexture(SDL_Surface* surface, std::string path)
    : surface_(surface),
      wide_(surface->w),
      high_(surface->h),
      path_(std::move(path)),
      opaque_(isSurfaceOpaque(surface)) {
  liveTextures().insert(this);
}

SdlTexture::~SdlTexture() {
  liveTextures().erase(this);
  for (const Upload& upload : uploads_) SDL_DestroyTexture(upload.texture);
  SDL_FreeSurface(surface_);
}

SDL_Surface* SdlTexture::surface() const {
  if (surface_ || sourceFile_.empty()) return surface_;
  SDL_Surface* reread = convertToImageSurface(loadImageFile(sourceFile_));
  // The file changed under the texture (an update replaced it): its old size is what the
  // sprites drawing it were laid out for, so it is not used.
  if (reread && (reread->w != wide_ || reread->h != high_)) {
    SDL_FreeSurface(reread);
    reread = nullptr;
  }
  surface_ = reread;
  return surface_;
}

void SdlTexture::pixelsChanged() {
  RedrawSignal::raise();
  ++version_;
  opaque_ = isSurfaceOpaque(surface());
}

SDL_Texture* SdlTexture::textureFor(SDL_Renderer* renderer, unsigned rendererSerial) {
  auto found = std::find_if(uploads_.begin(), uploads_.end(),
                            [&](const Upload& u) { return u.rendererSerial == rendererSerial; });
  if (found == uploads_.end()) {
    SDL_Texture* texture = surface() ? upload(renderer) : nullptr;
    RedrawSignal::raise();
    if (!texture) return nullptr;
    uploads_.push_back({rendererSerial, texture, version_});
    // An image read from a file lives on in the renderer's copy; the file has it for any other.
    if (!sourceFile_.empty()) {
      SDL_FreeSurface(surface_);
      surface_ = nullptr;
    }
    return texture;
  }
  if (found->version != version_ && surface()) {
    SDL_UpdateTexture(found->texture, nullptr, surface_->pixels, surface_->pitch);
    found->version = version_;
  }
  return found->texture;
}

SDL_Texture* SdlTexture::upload(SDL_Renderer* renderer) {
  // Static for images; render textures change, but rarely enough to re-send the whole surface.
  return SDL_CreateTextureFromSurface(renderer, surface_);
}

void SdlTexture::forgetRenderer(unsigned rendererSerial) {
  for (SdlTexture* texture : liveTextures()) {
    auto& uploads = texture->uploads_;
    for (auto it = uploads.begin(); it != uploads.end();) {
      if (it->rendererSerial != rendererSerial) {
        ++it;
        continue;
      }
      SDL_DestroyTexture(it->texture);
      it = uploads.erase(it);
    }
  }
}

}  // namespace fw
