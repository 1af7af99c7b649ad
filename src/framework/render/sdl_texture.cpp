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
    : surface_(surface), path_(std::move(path)), opaque_(isSurfaceOpaque(surface)) {
  liveTextures().insert(this);
}

SdlTexture::~SdlTexture() {
  liveTextures().erase(this);
  for (const Upload& upload : uploads_) SDL_DestroyTexture(upload.texture);
  SDL_FreeSurface(surface_);
}

void SdlTexture::pixelsChanged() {
  RedrawSignal::raise();
  ++version_;
  opaque_ = isSurfaceOpaque(surface_);
}

SDL_Texture* SdlTexture::textureFor(SDL_Renderer* renderer, unsigned rendererSerial) {
  auto found = std::find_if(uploads_.begin(), uploads_.end(),
                            [&](const Upload& u) { return u.rendererSerial == rendererSerial; });
  if (found == uploads_.end()) {
    SDL_Texture* texture = upload(renderer);
    RedrawSignal::raise();
    if (texture) uploads_.push_back({rendererSerial, texture, version_});
    return texture;
  }
  if (found->version != version_) {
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
