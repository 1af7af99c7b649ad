// Draw nodes, sprites and atlas labels keep their world vertices between frames: whatever changes
// what one should show (its shapes, glyphs or image rectangle, its place or a parent's, its colour
// or opacity, a parent's cascaded colour or opacity) shows in the very next frame, and raises the
// redraw signal, so a window that draws only changed frames draws that one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/node.h"
#include "framework/core/redraw_signal.h"
#include "framework/core/ref.h"
#include "framework/render/draw_node.h"
#include "framework/render/label_atlas.h"
#include "framework/render/sprite.h"

namespace {

// Keeps the vertices of one frame.
class RecordingTarget : public fw::RenderTarget {
 public:
  void drawTriangles(const fw::Texture*, const fw::Vertex* vertices, int vertexCount, const int*,
                     int) override {
    drawn.insert(drawn.end(), vertices, vertices + vertexCount);
  }
  void pushClip(const fw::Rect&) override {}
  void popClip() override {}
  std::vector<fw::Vertex> drawn;
};

// An image of a given size that never reaches a renderer.
class SizedTexture : public fw::Texture {
 public:
  SizedTexture(int wide, int high) : wide_(wide), high_(high) {}
  int getPixelsWide() const override { return wide_; }
  int getPixelsHigh() const override { return high_; }
  const std::string& getPath() const override { return path_; }

 private:
  int wide_, high_;
  std::string path_;
};

// Held by reference counting like any texture, so nodes may outlive the test's handle.
fw::RefPtr<SizedTexture> sizedTexture(int wide, int high) {
  fw::RefPtr<SizedTexture> texture(new SizedTexture(wide, high));
  texture->release();  // the handle's reference is the only one
  return texture;
}

// The first vertex drawn and how many there were.
struct FirstVertex {
  float x, y;
  uint8_t r, g, b, a;
  float u, v;
  size_t count;
};

class NodeVertexCaches : public ::testing::Test {
 protected:
  void TearDown() override { fw::AutoreleasePool::getInstance()->drain(); }

  // A frame before the change and one after it; the second frame's first vertex.
  void expectAfter(fw::Node* node, const std::function<void()>& change, const FirstVertex& want) {
    fw::RefPtr<fw::Node> parent(fw::Node::create());
    parent_ = parent.get();
    parent->addChild(node);
    const std::vector<fw::Vertex> before = drawFrame(parent.get());
    fw::RedrawSignal::lower();
    change();
    const bool raised = fw::RedrawSignal::isRaised();
    const std::vector<fw::Vertex> drawn = drawFrame(parent.get());
    if (!sameVertices(before, drawn)) {
      EXPECT_TRUE(raised) << "the picture changed, the redraw signal stayed down";
    }
    ASSERT_EQ(drawn.size(), want.count);
    if (drawn.empty()) return;
    EXPECT_FLOAT_EQ(drawn[0].x, want.x);
    EXPECT_FLOAT_EQ(drawn[0].y, want.y);
    EXPECT_EQ(drawn[0].r, want.r);
    EXPECT_EQ(drawn[0].g, want.g);
    EXPECT_EQ(drawn[0].b, want.b);
    EXPECT_EQ(drawn[0].a, want.a);
    EXPECT_FLOAT_EQ(drawn[0].u, want.u);
    EXPECT_FLOAT_EQ(drawn[0].v, want.v);
  }

  static bool sameVertices(const std::vector<fw::Vertex>& a, const std::vector<fw::Vertex>& b) {
    auto same = [](const fw::Vertex& p, const fw::Vertex& q) {
      return p.x == q.x && p.y == q.y && p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a && p.u == q.u &&
             p.v == q.v;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
  }

  static std::vector<fw::Vertex> drawFrame(fw::Node* root) {
    RecordingTarget target;
    root->visit(&target, fw::AffineTransform::identity());
    return target.drawn;
  }

  fw::Node* parent_ = nullptr;  // the parent of the node under test, during expectAfter
};

// Changes every kind of node follows, applied to `node` under `parent`.
struct PlaceOrColourChange {
  const char* name;
  std::function<void(fw::Node* node, fw::Node* parent)> apply;
  float dx, dy;     // how far the first vertex moves
  uint8_t r, g, a;  // its colour afterwards (blue stays)
};

const PlaceOrColourChange kPlaceAndColourChanges[] = {
    {"nothing", [](fw::Node*, fw::Node*) {}, 0, 0, 255, 255, 255},
    {"own position", [](fw::Node* n, fw::Node*) { n->setPosition(n->getPosition() + fw::Vec2(5, 7)); }, 5, 7,
     255, 255, 255},
    {"parent's position", [](fw::Node*, fw::Node* p) { p->setPosition(-4, 3); }, -4, 3, 255, 255, 255},
    {"own colour", [](fw::Node* n, fw::Node*) { n->setColor(fw::Color3B(0, 255, 255)); }, 0, 0, 0, 255, 255},
    {"own opacity", [](fw::Node* n, fw::Node*) { n->setOpacity(51); }, 0, 0, 255, 255, 51},
    {"parent's cascaded opacity",
     [](fw::Node*, fw::Node* p) {
       p->setCascadeOpacityEnabled(true);
       p->setOpacity(102);
     },
     0, 0, 255, 255, 102},
    {"parent's cascaded colour",
     [](fw::Node*, fw::Node* p) {
       p->setCascadeColorEnabled(true);
       p->setColor(fw::Color3B(255, 0, 255));
     },
     0, 0, 255, 0, 255},
};

TEST_F(NodeVertexCaches, PlaceAndColourShowInTheNextFrame) {
  fw::RefPtr<SizedTexture> image = sizedTexture(20, 10);
  for (const PlaceOrColourChange& c : kPlaceAndColourChanges) {
    SCOPED_TRACE(c.name);
    fw::RefPtr<fw::DrawNode> shapes(fw::DrawNode::create());
    shapes->drawSolidRect(fw::Vec2(10, 0), fw::Vec2(30, 20),
                          fw::Color4F(1, 1, 1, 1));  // first corner (10, 20)
    expectAfter(shapes.get(), [&] { c.apply(shapes.get(), parent_); },
                {10 + c.dx, 20 + c.dy, c.r, c.g, 255, c.a, 0, 0, 4});

    fw::RefPtr<fw::Sprite> sprite(fw::Sprite::createWithTexture(image.get()));
    sprite->setPosition(10, 5);  // anchored at its centre: the top-left corner at (0, 10)
    expectAfter(sprite.get(), [&] { c.apply(sprite.get(), parent_); },
                {c.dx, 10 + c.dy, c.r, c.g, 255, c.a, 0, 0, 4});

    fw::RefPtr<fw::LabelAtlas> label(fw::createAutoreleased<fw::LabelAtlas>(&fw::LabelAtlas::initWithString,
                                                                            "10", image.get(), 2, 10, '0'));
    expectAfter(label.get(), [&] { c.apply(label.get(), parent_); },
                {c.dx, 10 + c.dy, c.r, c.g, 255, c.a, 0.1f, 0, 8});
  }
}

TEST_F(NodeVertexCaches, ContentShowsInTheNextFrame) {
  fw::RefPtr<SizedTexture> image = sizedTexture(20, 10), wider = sizedTexture(40, 10);
  // An orange rectangle from (10, 20) to (30, 0); the whole image about the origin; "10" in
  // glyphs 2 x 10 from the origin.
  auto shapes = [] {
    fw::DrawNode* node = fw::DrawNode::create();
    node->drawSolidRect(fw::Vec2(10, 0), fw::Vec2(30, 20), fw::Color4F(1, 0.5f, 0, 1));
    return fw::RefPtr<fw::Node>(node);
  };
  auto sprite = [&] { return fw::RefPtr<fw::Node>(fw::Sprite::createWithTexture(image.get())); };
  auto label = [&] {
    return fw::RefPtr<fw::Node>(fw::createAutoreleased<fw::LabelAtlas>(&fw::LabelAtlas::initWithString, "10",
                                                                       image.get(), 2, 10, '0'));
  };
  auto asShapes = [](fw::Node* n) { return static_cast<fw::DrawNode*>(n); };
  auto asSprite = [](fw::Node* n) { return static_cast<fw::Sprite*>(n); };
  auto asLabel = [](fw::Node* n) { return static_cast<fw::LabelAtlas*>(n); };
  const struct {
    const char* name;
    std::function<fw::RefPtr<fw::Node>()> make;
    std::function<void(fw::Node*)> change;
    FirstVertex after;
  } cases[] = {
      {"another shape",
       shapes,
       [&](fw::Node* n) { asShapes(n)->drawSolidRect(fw::Vec2(0, 0), fw::Vec2(1, 1), fw::Color4F()); },
       {10, 20, 255, 128, 0, 255, 0, 0, 8}},
      {"shapes cleared and one drawn",
       shapes,
       [&](fw::Node* n) {
         asShapes(n)->clear();
         asShapes(n)->drawSolidRect(fw::Vec2(1, 2), fw::Vec2(3, 4), fw::Color4F(0, 0, 1, 1));
       },
       {1, 4, 0, 0, 255, 255, 0, 0, 4}},
      {"shapes cleared", shapes, [&](fw::Node* n) { asShapes(n)->clear(); }, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // As large and further right: only the texture coordinates move.
      {"sprite rectangle",
       sprite,
       [&](fw::Node* n) { asSprite(n)->setTextureRect(fw::Rect(10, 0, 20, 10)); },
       {-10, 5, 255, 255, 255, 255, 0.5f, 0, 4}},
      {"sprite flipped",
       sprite,
       [&](fw::Node* n) { asSprite(n)->setFlippedX(true); },
       {-10, 5, 255, 255, 255, 255, 1, 0, 4}},
      {"sprite flipped upside down",
       sprite,
       [&](fw::Node* n) { asSprite(n)->setFlippedY(true); },
       {-10, 5, 255, 255, 255, 255, 0, 1, 4}},
      // Flipped, its top-left corner shows the right edge of its rectangle: half way across a
      // wider image.
      {"sprite image",
       [&] {
         fw::RefPtr<fw::Node> node = sprite();
         asSprite(node.get())->setFlippedX(true);
         return node;
       },
       [&](fw::Node* n) { asSprite(n)->setTexture(wider.get()); },
       {-10, 5, 255, 255, 255, 255, 0.5f, 0, 4}},
      // Grown from its bottom-left corner, so its transform stays as it was.
      {"sprite stretched",
       [&] {
         fw::RefPtr<fw::Node> node = sprite();
         node->setAnchorPoint(fw::Vec2(0, 0));
         return node;
       },
       [&](fw::Node* n) { n->setContentSize(fw::Size(20, 30)); },
       {0, 30, 255, 255, 255, 255, 0, 0, 4}},
      // "1" is glyph 1 (u 0.1); "21" starts with glyph 2.
      {"label text",
       label,
       [&](fw::Node* n) { asLabel(n)->setString("21"); },
       {0, 10, 255, 255, 255, 255, 0.2f, 0, 8}},
      {"label glyph map",
       label,
       [&](fw::Node* n) { asLabel(n)->setTexture(wider.get()); },
       {0, 10, 255, 255, 255, 255, 0.05f, 0, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fw::RefPtr<fw::Node> node = c.make();
    expectAfter(
        node.get(), [&] { c.change(node.get()); }, c.after);
  }
}

}  // namespace
