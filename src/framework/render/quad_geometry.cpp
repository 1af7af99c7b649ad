// Rectangle vertices in the renderer's preferred layout.
#include "framework/render/quad_geometry.h"

#include <algorithm>
#include <cmath>

#include "framework/core/node.h"

namespace fw {

namespace {

// Turns rectangles in node space into four coloured, textured world vertices and hands them to a
// RenderTarget as two triangles. The batch, the cached quad and the immediate drawQuad() all build
// their corners with quadVertices() and share one index pattern, so they differ only in how long
// the vertices live. Helpers before and after that step work out texture coordinates, tint colours
// and crop a rectangle together with its texture part.
uint8_t scaleByte(float value01, uint8_t by) {
  return static_cast<uint8_t>(std::lround(std::clamp(value01, 0.0f, 1.0f) * by));
}

}  // namespace

UvRect uvForImageRect(const Rect& rect, float pixelsWide, float pixelsHigh) {
  // A texture without size gives the default UvRect, the whole 0..1 range, and avoids dividing by
  // zero.
  if (pixelsWide <= 0 || pixelsHigh <= 0) return {};
  return {rect.getMinX() / pixelsWide, rect.getMinY() / pixelsHigh, rect.getMaxX() / pixelsWide,
          rect.getMaxY() / pixelsHigh};
}

Color4B vertexColorOf(const Node& node) {
  const Color3B& c = node.getDisplayedColor();
  return Color4B(c.r, c.g, c.b, node.getDisplayedOpacity());
}

Color4B tint(const Color4F& color, const Color4B& nodeColor) {
  return Color4B(scaleByte(color.r, nodeColor.r), scaleByte(color.g, nodeColor.g),
                 scaleByte(color.b, nodeColor.b), scaleByte(color.a, nodeColor.a));
}

namespace {

// Corners top-left, top-right, bottom-right, bottom-left as the screen shows them, split along
// the same diagonal (0 1 2, 2 3 0): SDL's software renderer turns exactly this into a copy.
constexpr int kQuadIndices[6] = {0, 1, 2, 2, 3, 0};

// Corner 0 pairs the largest y with v0, because node space has y up while v runs down the image;
// swapping either list alone would turn or flip the picture.
void quadVertices(const AffineTransform& toWorld, const Rect& local, const UvRect& uv, const Color4B& color,
                  Vertex* out) {
  const Vec2 corners[4] = {{local.getMinX(), local.getMaxY()},
                           {local.getMaxX(), local.getMaxY()},
                           {local.getMaxX(), local.getMinY()},
                           {local.getMinX(), local.getMinY()}};
  const float us[4] = {uv.u0, uv.u1, uv.u1, uv.u0};
  const float vs[4] = {uv.v0, uv.v0, uv.v1, uv.v1};
  for (int i = 0; i < 4; ++i) {
    Vec2 p = toWorld.apply(corners[i]);
    out[i] = Vertex{p.x, p.y, color.r, color.g, color.b, color.a, us[i], vs[i]};
  }
}

}  // namespace

void QuadBatch::add(const AffineTransform& toWorld, const Rect& local, const UvRect& uv,
                    const Color4B& color) {
  // Indices count from the start of the batch, so the new quad's are shifted by the vertices
  // already there: the second quad has base 4 and gets 4 5 6 6 7 4.
  int base = static_cast<int>(vertices_.size());
  vertices_.resize(vertices_.size() + 4);
  quadVertices(toWorld, local, uv, color, &vertices_[static_cast<size_t>(base)]);
  for (int index : kQuadIndices) indices_.push_back(base + index);
}

void QuadBatch::submit(RenderTarget* target, const Texture* texture) const {
  if (indices_.empty()) return;
  target->drawTriangles(texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                        static_cast<int>(indices_.size()));
}

void QuadBatch::clear() {
  vertices_.clear();
  indices_.clear();
}

void CachedQuad::build(const AffineTransform& toWorld, const Rect& local, const UvRect& uv,
                       const Color4B& color) {
  // draw() compares the next rectangle with this copy to decide whether the vertices still fit.
  local_ = local;
  quadVertices(toWorld, local, uv, color, vertices_);
}

void CachedQuad::submit(RenderTarget* target, const Texture* texture) const {
  target->drawTriangles(texture, vertices_, 4, kQuadIndices, 6);
}

void drawQuad(RenderTarget* target, const Texture* texture, const AffineTransform& toWorld, const Rect& local,
              const UvRect& uv, const Color4B& color) {
  if (color.a == 0) return;
  Vertex vertices[4];
  quadVertices(toWorld, local, uv, color, vertices);
  target->drawTriangles(texture, vertices, 4, kQuadIndices, 6);
}

bool cropQuad(Rect& local, UvRect& uv, const Rect& box) {
  float w = local.size.width, h = local.size.height;
  if (w <= 0 || h <= 0) return false;
  float x0 = std::max(local.getMinX(), box.getMinX()), x1 = std::min(local.getMaxX(), box.getMaxX());
  float y0 = std::max(local.getMinY(), box.getMinY()), y1 = std::min(local.getMaxY(), box.getMaxY());
  // Rectangles that only touch along an edge count as having nothing left; local and uv are then
  // unchanged.
  if (x1 <= x0 || y1 <= y0) return false;
  // The cut is taken in proportion to the old size, so local may be overwritten only afterwards. A
  // 10 x 10 rectangle at the origin with uv 0..1, cut to y 5..10, gets v from (10 - 10) / 10 = 0
  // to (10 - 5) / 10 = 0.5, the upper half of the image. Mirrored coordinates work too, as du or
  // dv is then negative.
  float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
  // v runs downwards while y runs upwards: the top edge (max y) belongs to v0.
  UvRect cut{uv.u0 + du * (x0 - local.getMinX()) / w, uv.v0 + dv * (local.getMaxY() - y1) / h,
             uv.u0 + du * (x1 - local.getMinX()) / w, uv.v0 + dv * (local.getMaxY() - y0) / h};
  local = Rect(x0, y0, x1 - x0, y1 - y0);
  uv = cut;
  return true;
}

}  // namespace fw
