// Node placement: the node-to-parent transform for each placement property, world transforms
// through a chain of parents, and the cached transforms going stale when anything above changes.
#include <gtest/gtest.h>

#include "framework/core/layer.h"
#include "framework/core/node.h"

namespace fw {
namespace {

constexpr float kTol = 1e-3f;

void expectNear(const Vec2& actual, const Vec2& expected) {
  EXPECT_NEAR(actual.x, expected.x, kTol);
  EXPECT_NEAR(actual.y, expected.y, kTol);
}

struct PlacementCase {
  const char* name;
  Vec2 position, anchor;
  Size size;
  float scaleX, scaleY, rotation;
  bool ignoreAnchor;
  Vec2 local, expectedInParent;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, MapsLocalPointsIntoTheParent) {
  const PlacementCase& c = GetParam();
  RefPtr<Node> node(Node::create());
  node->setContentSize(c.size);
  node->setAnchorPoint(c.anchor);
  node->setPosition(c.position);
  node->setScale(c.scaleX, c.scaleY);
  node->setRotation(c.rotation);
  node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
  expectNear(node->getNodeToParentTransform().apply(c.local), c.expectedInParent);
  // And back again.
  expectNear(node->getParentToNodeTransform().apply(c.expectedInParent), c.local);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(
        PlacementCase{"origin_anchor", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, false, {0, 0}, {10, 20}},
        PlacementCase{"centre_anchor", {10, 20}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, false, {50, 25}, {10, 20}},
        PlacementCase{
            "corner_of_centred", {10, 20}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, false, {0, 0}, {-40, -5}},
        PlacementCase{
            "scale_about_anchor", {0, 0}, {0.5f, 0.5f}, {100, 50}, 2, 3, 0, false, {100, 50}, {100, 75}},
        // Clockwise: the local +x axis turns to -y.
        PlacementCase{"rotate_clockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, false, {10, 0}, {0, -10}},
        PlacementCase{"ignore_anchor_places_corner",
                      {10, 20},
                      {0.5f, 0.5f},
                      {100, 50},
                      1,
                      1,
                      0,
                      true,
                      {0, 0},
                      {10, 20}},
        PlacementCase{"ignore_anchor_still_scales_about_anchor",
                      {0, 0},
                      {0.5f, 0.5f},
                      {100, 50},
                      2,
                      2,
                      0,
                      true,
                      {50, 25},
                      {50, 25}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NodeTransform, WorldTransformFollowsEveryAncestorAndGoesStaleWhenOneMoves) {
  RefPtr<Node> root(Node::create());
  Node* middle = Node::create();
  Node* leaf = Node::create();
  root->addChild(middle);
  middle->addChild(leaf);
  root->setPosition(100, 0);
  middle->setScale(2);
  leaf->setPosition(5, 5);
  expectNear(leaf->convertToWorldSpace(Vec2(1, 1)), Vec2(112, 12));

  // Cached now; moving the root (two levels up) must reach the leaf's cached transforms.
  root->setPosition(0, 100);
  expectNear(leaf->convertToWorldSpace(Vec2(1, 1)), Vec2(12, 112));
  expectNear(leaf->convertToNodeSpace(Vec2(12, 112)), Vec2(1, 1));

  // Re-parenting also invalidates.
  middle->removeChild(leaf, false);
  root->addChild(leaf);
  expectNear(leaf->convertToWorldSpace(Vec2(1, 1)), Vec2(6, 106));
  AutoreleasePool::getInstance()->drain();
}

TEST(NodeTransform, InverseCacheRefreshesAfterAParentChange) {
  RefPtr<Node> root(Node::create());
  Node* child = Node::create();
  root->addChild(child);
  expectNear(child->convertToNodeSpace(Vec2(10, 10)), Vec2(10, 10));
  root->setPosition(10, 10);
  expectNear(child->convertToNodeSpace(Vec2(10, 10)), Vec2(0, 0));
  AutoreleasePool::getInstance()->drain();
}

TEST(NodeTransform, BoundingBoxIsTheTransformedContentInTheParent) {
  RefPtr<Node> node(Node::create());
  node->setContentSize(Size(100, 50));
  node->setAnchorPoint(Vec2(0.5f, 0.5f));
  node->setPosition(200, 100);
  node->setScale(2, 1);
  Rect box = node->getBoundingBox();
  EXPECT_NEAR(box.origin.x, 100, kTol);
  EXPECT_NEAR(box.origin.y, 75, kTol);
  EXPECT_NEAR(box.size.width, 200, kTol);
  EXPECT_NEAR(box.size.height, 50, kTol);
}

TEST(NodeTransform, ColourLayersIgnoreTheirAnchorForPositionByDefault) {
  RefPtr<LayerColor> layer(LayerColor::create(Color4B(1, 2, 3, 4), 100, 40));
  EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
  layer->setPosition(10, 10);
  Rect box = layer->getBoundingBox();
  EXPECT_NEAR(box.origin.x, 10, kTol);
  EXPECT_NEAR(box.origin.y, 10, kTol);
  EXPECT_EQ(layer->getOpacity(), 4);
  EXPECT_EQ(layer->getColor(), Color3B(1, 2, 3));
}

TEST(AffineTransform, InvertOfASingularTransformIsTheIdentity) {
  EXPECT_EQ(AffineTransform::scaling(0, 1).invert(), AffineTransform::identity());
}

}  // namespace
}  // namespace fw
