// Triangle batching and clipping over an SDL renderer.
#include "framework/render/sdl_render_target.h"

#include <algorithm>
#include <cmath>

#include "framework/render/quad_layout.h"
#include "framework/render/sdl_texture.h"

namespace fw {

namespace {

unsigned nextRendererSerial() {
  static unsigned serial = 0;
  return ++serial;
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
  viewport_ = fitDesign(designSize_, Size(static_cast<float>(outputW_), static_cast<float>(outputH_)));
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

SDL_Vertex SdlRenderTarget::toPixels(const Vertex& v) {
  if (v.a != 255) batchTranslucent_ = true;
  SDL_Vertex out;
  const Vec2 pixel = viewport_.toOutput(Vec2(v.x, v.y));
  out.position.x = pixel.x;
  out.position.y = pixel.y;
  out.color = SDL_Color{v.r, v.g, v.b, v.a};
  out.tex_coord.x = v.u;
  out.tex_coord.y = v.v;
  return out;
}

int SdlRenderTarget::batchIndexOf(const Vertex* vertices, int index) {
  int& slot = remap_[static_cast<size_t>(index)];
  if (slot < 0) {
    slot = static_cast<int>(vertices_.size());
    vertices_.push_back(toPixels(vertices[index]));
  }
  return slot;
}

void SdlRenderTarget::appendQuad(const Vertex* vertices, const int corners[4], bool textured) {
  SDL_Vertex pixels[4];
  const SDL_Vertex* refs[4];
  for (int i = 0; i < 4; ++i) pixels[i] = toPixels(vertices[corners[i]]), refs[i] = &pixels[i];
  if (outsideOutput(pixels)) return;
  int order[4];
  int base = static_cast<int>(vertices_.size());
  if (plainRectangleOrder(refs, textured, order)) {
    // SDL copies a flat rectangle with its position and width truncated separately, which can
    // leave a one-pixel gap between rectangles that touch (nine-slice pieces, tiled patches).
    // Whole-pixel corners make touching rectangles share their edges exactly at any scale.
    SDL_Vertex rounded[4];
    for (int k = 0; k < 4; ++k) {
      rounded[k] = pixels[order[k]];
      rounded[k].position = SDL_FPoint{std::round(rounded[k].position.x), std::round(rounded[k].position.y)};
    }
    if (textured && copyFlippedRectangle(rounded)) return;
    vertices_.insert(vertices_.end(), rounded, rounded + 4);
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    return;
  }
  // Four triangles around the centre: correct for any affine quad and never taken for a
  // rectangle copy.
  SDL_Vertex centre = pixels[0];
  centre.position = SDL_FPoint{0, 0};
  centre.tex_coord = SDL_FPoint{0, 0};
  for (const SDL_Vertex& p : pixels) {
    centre.position.x += p.position.x / 4, centre.position.y += p.position.y / 4;
    centre.tex_coord.x += p.tex_coord.x / 4, centre.tex_coord.y += p.tex_coord.y / 4;
  }
  vertices_.insert(vertices_.end(), pixels, pixels + 4);
  vertices_.push_back(centre);
  for (int i = 0; i < 4; ++i) indices_.insert(indices_.end(), {base + 4, base + i, base + (i + 1) % 4});
}

// A quad wholly beside the output draws nothing; SDL's software renderer would still prepare it
// (for a mirrored picture, a scratch surface of the quad's whole size each frame).
bool SdlRenderTarget::outsideOutput(const SDL_Vertex pixels[4]) const {
  float minX = pixels[0].position.x, maxX = minX, minY = pixels[0].position.y, maxY = minY;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, pixels[i].position.x), maxX = std::max(maxX, pixels[i].position.x);
    minY = std::min(minY, pixels[i].position.y), maxY = std::max(maxY, pixels[i].position.y);
  }
  return maxX <= 0 || maxY <= 0 || minX >= static_cast<float>(outputW_) ||
         minY >= static_cast<float>(outputH_);
}

// A mirrored rectangle (corners top-left, top-right, bottom-right, bottom-left) goes to SDL as a
// flipped copy: SDL only turns unmirrored rectangles of two triangles into copies and rasterises
// mirrored ones through a scratch surface of their whole size. The batch so far is submitted
// first, so the drawing order stays. False when it is not mirrored (the batch takes it).
bool SdlRenderTarget::copyFlippedRectangle(const SDL_Vertex corners[4]) {
  const SDL_Vertex &tl = corners[0], &br = corners[2];
  const bool flipX = br.tex_coord.x < tl.tex_coord.x, flipY = br.tex_coord.y < tl.tex_coord.y;
  if (!flipX && !flipY) return false;
  SDL_Texture* texture = batchTexture_ ? batchTexture_->textureFor(renderer_, serial_) : nullptr;
  if (!texture) return false;
  const float w = static_cast<float>(batchTexture_->getPixelsWide());
  const float h = static_cast<float>(batchTexture_->getPixelsHigh());
  const float u0 = std::min(tl.tex_coord.x, br.tex_coord.x) * w,
              u1 = std::max(tl.tex_coord.x, br.tex_coord.x) * w;
  const float v0 = std::min(tl.tex_coord.y, br.tex_coord.y) * h,
              v1 = std::max(tl.tex_coord.y, br.tex_coord.y) * h;
  const SDL_Rect source{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
                        static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(v1 - v0))};
  if (source.w <= 0 || source.h <= 0) return false;
  flush();
  const SDL_FRect target{tl.position.x, tl.position.y, br.position.x - tl.position.x,
                         br.position.y - tl.position.y};
  const SDL_Color c = tl.color;
  // The copy takes blend mode and colour from the texture when it is queued; they are put back
  // for the batches that draw this texture with their own vertex colours.
  SDL_SetTextureBlendMode(
      texture, c.a != 255 || !batchTexture_->isOpaque() ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, texture, &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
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
  remap_.assign(static_cast<size_t>(vertexCount), -1);
  if (!indices) {
    for (int i = 0; i + 2 < vertexCount; i += 3) {
      for (int k = 0; k < 3; ++k) indices_.push_back(batchIndexOf(vertices, i + k));
    }
    return;
  }
  for (int i = 0; i + 2 < indexCount;) {
    int corners[4];
    if (i + 5 < indexCount && quadAround(indices + i, vertexCount, corners)) {
      appendQuad(vertices, corners, sdlTexture != nullptr);
      i += 6;
      continue;
    }
    // A triangle naming a vertex outside this call is dropped rather than read out of bounds.
    int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    i += 3;
    if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
    indices_.insert(indices_.end(),
                    {batchIndexOf(vertices, a), batchIndexOf(vertices, b), batchIndexOf(vertices, c)});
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
  const Vec2 topLeft = viewport_.toOutput(Vec2(r.getMinX(), r.getMaxY()));
  const Vec2 bottomRight = viewport_.toOutput(Vec2(r.getMaxX(), r.getMinY()));
  int left = static_cast<int>(std::lround(topLeft.x));
  int right = static_cast<int>(std::lround(bottomRight.x));
  int top = static_cast<int>(std::lround(topLeft.y));
  int bottom = static_cast<int>(std::lround(bottomRight.y));
  if (right <= left || bottom <= top) {
    clippedAway_ = true;
    return;
  }
  SDL_Rect pixels{left, top, right - left, bottom - top};
  SDL_RenderSetClipRect(renderer_, &pixels);
}

}  // namespace fw
