// Rectangle overlap and affine transform arithmetic.
#include "framework/core/geometry.h"

#include <algorithm>

namespace fw {

// Computes rectangle overlaps and transforms boxes, and combines and inverts affine transforms,
// all without shared state.
Rect Rect::intersection(const Rect& o) const {
  float minX = std::max(getMinX(), o.getMinX());
  float minY = std::max(getMinY(), o.getMinY());
  float maxX = std::min(getMaxX(), o.getMaxX());
  float maxY = std::min(getMaxY(), o.getMaxY());
  // Rectangles that merely touch give an empty result here, although intersectsRect() counts them
  // as intersecting.
  if (maxX <= minX || maxY <= minY) return Rect(minX, minY, 0, 0);
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect AffineTransform::apply(const Rect& r) const {
  // Rotation or a negative scale can make any corner the extreme one, so all four are mapped.
  Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                     apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::concat(const AffineTransform& t1, const AffineTransform& t2) {
  // The order matters, as t1's translation passes through t2: moving by (10, 0) and then scaling
  // by 2 gives tx = 20.
  return {t1.a * t2.a + t1.b * t2.c,           t1.a * t2.b + t1.b * t2.d,
          t1.c * t2.a + t1.d * t2.c,           t1.c * t2.b + t1.d * t2.d,
          t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

AffineTransform AffineTransform::invert() const {
  float det = a * d - b * c;
  if (det == 0) return identity();
  float inv = 1.0f / det;
  // The last two terms are chosen so that the inverse sends (tx, ty) back to the origin.
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace fw
