// Splitting a simple polygon into triangles (ear clipping), for filled draw-node polygons.
#pragma once

#include <vector>

#include "framework/core/geometry.h"

namespace fw {

// Index triples into points covering the polygon. Works for convex and concave simple polygons
// in either winding; for degenerate or self-crossing input it falls back to a fan, which still
// covers the convex ones. Empty for fewer than three points.
std::vector<int> triangulatePolygon(const Vec2* points, int count);

}  // namespace fw
