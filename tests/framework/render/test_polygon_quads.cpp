// Four-cornered fills skip the ear clipper: for every strictly convex quad, in either winding,
// the quick path gives exactly the clipper's triangles (so pictures stay the same to the pixel);
// anything else (a reflex or flat corner, a crossed outline) is left to the clipper.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "framework/render/polygon_triangulation.h"

namespace {

std::vector<int> quick(const fw::Vec2* corners) {
  int triangles[6];
  if (!fw::convexQuadTriangles(corners, triangles)) return {};
  return std::vector<int>(triangles, triangles + 6);
}

TEST(PolygonQuads, ConvexQuadsGetTheClippersTriangles) {
  std::vector<std::vector<fw::Vec2>> quads = {
      {{0, 10}, {0, 0}, {20, 0}, {20, 10}},  // a mosaic cell: top-left, down, right, up
      {{0, 0}, {0, 10}, {20, 10}, {20, 0}},  // the same clockwise
      {{0, 0}, {5, -3}, {9, 4}, {2, 8}},     // a kite
  };
  std::mt19937 random(7);
  std::uniform_real_distribution<float> jitter(-3, 3);
  for (int i = 0; i < 200; ++i) {
    // Corners of a square, each moved a little: still convex.
    std::vector<fw::Vec2> q = {{0 + jitter(random), 0 + jitter(random)},
                               {20 + jitter(random), 0 + jitter(random)},
                               {20 + jitter(random), 20 + jitter(random)},
                               {0 + jitter(random), 20 + jitter(random)}};
    if (i % 2) std::swap(q[1], q[3]);  // clockwise
    quads.push_back(q);
  }
  for (const auto& q : quads) {
    SCOPED_TRACE(testing::Message() << q[0].x << "," << q[0].y << " " << q[2].x << "," << q[2].y);
    EXPECT_EQ(quick(q.data()), fw::triangulatePolygon(q.data(), 4));
  }
}

TEST(PolygonQuads, OtherFourCornersTakeTheClipper) {
  const std::vector<std::vector<fw::Vec2>> others = {
      {{0, 0}, {10, 0}, {3, 3}, {0, 10}},    // a reflex corner
      {{0, 0}, {5, 0}, {10, 0}, {5, 5}},     // a flat corner
      {{0, 0}, {10, 10}, {10, 0}, {0, 10}},  // crossed
      {{0, 0}, {0, 0}, {10, 0}, {0, 10}},    // two corners in one place
  };
  for (const auto& q : others) EXPECT_TRUE(quick(q.data()).empty());
}

}  // namespace
