// Ear-clipping triangulation.
#include "framework/render/polygon_triangulation.h"

#include <algorithm>

namespace fw {

namespace {

float cross(const Vec2& o, const Vec2& a, const Vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float signedArea(const Vec2* points, int count) {
  float area = 0;
  for (int i = 0; i < count; ++i) {
    const Vec2& p = points[i];
    const Vec2& q = points[(i + 1) % count];
    area += p.x * q.y - q.x * p.y;
  }
  return area / 2;
}

bool insideTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Whether the corner at ring[i] is an ear of the counter-clockwise ring.
bool isEar(const Vec2* points, const std::vector<int>& ring, size_t i) {
  size_t n = ring.size();
  const Vec2& a = points[ring[(i + n - 1) % n]];
  const Vec2& b = points[ring[i]];
  const Vec2& c = points[ring[(i + 1) % n]];
  if (cross(a, b, c) <= 0) return false;  // reflex or flat corner
  for (size_t k = 0; k < n; ++k) {
    if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
    const Vec2& p = points[ring[k]];
    if (p != a && p != b && p != c && insideTriangle(p, a, b, c)) return false;
  }
  return true;
}

std::vector<int> fan(int count) {
  std::vector<int> triangles;
  for (int i = 1; i + 1 < count; ++i) triangles.insert(triangles.end(), {0, i, i + 1});
  return triangles;
}

}  // namespace

bool convexQuadTriangles(const Vec2* points, int triangles[6]) {
  if (!points) return false;
  // Every corner turns the same way, none flat: the first corner is the clipper's first ear.
  float turns[4];
  for (int i = 0; i < 4; ++i) turns[i] = cross(points[(i + 3) % 4], points[i], points[(i + 1) % 4]);
  const bool counterClockwise = turns[0] > 0 && turns[1] > 0 && turns[2] > 0 && turns[3] > 0;
  const bool clockwise = turns[0] < 0 && turns[1] < 0 && turns[2] < 0 && turns[3] < 0;
  if (!counterClockwise && !clockwise) return false;
  // The clipper walks a clockwise ring reversed: 3 2 1 0.
  const int ccw[6] = {3, 0, 1, 1, 2, 3}, cw[6] = {0, 3, 2, 2, 1, 0};
  std::copy(counterClockwise ? ccw : cw, (counterClockwise ? ccw : cw) + 6, triangles);
  return true;
}

std::vector<int> triangulatePolygon(const Vec2* points, int count) {
  if (!points || count < 3) return {};
  if (count == 3) return {0, 1, 2};
  std::vector<int> ring(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) ring[static_cast<size_t>(i)] = i;
  if (signedArea(points, count) < 0) std::reverse(ring.begin(), ring.end());
  std::vector<int> triangles;
  while (ring.size() > 3) {
    size_t n = ring.size(), ear = n;
    for (size_t i = 0; i < n && ear == n; ++i) {
      if (isEar(points, ring, i)) ear = i;
    }
    if (ear == n) return fan(count);  // no ear: not a simple polygon
    triangles.insert(triangles.end(), {ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
    ring.erase(ring.begin() + static_cast<long>(ear));
  }
  triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
  return triangles;
}

}  // namespace fw
