// DrawNode: solid shapes kept as triangles in node space — filled polygons with an optional
// border, solid rectangles, segments, dots. Shapes accumulate until clear(). The vertices it
// hands to the renderer are kept between frames and rebuilt only when the shapes, the node's
// place in the world or its displayed colour or opacity change.
#pragma once

#include <vector>

#include "framework/core/node.h"
#include "framework/render/quad_geometry.h"

namespace fw {

class DrawNode : public Node {
 public:
  const char* typeName() const override { return "DrawNode"; }
  static DrawNode* create() { return createAutoreleased<DrawNode>(); }

  // A simple polygon (convex or not, either winding) filled with fill; a border of borderWidth
  // centred on its edges when borderWidth > 0. Fewer than three points draw only the border.
  void drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                   const Color4F& borderColor);
  // The axis-aligned rectangle with corners origin and dest (in any order).
  void drawSolidRect(const Vec2& origin, const Vec2& dest, const Color4F& color);
  // The outline of that rectangle, lines as wide as the line width.
  void drawRect(const Vec2& origin, const Vec2& dest, const Color4F& color);
  // A bar from `from` to `to`, 2 x radius wide, flat ends.
  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
  // A line as wide as the line width.
  void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
  // A filled circle.
  void drawDot(const Vec2& position, float radius, const Color4F& color);
  void clear();

  void setLineWidth(float width) { lineWidth_ = width; }
  float getLineWidth() const { return lineWidth_; }
  int getTriangleCount() const { return static_cast<int>(indices_.size() / 3); }

  void draw(RenderTarget* target, const AffineTransform& nodeToWorld) override;

 private:
  void addTriangle(int a, int b, int c);
  int addVertex(const Vec2& p, const Color4F& color);
  void addQuad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, const Color4F& color);
  void fillPolygon(const Vec2* points, int count, const Color4F& fill);
  void strokeEdge(const Vec2& from, const Vec2& to, float width, const Color4F& color);
  // Fills world_ for the transform and colour unless it already holds them.
  void updateWorldVertices(const AffineTransform& nodeToWorld, const Color4B& nodeColor);

  struct LocalVertex {
    Vec2 position;
    Color4F color;
  };
  std::vector<LocalVertex> local_;
  std::vector<int> indices_;
  std::vector<Vertex> world_;  // the shapes in world space and tinted, as last drawn
  WorldVertexKey worldKey_;    // what world_ was built for; invalidated when the shapes change
  float lineWidth_ = 1;
};

}  // namespace fw
