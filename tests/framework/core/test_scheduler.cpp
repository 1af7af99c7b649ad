// The scheduler: exact counts over long runs, delay then repeat, once, unscheduling from inside
// a callback, and callbacks of nodes that are not running.
#include <gtest/gtest.h>

#include <vector>

#include "frame_driver.h"
#include "framework/core/node.h"
#include "framework/core/scheduler.h"

namespace fw {
namespace {

using test::kFrame;
using test::runFrames;
using test::SceneTest;

TEST_F(SceneTest, OneSecondScheduleFiresExactly1800TimesIn1800Seconds) {
  Node* node = Node::create();
  scene_->addChild(node);
  int fires = 0;
  node->schedule([&](float) { ++fires; }, 1.0f, "clock");
  runFrames(1800 * 60);
  EXPECT_EQ(fires, 1800);
  runFrames(59);
  EXPECT_EQ(fires, 1800);
  runFrames(1);
  EXPECT_EQ(fires, 1801);
}

TEST_F(SceneTest, FirstAfterTheDelayThenEveryInterval) {
  // A held pad direction: first after 0.5 s, then every 0.1 s.
  Node* node = Node::create();
  scene_->addChild(node);
  std::vector<int> fireFrames;
  int frame = 0;
  node->schedule([&](float) { fireFrames.push_back(frame); }, 0.1f, Scheduler::kRepeatForever, 0.5f, "pad");
  for (frame = 1; frame <= 60; ++frame) runFrames(1);
  EXPECT_EQ(fireFrames, (std::vector<int>{30, 36, 42, 48, 54, 60}));
}

TEST_F(SceneTest, RepeatCountMeansThatManyMoreAfterTheFirst) {
  Node* node = Node::create();
  scene_->addChild(node);
  int fires = 0;
  node->schedule([&](float) { ++fires; }, 0.1f, 2, 0, "three");
  runFrames(120);
  EXPECT_EQ(fires, 3);
  EXPECT_FALSE(node->isScheduled("three"));
}

TEST_F(SceneTest, OnceFiresOnceAfterItsDelay) {
  Node* node = Node::create();
  scene_->addChild(node);
  int fires = 0;
  node->scheduleOnce([&](float) { ++fires; }, 0.25f, "once");
  runFrames(14);
  EXPECT_EQ(fires, 0);
  runFrames(1);
  EXPECT_EQ(fires, 1);
  runFrames(60);
  EXPECT_EQ(fires, 1);
}

TEST_F(SceneTest, LongFrameFiresOnceForEveryIntervalItCovers) {
  Node* node = Node::create();
  scene_->addChild(node);
  int fires = 0;
  node->schedule([&](float) { ++fires; }, 0.1f, "tick");
  runFrames(1, 0.35f);
  EXPECT_EQ(fires, 3);
  runFrames(1, 0.05f);  // 0.05 carried + 0.05 = one more
  EXPECT_EQ(fires, 4);
}

TEST_F(SceneTest, CallbackMayUnscheduleItselfAndScheduleOthers) {
  Node* node = Node::create();
  scene_->addChild(node);
  int first = 0, second = 0;
  node->schedule(
      [&](float) {
        ++first;
        node->unschedule("first");
        node->schedule([&](float) { ++second; }, 0, "second");
      },
      0, "first");
  runFrames(1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);  // added during the tick: starts next frame
  runFrames(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 3);
}

TEST_F(SceneTest, CallbackMayRemoveAndFreeItsOwnNode) {
  Node* node = Node::create();
  scene_->addChild(node);
  int fires = 0;
  node->schedule(
      [&, node](float) {
        ++fires;
        node->removeFromParent();  // the last reference goes; cleanup unschedules
      },
      0, "suicide");
  runFrames(3);
  EXPECT_EQ(fires, 1);
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(SceneTest, NodeThatIsNotRunningDoesNotFire) {
  RefPtr<Node> node(Node::create());
  int fires = 0;
  node->schedule([&](float) { ++fires; }, 0, "tick");
  node->scheduleUpdate();
  runFrames(5);
  EXPECT_EQ(fires, 0);
  scene_->addChild(node);
  runFrames(5);
  EXPECT_EQ(fires, 5);
  scene_->removeChild(node, false);
  runFrames(5);
  EXPECT_EQ(fires, 5);
  node->cleanup();
}

class Counter : public Node {
 public:
  void update(float dt) override {
    ++updates;
    total += dt;
  }
  int updates = 0;
  double total = 0;
};

TEST_F(SceneTest, ScheduleUpdateCallsUpdateEveryFrameWithTheFrameTime) {
  auto* counter = new Counter();
  counter->autorelease();
  scene_->addChild(counter);
  counter->scheduleUpdate();
  runFrames(60);
  EXPECT_EQ(counter->updates, 60);
  EXPECT_NEAR(counter->total, 1.0, 1e-5);
  counter->unscheduleUpdate();
  runFrames(10);
  EXPECT_EQ(counter->updates, 60);
}

TEST_F(SceneTest, SchedulingAKeyAgainReplacesIt) {
  Node* node = Node::create();
  scene_->addChild(node);
  int a = 0, b = 0;
  node->schedule([&](float) { ++a; }, 0, "key");
  node->schedule([&](float) { ++b; }, 0, "key");
  runFrames(2);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 2);
  node->unscheduleAllCallbacks();
  runFrames(2);
  EXPECT_EQ(b, 2);
}

}  // namespace
}  // namespace fw
