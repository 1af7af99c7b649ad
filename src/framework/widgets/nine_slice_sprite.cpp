// Nine-slice drawing.
#include "framework/widgets/nine_slice_sprite.h"

#include <cmath>
#include <utility>

#include "framework/render/quad_geometry.h"
#include "framework/render/texture_cache.h"

namespace fw {

namespace {

// Three spans along one axis: the two fixed caps and the stretched middle. When the drawn
// length is shorter than both caps together, the caps shrink in proportion and the middle
// vanishes.
struct Spans {
  float edges[4];  // drawn positions, from the low end
};

Spans spans(float length, float lowCap, float highCap) {
  float caps = lowCap + highCap;
  if (caps > length && caps > 0) {
    float shrink = length / caps;
    lowCap *= shrink;
    highCap *= shrink;
  }
  return {{0, lowCap, length - highCap, length}};
}

// The slice edges where they are drawn. The renderer copies each unturned slice to whole pixels,
// truncating its corner and its size apart, so two slices meeting between pixels leave a column
// or row undrawn between them. An unturned node's edges therefore go to world space, each rounded
// to a whole point: neighbours then share an edge exactly and every slice has a whole size. A
// turned node keeps its edges in its own space (turned quads are rasterised, without seams).
struct Grid {
  float xs[4], ys[4];
  AffineTransform toWorld;  // from the grid's space
};

Grid placeGrid(const Spans& xs, const Spans& ys, const AffineTransform& nodeToWorld) {
  const AffineTransform& m = nodeToWorld;
  const bool unturned = m.b == 0 && m.c == 0;
  Grid grid{{}, {}, unturned ? AffineTransform::identity() : m};
  for (int i = 0; i < 4; ++i) {
    grid.xs[i] = unturned ? std::round(xs.edges[i] * m.a + m.tx) : xs.edges[i];
    grid.ys[i] = unturned ? std::round(ys.edges[i] * m.d + m.ty) : ys.edges[i];
  }
  return grid;
}

// The rectangle between two edges of each axis and its texture part, mirrored when a negative
// scale put the edges in falling order. False when it has no area.
bool sliceBetween(float x0, float x1, float y0, float y1, Rect* rect, UvRect* uv) {
  if (x1 < x0) std::swap(x0, x1), std::swap(uv->u0, uv->u1);
  if (y1 < y0) std::swap(y0, y1), std::swap(uv->v0, uv->v1);
  *rect = Rect(x0, y0, x1 - x0, y1 - y0);
  return rect->size.width > 0 && rect->size.height > 0;
}

}  // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
  return createWithTexture(TextureCache::getInstance()->addImage(file), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithTexture(Texture* texture, const Rect& capInsets) {
  return createAutoreleased<Scale9Sprite>(&Scale9Sprite::initWithTexture, texture, capInsets);
}

bool Scale9Sprite::initWithTexture(Texture* texture, const Rect& capInsets) {
  if (!texture || !Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  texture_ = texture;
  capInsets_ = validInsets(capInsets);
  setContentSize(
      Size(static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh())));
  return true;
}

Rect Scale9Sprite::validInsets(const Rect& capInsets) const {
  float w = static_cast<float>(texture_->getPixelsWide()), h = static_cast<float>(texture_->getPixelsHigh());
  // Cuts at whole texels: a cut through a texel would have both slices sample it.
  const float x0 = std::round(capInsets.getMinX()), x1 = std::round(capInsets.getMaxX());
  const float y0 = std::round(capInsets.getMinY()), y1 = std::round(capInsets.getMaxY());
  bool fits = x1 > x0 && y1 > y0 && x0 >= 0 && y0 >= 0 && x1 <= w && y1 <= h;
  if (fits) return Rect(x0, y0, x1 - x0, y1 - y0);
  const float capX = std::floor(w / 3), capY = std::floor(h / 3);
  return Rect(capX, capY, w - 2 * capX, h - 2 * capY);
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
  if (!texture_) return;
  capInsets_ = validInsets(capInsets);
  contentChanged();
}

void Scale9Sprite::setTexture(Texture* texture) {
  if (!texture) return;
  texture_ = texture;
  contentChanged();
  capInsets_ = validInsets(capInsets_);
}

void Scale9Sprite::draw(RenderTarget* target, const AffineTransform& nodeToWorld) {
  if (!texture_) return;
  Color4B color = vertexColorOf(*this);
  if (color.a == 0) return;
  float w = static_cast<float>(texture_->getPixelsWide()), h = static_cast<float>(texture_->getPixelsHigh());
  const Size& size = getContentSize();
  // Image columns left to right and rows top to bottom; drawn rows bottom to top.
  const float imageX[4] = {0, capInsets_.getMinX(), capInsets_.getMaxX(), w};
  const float imageY[4] = {0, capInsets_.getMinY(), capInsets_.getMaxY(), h};
  Spans xs = spans(size.width, imageX[1], w - imageX[2]);
  Spans ys = spans(size.height, h - imageY[2], imageY[1]);  // bottom cap first
  const Grid grid = placeGrid(xs, ys, nodeToWorld);
  QuadBatch batch;
  for (int row = 0; row < 3; ++row) {  // drawn from the bottom
    int imageRow = 2 - row;            // the image's bottom row is its last
    for (int col = 0; col < 3; ++col) {
      Rect image(imageX[col], imageY[imageRow], imageX[col + 1] - imageX[col],
                 imageY[imageRow + 1] - imageY[imageRow]);
      UvRect uv = uvForImageRect(image, w, h);
      Rect slice;
      if (!sliceBetween(grid.xs[col], grid.xs[col + 1], grid.ys[row], grid.ys[row + 1], &slice, &uv))
        continue;
      batch.add(grid.toWorld, slice, uv, color);
    }
  }
  batch.submit(target, texture_.get());
}

void Scale9Sprite::describe(JsonValue& out) const {
  Node::describe(out);
  out.set("texture", texture_ ? texture_->getPath() : std::string());
}

}  // namespace fw
