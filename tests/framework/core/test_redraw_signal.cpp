// The redraw signal: a still scene stays quiet once its frame is drawn; every kind of change to
// what it shows raises the signal; changes that show nothing new, and per-frame callbacks that
// move nothing, leave it down; a timer firing raises it.
#include <gtest/gtest.h>

#include <functional>

#include "frame_driver.h"
#include "framework/core/actions.h"
#include "framework/core/node.h"
#include "framework/core/redraw_signal.h"

namespace fw {
namespace {

class RedrawSignalTest : public test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    freshTree();
  }
  // A parent with one child on the running scene, drawn.
  void freshTree() {
    if (parent_) parent_->removeFromParent();
    parent_ = Node::create();
    child_ = Node::create();
    parent_->addChild(child_.get());
    scene_->addChild(parent_.get());
    RedrawSignal::lower();  // the frame with the tree on it was drawn
  }
  RefPtr<Node> parent_, child_;
};

TEST_F(RedrawSignalTest, AStillSceneStaysQuietAcrossFrames) {
  test::runFrames(10);
  EXPECT_FALSE(RedrawSignal::isRaised());
}

TEST_F(RedrawSignalTest, EveryKindOfChangeRaisesIt) {
  const struct {
    const char* name;
    std::function<void(Node* node, Node* parent)> change;
  } cases[] = {
      {"position", [](Node* n, Node*) { n->setPosition(3, 4); }},
      {"parent's position", [](Node*, Node* p) { p->setPosition(1, 0); }},
      {"scale", [](Node* n, Node*) { n->setScale(2); }},
      {"rotation", [](Node* n, Node*) { n->setRotation(90); }},
      {"anchor", [](Node* n, Node*) { n->setAnchorPoint(Vec2(0.5f, 0.5f)); }},
      {"size", [](Node* n, Node*) { n->setContentSize(Size(10, 10)); }},
      {"hidden", [](Node* n, Node*) { n->setVisible(false); }},
      {"draw order", [](Node* n, Node*) { n->setLocalZOrder(5); }},
      {"colour", [](Node* n, Node*) { n->setColor(Color3B(10, 20, 30)); }},
      {"opacity", [](Node* n, Node*) { n->setOpacity(100); }},
      {"parent's cascaded opacity",
       [](Node*, Node* p) {
         p->setCascadeOpacityEnabled(true);
         p->setOpacity(50);
       }},
      {"child added", [](Node* n, Node*) { n->addChild(Node::create()); }},
      {"removed", [](Node* n, Node*) { n->removeFromParent(); }},
      {"children removed", [](Node*, Node* p) { p->removeAllChildren(); }},
      {"action running", [](Node* n, Node*) { n->runAction(MoveBy::create(0.1f, Vec2(10, 0))); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    freshTree();
    c.change(child_.get(), parent_.get());
    test::runFrames(2);  // an action's first step starts it where the node is
    EXPECT_TRUE(RedrawSignal::isRaised());
  }
}

TEST_F(RedrawSignalTest, ChangesThatShowNothingNewLeaveItDown) {
  child_->setPosition(child_->getPosition());
  child_->setVisible(true);
  child_->setScale(1);
  child_->setColor(child_->getColor());
  child_->setOpacity(child_->getOpacity());
  child_->setLocalZOrder(child_->getLocalZOrder());
  // Opacity not cascaded: the child's picture is its own.
  parent_->setOpacity(255);
  EXPECT_FALSE(RedrawSignal::isRaised());
}

TEST_F(RedrawSignalTest, ATimerFiringRaisesItAPerFrameCallbackDoesNot) {
  int frames = 0, ticks = 0;
  child_->schedule([&](float) { ++frames; }, 0, "frame");
  child_->schedule([&](float) { ++ticks; }, 0.5f, "timer");
  test::runFrames(29);
  EXPECT_EQ(frames, 29);
  EXPECT_FALSE(RedrawSignal::isRaised());
  test::runFrames(1);
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(RedrawSignal::isRaised());
}

}  // namespace
}  // namespace fw
