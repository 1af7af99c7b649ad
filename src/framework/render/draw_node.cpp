// Draw-node shapes as triangles.
#include "framework/render/draw_node.h"

#include <cmath>

#include "framework/render/polygon_triangulation.h"
#include "framework/render/quad_geometry.h"

namespace fw {

namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

int DrawNode::addVertex(const Vec2& p, const Color4F& color) {
  contentChanged();
  worldKey_.invalidate();
  local_.push_back({p, color});
  return static_cast<int>(local_.size()) - 1;
}

void DrawNode::addTriangle(int a, int b, int c) {
  indices_.insert(indices_.end(), {a, b, c});
}

// Corners in order around the quad; split as the renderer's rectangle layout (0 1 2, 2 3 0).
void DrawNode::addQuad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, const Color4F& color) {
  int i = addVertex(a, color);
  addVertex(b, color);
  addVertex(c, color);
  addVertex(d, color);
  addTriangle(i, i + 1, i + 2);
  addTriangle(i + 2, i + 3, i);
}

void DrawNode::fillPolygon(const Vec2* points, int count, const Color4F& fill) {
  int quad[6];
  if (count == 4 && convexQuadTriangles(points, quad)) {
    int base = static_cast<int>(local_.size());
    for (int i = 0; i < count; ++i) addVertex(points[i], fill);
    for (int index : quad) indices_.push_back(base + index);
    return;
  }
  std::vector<int> triangles = triangulatePolygon(points, count);
  if (triangles.empty()) return;
  int base = static_cast<int>(local_.size());
  for (int i = 0; i < count; ++i) addVertex(points[i], fill);
  for (int index : triangles) indices_.push_back(base + index);
}

void DrawNode::strokeEdge(const Vec2& from, const Vec2& to, float width, const Color4F& color) {
  Vec2 along = to - from;
  float length = along.length();
  if (length <= 0 || width <= 0) return;
  Vec2 dir = along / length;
  Vec2 normal(-dir.y, dir.x);
  float half = width / 2;
  // Each edge is extended by half the width at both ends so neighbouring edges meet in a
  // square corner with no notch.
  Vec2 a = from - dir * half, b = to + dir * half;
  addQuad(a + normal * half, b + normal * half, b - normal * half, a - normal * half, color);
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                           const Color4F& borderColor) {
  if (!points || count <= 0) return;
  if (fill.a > 0) fillPolygon(points, count, fill);
  if (borderWidth <= 0 || borderColor.a <= 0 || count < 2) return;
  for (int i = 0; i < count; ++i) {
    if (count == 2 && i == 1) break;  // two points are one edge, not a closed loop
    strokeEdge(points[i], points[(i + 1) % count], borderWidth, borderColor);
  }
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& dest, const Color4F& color) {
  float x0 = std::min(origin.x, dest.x), x1 = std::max(origin.x, dest.x);
  float y0 = std::min(origin.y, dest.y), y1 = std::max(origin.y, dest.y);
  if (x1 <= x0 || y1 <= y0) return;
  addQuad(Vec2(x0, y1), Vec2(x1, y1), Vec2(x1, y0), Vec2(x0, y0), color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& dest, const Color4F& color) {
  const Vec2 corners[4] = {origin, Vec2(dest.x, origin.y), dest, Vec2(origin.x, dest.y)};
  drawPolygon(corners, 4, Color4F(0, 0, 0, 0), lineWidth_, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
  Vec2 along = to - from;
  float length = along.length();
  if (length <= 0 || radius <= 0) return;
  Vec2 normal = Vec2(-along.y, along.x) / length * radius;
  addQuad(from + normal, to + normal, to - normal, from - normal, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
  drawSegment(from, to, lineWidth_ / 2, color);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
  if (radius <= 0) return;
  int segments = std::max(12, static_cast<int>(radius * 1.5f));
  if (segments > 128) segments = 128;
  int centre = addVertex(position, color);
  for (int i = 0; i < segments; ++i) {
    float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    addVertex(position + Vec2(std::cos(angle), std::sin(angle)) * radius, color);
  }
  for (int i = 0; i < segments; ++i) addTriangle(centre, centre + 1 + i, centre + 1 + (i + 1) % segments);
}

void DrawNode::clear() {
  contentChanged();
  worldKey_.invalidate();
  local_.clear();
  indices_.clear();
}

void DrawNode::updateWorldVertices(const AffineTransform& nodeToWorld, const Color4B& nodeColor) {
  if (!worldKey_.needsRebuild(nodeToWorld, nodeColor)) return;
  world_.resize(local_.size());
  for (size_t i = 0; i < local_.size(); ++i) {
    Vec2 p = nodeToWorld.apply(local_[i].position);
    Color4B c = tint(local_[i].color, nodeColor);
    world_[i] = Vertex{p.x, p.y, c.r, c.g, c.b, c.a, 0, 0};
  }
}

void DrawNode::draw(RenderTarget* target, const AffineTransform& nodeToWorld) {
  if (indices_.empty()) return;
  Color4B nodeColor = vertexColorOf(*this);
  if (nodeColor.a == 0) return;
  updateWorldVertices(nodeToWorld, nodeColor);
  target->drawTriangles(nullptr, world_.data(), static_cast<int>(world_.size()), indices_.data(),
                        static_cast<int>(indices_.size()));
}

}  // namespace fw
