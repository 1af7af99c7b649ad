// Colour layers, draw nodes and clipping on the offscreen backend.
#include "framework/core/layer.h"
#include "framework/render/draw_node.h"
#include "framework/render/polygon_triangulation.h"
#include "framework/render/sprite.h"
#include "render_fixture.h"

using fw::Color4B;
using fw::Color4F;
using fw::Vec2;
using rendertest::near;

namespace {

const Color4B kBlack(0, 0, 0, 255), kWhite(255, 255, 255, 255), kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255);

class ShapePixels : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    makeFrame(100, 100);
  }
};

TEST_F(ShapePixels, ColourLayerBlendsItsColourByItsOpacity) {
  struct Case {
    Color4B layer, background, expected;
  } cases[] = {
      {{255, 0, 0, 255}, kWhite, {255, 0, 0, 255}},
      {{255, 0, 0, 128}, kWhite, {255, 127, 127, 255}},
      {{236, 116, 61, 51}, kWhite, {252, 227, 216, 255}},  // the board's row highlight
      {{0, 0, 0, 96}, kWhite, {159, 159, 159, 255}},       // the selection box
      {{0, 0, 255, 0}, kWhite, kWhite},
  };
  for (const Case& c : cases) {
    fw::RefPtr<fw::LayerColor> layer = fw::LayerColor::create(c.layer, 40, 40);
    layer->setPosition(10, 10);
    drawFrame(layer, c.background);
    EXPECT_TRUE(near(designPixel(30, 30), c.expected, 3)) << int(c.layer.a);
    EXPECT_TRUE(near(designPixel(60, 60), c.background));
  }
}

TEST_F(ShapePixels, LayerOpacityMultipliesItsColoursAlpha) {
  fw::RefPtr<fw::LayerColor> layer = fw::LayerColor::create(Color4B(255, 0, 0, 255), 100, 100);
  layer->setOpacity(128);
  drawFrame(layer, kWhite);
  EXPECT_TRUE(near(designPixel(50, 50), Color4B(255, 127, 127, 255), 3));
}

TEST_F(ShapePixels, PolygonFillsInsideAndBorderCentresOnTheEdges) {
  fw::RefPtr<fw::DrawNode> node = fw::DrawNode::create();
  const Vec2 square[4] = {{20, 20}, {80, 20}, {80, 80}, {20, 80}};
  node->drawPolygon(square, 4, Color4F(1, 1, 1, 1), 4, Color4F(1, 0, 0, 1));
  drawFrame(node);
  EXPECT_TRUE(near(designPixel(50, 50), kWhite));
  EXPECT_TRUE(near(designPixel(20, 50), kRed));     // on the edge
  EXPECT_TRUE(near(designPixel(18.5f, 50), kRed));  // half the width outside
  EXPECT_TRUE(near(designPixel(21.5f, 50), kRed));  // half inside
  EXPECT_TRUE(near(designPixel(16, 50), kBlack));
  EXPECT_TRUE(near(designPixel(24, 50), kWhite));
  EXPECT_TRUE(near(designPixel(18.5f, 81.5f), kRed));  // corners are closed
}

TEST_F(ShapePixels, ConcavePolygonLeavesItsNotchEmpty) {
  fw::RefPtr<fw::DrawNode> node = fw::DrawNode::create();
  // An L: the top-right quarter of the square 10..90 is cut away.
  const Vec2 ell[6] = {{10, 10}, {90, 10}, {90, 50}, {50, 50}, {50, 90}, {10, 90}};
  node->drawPolygon(ell, 6, Color4F(0, 0, 1, 1), 0, Color4F());
  drawFrame(node);
  EXPECT_TRUE(near(designPixel(30, 70), kBlue));
  EXPECT_TRUE(near(designPixel(70, 30), kBlue));
  EXPECT_TRUE(near(designPixel(70, 70), kBlack));
}

TEST_F(ShapePixels, SolidRectsAndSegmentsCoverExactlyTheirArea) {
  fw::RefPtr<fw::DrawNode> node = fw::DrawNode::create();
  node->drawSolidRect(Vec2(60, 40), Vec2(20, 10), Color4F(1, 0, 0, 1));  // corners in any order
  node->drawSegment(Vec2(10, 80), Vec2(90, 80), 2, Color4F(0, 0, 1, 1));
  node->setPosition(0, 0);
  drawFrame(node);
  EXPECT_TRUE(near(designPixel(20.5f, 10.5f), kRed));
  EXPECT_TRUE(near(designPixel(59.5f, 39.5f), kRed));
  EXPECT_TRUE(near(designPixel(19.5f, 25), kBlack));
  EXPECT_TRUE(near(designPixel(40, 40.5f), kBlack));
  EXPECT_TRUE(near(designPixel(50, 81.5f), kBlue));
  EXPECT_TRUE(near(designPixel(50, 78.5f), kBlue));
  EXPECT_TRUE(near(designPixel(50, 82.5f), kBlack));
}

TEST_F(ShapePixels, DrawNodeColoursFollowTheNodesOpacityAndClearEmptiesIt) {
  fw::RefPtr<fw::DrawNode> node = fw::DrawNode::create();
  node->drawSolidRect(Vec2(0, 0), Vec2(100, 100), Color4F(1, 0, 0, 1));
  node->setOpacity(128);
  drawFrame(node, kWhite);
  EXPECT_TRUE(near(designPixel(50, 50), Color4B(255, 127, 127, 255), 3));
  node->clear();
  EXPECT_EQ(node->getTriangleCount(), 0);
  drawFrame(node, kWhite);
  EXPECT_TRUE(near(designPixel(50, 50), kWhite));
}

TEST(PolygonTriangulation, CoversTheAreaOfSimplePolygons) {
  auto area = [](const Vec2* p, const std::vector<int>& t) {
    float sum = 0;
    for (size_t i = 0; i < t.size(); i += 3) {
      const Vec2 &a = p[t[i]], &b = p[t[i + 1]], &c = p[t[i + 2]];
      sum += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return sum;
  };
  const Vec2 ell[6] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const Vec2 ellClockwise[6] = {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}};
  const Vec2 star[10] = {{0, 3},     {1, 1},   {3, 1},         {1.5f, -0.5f}, {2, -3},
                         {0, -1.5f}, {-2, -3}, {-1.5f, -0.5f}, {-3, 1},       {-1, 1}};
  EXPECT_FLOAT_EQ(area(ell, fw::triangulatePolygon(ell, 6)), 3);
  EXPECT_FLOAT_EQ(area(ellClockwise, fw::triangulatePolygon(ellClockwise, 6)), 3);
  EXPECT_EQ(fw::triangulatePolygon(star, 10).size(), 8u * 3);
  EXPECT_TRUE(fw::triangulatePolygon(ell, 2).empty());
  EXPECT_TRUE(fw::triangulatePolygon(nullptr, 5).empty());
}

TEST_F(ShapePixels, ClipsNestAndIntersect) {
  fw::RefPtr<fw::LayerColor> layer = fw::LayerColor::create(kRed, 100, 100);
  frame_->begin(kBlack);
  frame_->target()->pushClip(fw::Rect(10, 10, 50, 50));
  frame_->target()->pushClip(fw::Rect(40, 0, 50, 100));  // only x 40..60, y 10..60 remains
  layer->visit(frame_->target(), fw::AffineTransform::identity());
  frame_->target()->popClip();
  frame_->target()->popClip();
  frame_->finish();
  EXPECT_TRUE(near(designPixel(50, 30), kRed));
  EXPECT_TRUE(near(designPixel(30, 30), kBlack));
  EXPECT_TRUE(near(designPixel(70, 30), kBlack));
  EXPECT_TRUE(near(designPixel(50, 65), kBlack));
  EXPECT_TRUE(near(designPixel(50, 5), kBlack));
}

TEST_F(ShapePixels, DisjointClipsDrawNothingAndPoppingRestoresDrawing) {
  fw::RefPtr<fw::LayerColor> layer = fw::LayerColor::create(kRed, 100, 100);
  frame_->begin(kBlack);
  frame_->target()->pushClip(fw::Rect(0, 0, 20, 20));
  frame_->target()->pushClip(fw::Rect(50, 50, 20, 20));
  layer->visit(frame_->target(), fw::AffineTransform::identity());
  frame_->target()->popClip();
  frame_->target()->popClip();
  frame_->target()->popClip();  // one too many: ignored
  fw::RefPtr<fw::LayerColor> corner = fw::LayerColor::create(kBlue, 10, 10);
  corner->setPosition(80, 80);
  corner->visit(frame_->target(), fw::AffineTransform::identity());
  frame_->finish();
  EXPECT_TRUE(near(designPixel(10, 10), kBlack));
  EXPECT_TRUE(near(designPixel(60, 60), kBlack));
  EXPECT_TRUE(near(designPixel(85, 85), kBlue));
}

}  // namespace
