// Colour and opacity cascade: a node's displayed colour is its own times its parent's when the
// parent cascades, and changes reach the whole cascading subtree.
#include <gtest/gtest.h>

#include "framework/core/node.h"

namespace fw {
namespace {

TEST(NodeColor, CascadeMultipliesDownOnlyWhereEnabled) {
  RefPtr<Node> parent(Node::create());
  Node* child = Node::create();
  Node* grandchild = Node::create();
  parent->addChild(child);
  child->addChild(grandchild);
  parent->setCascadeOpacityEnabled(true);
  parent->setOpacity(128);
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);  // child does not cascade
  child->setCascadeOpacityEnabled(true);
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 128);
  child->setOpacity(128);
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 128 * 128 / 255);
  EXPECT_EQ(child->getOpacity(), 128);  // own value untouched by the cascade

  parent->setCascadeColorEnabled(true);
  parent->setColor(Color3B(255, 0, 128));
  child->setColor(Color3B(128, 255, 255));
  EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 0, 128));

  // Taken out of the tree, the child shows its own values again.
  parent->removeChild(child);
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
  EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 255, 255));
}

TEST(NodeColor, ChildAddedToACascadingParentTakesItsDisplayedValues) {
  RefPtr<Node> parent(Node::create());
  parent->setCascadeOpacityEnabled(true);
  parent->setOpacity(0);
  Node* child = Node::create();
  parent->addChild(child);
  EXPECT_EQ(child->getDisplayedOpacity(), 0);
}

}  // namespace
}  // namespace fw
