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

bool sameColor(const Vertex& a, const Vertex& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

SdlRenderTarget::SdlRenderTarget(SDL_Renderer* renderer)
    : renderer_(renderer), serial_(nextRendererSerial()) {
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
  remapReady_ = false;  // the batch indices it held are gone
}

SDL_Vertex SdlRenderTarget::toPixels(const Vertex& v) {
  batchTranslucent_ |= v.a != 255;
  const Vec2 pixel = viewport_.toOutput(Vec2(v.x, v.y));
  return SDL_Vertex{{pixel.x, pixel.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}};
}

void SdlRenderTarget::resetRemap(int vertexCount) {
  remap_.assign(static_cast<size_t>(vertexCount), -1);
  remapReady_ = true;
}

int SdlRenderTarget::batchIndexOf(const Vertex* vertices, int index) {
  int& slot = remap_[static_cast<size_t>(index)];
  if (slot < 0) {
    slot = static_cast<int>(vertices_.size());
    vertices_.push(toPixels(vertices[index]));
  }
  return slot;
}

// A triangle naming a vertex outside the call is dropped rather than read out of bounds.
void SdlRenderTarget::appendTriangle(const Vertex* vertices, int vertexCount, const int* three) {
  for (int k = 0; k < 3; ++k) {
    if (three[k] < 0 || three[k] >= vertexCount) return;
  }
  if (!remapReady_) resetRemap(vertexCount);
  int* out = indices_.append(3);
  for (int k = 0; k < 3; ++k) out[k] = batchIndexOf(vertices, three[k]);
}

// The quads nodes send most: an upright rectangle in one colour with an unturned texture, its
// corners in order around it (from any corner, either way round). Its pixels take two x and two y
// values, so four are mapped and rounded instead of eight; what it adds is what appendQuad adds
// for that quad. False, with nothing added, for any other quad.
bool SdlRenderTarget::appendUprightQuad(const Vertex* vertices, const int corners[4], bool textured) {
  const Vertex* q[4] = {&vertices[corners[0]], &vertices[corners[1]], &vertices[corners[2]],
                        &vertices[corners[3]]};
  // Sides 0-1 and 3-2 level, 0-3 and 1-2 plumb.
  if (q[0]->y != q[1]->y || q[3]->y != q[2]->y || q[0]->x != q[3]->x || q[1]->x != q[2]->x) return false;
  if (!sameColor(*q[0], *q[1]) || !sameColor(*q[0], *q[2]) || !sameColor(*q[0], *q[3])) return false;
  if (textured && (q[0]->u != q[3]->u || q[1]->u != q[2]->u || q[0]->v != q[1]->v || q[3]->v != q[2]->v))
    return false;
  const Vec2 a = viewport_.toOutput(Vec2(q[0]->x, q[0]->y)), c = viewport_.toOutput(Vec2(q[2]->x, q[2]->y));
  const bool aLeft = a.x < c.x, aTop = a.y < c.y;
  if ((!aLeft && !(a.x > c.x)) || (!aTop && !(a.y > c.y))) return false;  // no area (or not a number)
  batchTranslucent_ |= q[0]->a != 255;
  const float minX = aLeft ? a.x : c.x, maxX = aLeft ? c.x : a.x;
  const float minY = aTop ? a.y : c.y, maxY = aTop ? c.y : a.y;
  if (maxX <= 0 || maxY <= 0 || minX >= static_cast<float>(outputW_) || minY >= static_cast<float>(outputH_))
    return true;  // wholly beside the output: nothing to draw
  // Which corner lies top-left, top-right, bottom-right, bottom-left on screen.
  static constexpr int kScreenOrder[2][2][4] = {{{2, 3, 0, 1}, {3, 2, 1, 0}}, {{1, 0, 3, 2}, {0, 1, 2, 3}}};
  const int* order = kScreenOrder[aTop][aLeft];
  const Vertex &tl = *q[order[0]], &tr = *q[order[1]], &br = *q[order[2]], &bl = *q[order[3]];
  // Whole-pixel corners, as appendRectangle explains.
  const float left = roundToWholePixel(minX), right = roundToWholePixel(maxX);
  const float top = roundToWholePixel(minY), bottom = roundToWholePixel(maxY);
  const SDL_Color color{tl.r, tl.g, tl.b, tl.a};
  const bool mirrored = br.u < tl.u || br.v < tl.v;
  if (textured && mirrored) {
    const SDL_Vertex rounded[4] = {{{left, top}, color, {tl.u, tl.v}},
                                   {{right, top}, color, {tr.u, tr.v}},
                                   {{right, bottom}, color, {br.u, br.v}},
                                   {{left, bottom}, color, {bl.u, bl.v}}};
    if (!copyFlippedRectangle(rounded)) appendRectangleVertices(rounded);
    return true;
  }
  // Written in place: this runs for nearly every quad of a frame.
  const int base = static_cast<int>(vertices_.size());
  SDL_Vertex* out = vertices_.append(4);
  out[0] = {{left, top}, color, {tl.u, tl.v}};
  out[1] = {{right, top}, color, {tr.u, tr.v}};
  out[2] = {{right, bottom}, color, {br.u, br.v}};
  out[3] = {{left, bottom}, color, {bl.u, bl.v}};
  appendRectangleIndices(base);
  return true;
}

void SdlRenderTarget::appendQuad(const Vertex* vertices, const int corners[4], bool textured) {
  SDL_Vertex pixels[4];
  for (int i = 0; i < 4; ++i) pixels[i] = toPixels(vertices[corners[i]]);
  if (outsideOutput(pixels)) return;
  int order[4];
  if (plainRectangleOrder(pixels, textured, order)) {
    appendRectangle(pixels, order, textured);
  } else {
    appendFan(pixels);
  }
}

void SdlRenderTarget::appendRectangle(const SDL_Vertex pixels[4], const int order[4], bool textured) {
  // SDL copies a flat rectangle with its position and width truncated separately, which can
  // leave a one-pixel gap between rectangles that touch (nine-slice pieces, tiled patches).
  // Whole-pixel corners make touching rectangles share their edges exactly at any scale.
  SDL_Vertex rounded[4];
  for (int k = 0; k < 4; ++k) {
    rounded[k] = pixels[order[k]];
    rounded[k].position.x = roundToWholePixel(rounded[k].position.x);
    rounded[k].position.y = roundToWholePixel(rounded[k].position.y);
  }
  if (textured && copyFlippedRectangle(rounded)) return;
  appendRectangleVertices(rounded);
}

void SdlRenderTarget::appendRectangleVertices(const SDL_Vertex corners[4]) {
  const int base = static_cast<int>(vertices_.size());
  SDL_Vertex* out = vertices_.append(4);
  for (int k = 0; k < 4; ++k) out[k] = corners[k];
  appendRectangleIndices(base);
}

void SdlRenderTarget::appendRectangleIndices(int base) {
  int* out = indices_.append(6);
  out[0] = base, out[1] = base + 1, out[2] = base + 2, out[3] = base + 2, out[4] = base + 3, out[5] = base;
}

// Four triangles around the centre: correct for any affine quad and never taken for a
// rectangle copy.
void SdlRenderTarget::appendFan(const SDL_Vertex pixels[4]) {
  SDL_Vertex centre = pixels[0];
  centre.position = SDL_FPoint{0, 0};
  centre.tex_coord = SDL_FPoint{0, 0};
  for (int i = 0; i < 4; ++i) {
    const SDL_Vertex& p = pixels[i];
    centre.position.x += p.position.x / 4, centre.position.y += p.position.y / 4;
    centre.tex_coord.x += p.tex_coord.x / 4, centre.tex_coord.y += p.tex_coord.y / 4;
  }
  const int base = static_cast<int>(vertices_.size());
  SDL_Vertex* out = vertices_.append(5);
  std::copy(pixels, pixels + 4, out);
  out[4] = centre;
  int* index = indices_.append(12);
  for (int i = 0; i < 4; ++i, index += 3)
    index[0] = base + 4, index[1] = base + i, index[2] = base + (i + 1) % 4;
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
  // Textures from elsewhere (test doubles) cannot be drawn here; they draw as nothing. The batch's
  // own texture (the usual case) needs no look-up.
  SdlTexture* sdlTexture = batchTexture_;
  if (texture != batchTexture_) {
    sdlTexture = const_cast<SdlTexture*>(dynamic_cast<const SdlTexture*>(texture));
    if (texture && !sdlTexture) return;
  }
  if (sdlTexture != batchTexture_) {
    flush();
    batchTexture_ = sdlTexture;
  }
  // The vertex map is set up only when a call has triangles outside quads.
  remapReady_ = false;
  if (!indices) {
    for (int i = 0; i + 2 < vertexCount; i += 3) {
      const int three[3] = {i, i + 1, i + 2};
      appendTriangle(vertices, vertexCount, three);
    }
    return;
  }
  for (int i = 0; i + 2 < indexCount;) {
    int corners[4];
    if (i + 5 < indexCount && quadAround(indices + i, vertexCount, corners)) {
      const bool textured = sdlTexture != nullptr;
      if (!appendUprightQuad(vertices, corners, textured)) appendQuad(vertices, corners, textured);
      i += 6;
      continue;
    }
    appendTriangle(vertices, vertexCount, indices + i);
    i += 3;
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
