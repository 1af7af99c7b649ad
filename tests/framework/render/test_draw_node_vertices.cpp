// A draw node keeps its world vertices between frames: whatever changes what it should show (its
// shapes, its place, a parent's place, its colour, its opacity, a parent's cascaded colour or
// opacity) shows in the very next frame.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/core/node.h"
#include "framework/core/ref.h"
#include "framework/render/draw_node.h"

namespace {

// Keeps the vertices of the last frame.
class RecordingTarget : public fw::RenderTarget {
 public:
  // Appends, so a frame drawn in several batches is recorded whole. Texture and indices are
  // ignored because the tests look at vertices alone.
  void drawTriangles(const fw::Texture*, const fw::Vertex* vertices, int vertexCount, const int*,
                     int) override {
    drawn.insert(drawn.end(), vertices, vertices + vertexCount);
  }
  void pushClip(const fw::Rect&) override {}
  void popClip() override {}
  std::vector<fw::Vertex> drawn;
};

// Holds both nodes by reference, so a case can change the draw node or its parent directly.
struct Scene {
  fw::RefPtr<fw::Node> parent;
  fw::RefPtr<fw::DrawNode> node;
};

struct Expected {
  float x, y;  // the first vertex
  uint8_t r, g, b, a;
  size_t vertexCount;
};

// Each call uses a fresh target, so the result holds the vertices of this frame alone. Visiting
// from the identity leaves the two nodes' own transforms as the sole source of movement.
std::vector<fw::Vertex> drawFrame(Scene& scene) {
  RecordingTarget target;
  scene.parent->visit(&target, fw::AffineTransform::identity());
  return target.drawn;
}

TEST(DrawNodeVertices, EveryChangeShowsInTheNextFrame) {
  struct Case {
    const char* change;
    std::function<void(Scene&)> apply;
    // The start is (10, 20) in (255, 128, 0, 255) with four vertices. A parent at (-4, 3) moves
    // that to (6, 23), a scale of 2 doubles it to (20, 40), and a tint of (0, 255, 255) multiplies
    // the colour to (0, 128, 0).
    Expected after;
  } cases[] = {
      {"nothing", [](Scene&) {}, {10, 20, 255, 128, 0, 255, 4}},
      {"own position", [](Scene& s) { s.node->setPosition(5, 7); }, {15, 27, 255, 128, 0, 255, 4}},
      {"parent's position", [](Scene& s) { s.parent->setPosition(-4, 3); }, {6, 23, 255, 128, 0, 255, 4}},
      {"own scale", [](Scene& s) { s.node->setScale(2); }, {20, 40, 255, 128, 0, 255, 4}},
      {"own colour",
       [](Scene& s) { s.node->setColor(fw::Color3B(0, 255, 255)); },
       {10, 20, 0, 128, 0, 255, 4}},
      {"own opacity", [](Scene& s) { s.node->setOpacity(51); }, {10, 20, 255, 128, 0, 51, 4}},
      {"parent's cascaded opacity",
       [](Scene& s) {
         // With the cascade on, the parent's 102 multiplies the node's full opacity: 255 * 102 /
         // 255 = 102.
         s.parent->setCascadeOpacityEnabled(true);
         s.parent->setOpacity(102);
       },
       {10, 20, 255, 128, 0, 102, 4}},
      {"parent's cascaded colour",
       [](Scene& s) {
         // The cascaded tint multiplies per channel, so green is lost: (255, 128, 0) by (255, 0,
         // 255) gives (255, 0, 0).
         s.parent->setCascadeColorEnabled(true);
         s.parent->setColor(fw::Color3B(255, 0, 255));
       },
       {10, 20, 255, 0, 0, 255, 4}},
      {"another shape",
       [](Scene& s) { s.node->drawSolidRect(fw::Vec2(0, 0), fw::Vec2(1, 1), fw::Color4F()); },
       {10, 20, 255, 128, 0, 255, 8}},
      {"cleared and redrawn",
       [](Scene& s) {
         // After the clear the new rectangle comes first, so the first vertex is its top-left
         // corner (1, 4) and the count is back to 4, where adding a shape without clearing gives
         // 8.
         s.node->clear();
         s.node->drawSolidRect(fw::Vec2(1, 2), fw::Vec2(3, 4), fw::Color4F(0, 0, 1, 1));
       },
       {1, 4, 0, 0, 255, 255, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Scene scene{fw::RefPtr<fw::Node>(fw::Node::create()), fw::RefPtr<fw::DrawNode>(fw::DrawNode::create())};
    scene.parent->addChild(scene.node.get());
    // Corners from the top-left (10, 20) round to (10, 0), in orange at full opacity.
    scene.node->drawSolidRect(fw::Vec2(10, 0), fw::Vec2(30, 20), fw::Color4F(1, 128 / 255.0f, 0, 1));
    // This frame fills the kept vertices. Without it the next frame would build them for the first
    // time and stale ones could not be noticed.
    drawFrame(scene);  // the frame before the change
    c.apply(scene);
    const std::vector<fw::Vertex> drawn = drawFrame(scene);
    // Fatal on a mismatch, because the checks below read drawn[0].
    ASSERT_EQ(drawn.size(), c.after.vertexCount);
    EXPECT_FLOAT_EQ(drawn[0].x, c.after.x);
    EXPECT_FLOAT_EQ(drawn[0].y, c.after.y);
    EXPECT_EQ(drawn[0].r, c.after.r);
    EXPECT_EQ(drawn[0].g, c.after.g);
    EXPECT_EQ(drawn[0].b, c.after.b);
    EXPECT_EQ(drawn[0].a, c.after.a);
  }
}

TEST(DrawNodeVertices, ClearedNodeDrawsNothing) {
  Scene scene{fw::RefPtr<fw::Node>(fw::Node::create()), fw::RefPtr<fw::DrawNode>(fw::DrawNode::create())};
  scene.parent->addChild(scene.node.get());
  scene.node->drawSolidRect(fw::Vec2(0, 0), fw::Vec2(5, 5), fw::Color4F(1, 1, 1, 1));
  // Draws once so that there are kept vertices for clear() to get rid of.
  drawFrame(scene);
  scene.node->clear();
  EXPECT_TRUE(drawFrame(scene).empty());
}

}  // namespace
