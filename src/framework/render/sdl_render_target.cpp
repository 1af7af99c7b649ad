// Triangle batching and clipping over an SDL renderer.
#include "framework/render/sdl_render_target.h"

#include <algorithm>
#include <cmath>

#include "framework/render/sdl_texture.h"

namespace fw {

namespace {

unsigned nextRendererSerial() {
  static unsigned serial = 0;
  return ++serial;
}

bool sameColor(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

// When the four vertices are the corners of an axis-aligned rectangle in one colour, the order
// top-left, top-right, bottom-right, bottom-left; else false. SDL's software renderer copies
// such a quad as a rectangle only in this order and split 0 1 2 / 2 3 0, several times faster
// than rasterising two triangles.
bool rectangleCornerOrder(const SDL_Vertex* v, int order[4]) {
  float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
  for (int i = 1; i < 4; ++i) {
    if (!sameColor(v[i], v[0])) return false;
    minX = std::min(minX, v[i].position.x), maxX = std::max(maxX, v[i].position.x);
    minY = std::min(minY, v[i].position.y), maxY = std::max(maxY, v[i].position.y);
  }
  int seen = 0;
  for (int i = 0; i < 4; ++i) {
    bool left = v[i].position.x == minX, right = v[i].position.x == maxX;
    bool top = v[i].position.y == minY, bottom = v[i].position.y == maxY;
    if (!(left || right) || !(top || bottom) || minX == maxX || minY == maxY) return false;
    int slot = top ? (left ? 0 : 1) : (right ? 2 : 3);
    if (seen & (1 << slot)) return false;
    seen |= 1 << slot;
    order[slot] = i;
  }
  return true;
}

// Whether two triangles over four vertices use every vertex and share one diagonal, i.e. they
// tile the quad the four corners span.
bool tilesQuad(const int* indices) {
  int uses[4] = {0, 0, 0, 0};
  for (int i = 0; i < 6; ++i) {
    if (indices[i] < 0 || indices[i] > 3) return false;
    ++uses[indices[i]];
  }
  int shared = 0;
  for (int count : uses) {
    if (count == 0) return false;
    if (count == 2) ++shared;
  }
  return shared == 2;
}

}  // namespace

SdlRenderTarget::SdlRenderTarget(SDL_Renderer* renderer)
    : renderer_(renderer), serial_(nextRendererSerial()) {
  vertices_.reserve(4096);
  indices_.reserve(6144);
  readOutputSize();
}

SdlRenderTarget::~SdlRenderTarget() {
  SdlTexture::forgetRenderer(serial_);
}

void SdlRenderTarget::setDesignSize(const Size& size) {
  if (size.width > 0 && size.height > 0) designSize_ = size;
  readOutputSize();
}

void SdlRenderTarget::readOutputSize() {
  if (SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_) != 0) outputW_ = outputH_ = 0;
  scaleX_ = outputW_ / designSize_.width;
  scaleY_ = outputH_ / designSize_.height;
}

void SdlRenderTarget::beginFrame(const Color4B& clearColor) {
  vertices_.clear();
  indices_.clear();
  batchTexture_ = nullptr;
  clips_.clear();
  clippedAway_ = false;
  stats_ = {};
  readOutputSize();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderTarget::flush() {
  if (indices_.empty()) return;
  SDL_Texture* texture = nullptr;
  if (batchTexture_) {
    texture = batchTexture_->textureFor(renderer_, serial_);
    // Opaque images at full opacity are copied without blending, much faster in software.
    bool blend = batchTranslucent_ || !batchTexture_->isOpaque();
    if (texture) SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  }
  if (!batchTexture_ || texture) {
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++stats_.batches;
    stats_.triangles += static_cast<int>(indices_.size() / 3);
  }
  vertices_.clear();
  indices_.clear();
  batchTranslucent_ = false;
}

void SdlRenderTarget::appendVertex(const Vertex& v) {
  SDL_Vertex out;
  out.position.x = v.x * scaleX_;
  out.position.y = (designSize_.height - v.y) * scaleY_;
  out.color = SDL_Color{v.r, v.g, v.b, v.a};
  out.tex_coord.x = v.u;
  out.tex_coord.y = v.v;
  if (v.a != 255) batchTranslucent_ = true;
  vertices_.push_back(out);
}

void SdlRenderTarget::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                    const int* indices, int indexCount) {
  if (clippedAway_ || !vertices || vertexCount <= 0) return;
  // Textures from elsewhere (test doubles) cannot be drawn here; they draw as nothing.
  auto* sdlTexture = const_cast<SdlTexture*>(dynamic_cast<const SdlTexture*>(texture));
  if (texture && !sdlTexture) return;
  if (sdlTexture != batchTexture_) {
    flush();
    batchTexture_ = sdlTexture;
  }
  int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < vertexCount; ++i) appendVertex(vertices[i]);
  if (vertexCount == 4 && indexCount == 6 && indices && tilesQuad(indices)) {
    int order[4];
    if (rectangleCornerOrder(&vertices_[static_cast<size_t>(base)], order)) {
      SDL_Vertex corners[4];
      for (int i = 0; i < 4; ++i) corners[i] = vertices_[static_cast<size_t>(base + order[i])];
      std::copy(corners, corners + 4, vertices_.begin() + base);
      indices_.insert(indices_.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
      return;
    }
  }
  if (!indices) {
    for (int i = 0; i + 2 < vertexCount; i += 3)
      indices_.insert(indices_.end(), {base + i, base + i + 1, base + i + 2});
    return;
  }
  for (int i = 0; i + 2 < indexCount; i += 3) {
    // A triangle naming a vertex outside this call is dropped rather than read out of bounds.
    int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
    indices_.insert(indices_.end(), {base + a, base + b, base + c});
  }
}

void SdlRenderTarget::pushClip(const Rect& designRect) {
  flush();
  clips_.push_back(clips_.empty() ? designRect : clips_.back().intersection(designRect));
  applyClip();
}

void SdlRenderTarget::popClip() {
  if (clips_.empty()) return;
  flush();
  clips_.pop_back();
  applyClip();
}

void SdlRenderTarget::applyClip() {
  clippedAway_ = false;
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Rect& r = clips_.back();
  int left = static_cast<int>(std::lround(r.getMinX() * scaleX_));
  int right = static_cast<int>(std::lround(r.getMaxX() * scaleX_));
  int top = static_cast<int>(std::lround((designSize_.height - r.getMaxY()) * scaleY_));
  int bottom = static_cast<int>(std::lround((designSize_.height - r.getMinY()) * scaleY_));
  if (right <= left || bottom <= top) {
    clippedAway_ = true;
    return;
  }
  SDL_Rect pixels{left, top, right - left, bottom - top};
  SDL_RenderSetClipRect(renderer_, &pixels);
}

}  // namespace fw
