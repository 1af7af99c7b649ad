// Points, sizes, rectangles and 2D affine transforms in design coordinates (points, y up).
#pragma once

#include <cmath>

namespace fw {

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(const Vec2& o) { return *this = *this + o; }
  Vec2& operator-=(const Vec2& o) { return *this = *this - o; }
  Vec2& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

  float length() const { return std::sqrt(x * x + y * y); }
  float distance(const Vec2& o) const { return (*this - o).length(); }
  static constexpr Vec2 zero() { return {0, 0}; }
};

struct Size {
  float width = 0, height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}

  constexpr Size operator*(float s) const { return {width * s, height * s}; }
  constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
  constexpr bool operator!=(const Size& o) const { return !(*this == o); }
};

struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

  float getMinX() const { return origin.x; }
  float getMaxX() const { return origin.x + size.width; }
  float getMidX() const { return origin.x + size.width / 2; }
  float getMinY() const { return origin.y; }
  float getMaxY() const { return origin.y + size.height; }
  float getMidY() const { return origin.y + size.height / 2; }

  // Edges included on all four sides.
  bool containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  bool intersectsRect(const Rect& o) const {
    return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
             o.getMaxY() < getMinY());
  }
  // The overlap of two rectangles; empty (zero size) when they do not overlap.
  Rect intersection(const Rect& o) const;
  bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr AffineTransform identity() { return {}; }
  static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

  Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The axis-aligned box around the transformed rectangle.
  Rect apply(const Rect& r) const;
  // The transform that applies `first`, then `then`.
  static AffineTransform concat(const AffineTransform& first, const AffineTransform& then);
  // The inverse; the identity when the transform is not invertible (zero scale).
  AffineTransform invert() const;
  bool operator==(const AffineTransform& o) const {
    return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
  }
};

}  // namespace fw
