// Splitting a simple polygon into triangles (ear clipping), for filled draw-node polygons.
#pragma once

#include <vector>

#include "framework/core/geometry.h"

namespace fw {

// Index triples into points covering the polygon. Works for convex and concave simple polygons
// in either winding; for degenerate or self-crossing input it falls back to a fan, which still
// covers the convex ones. Empty for fewer than three points.
std::vector<int> triangulatePolygon(const Vec2* points, int count);

// The two triangles triangulatePolygon gives a strictly convex four-cornered polygon, without its
// search or allocations (the mosaics of stage pictures are hundreds of them). False for any other
// four corners (a reflex or flat corner, a crossed outline), which take the general path.
bool convexQuadTriangles(const Vec2* points, int triangles[6]);

}  // namespace fw
