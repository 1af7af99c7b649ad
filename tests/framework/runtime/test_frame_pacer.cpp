// The real-time loop's pacing: frames no faster than the animation interval, drawn only when the
// picture changed, every frame drawn while something moves, no frame while the scene is still
// (until its next timer, input or posted work), and a timer slept through fires on time.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/actions.h"
#include "framework/core/layer.h"
#include "framework/core/redraw_signal.h"
#include "framework/input/input_feed.h"
#include "framework/runtime/director.h"
#include "framework/runtime/frame_pacer.h"
#include "framework/runtime/main_thread_queue.h"

namespace fw {
namespace {

constexpr double kInterval = 1.0 / 60;
constexpr double kMaxFrame = 0.25;
// Frames a little longer than the interval, so no sum of them lands a rounding error short of it.
constexpr double kStep = 0.017;

class FramePacerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = Scene::create();
    node_ = Node::create();
    scene_->addChild(node_.get());
    Director::getInstance()->runWithScene(scene_.get());
  }
  void TearDown() override {
    Director::getInstance()->purge();
    MainThreadQueue::getInstance()->drain();
  }
  // Runs a frame at `now`; true when it was drawn (the backend's clear and present called).
  bool frameAt(double now) {
    int begun = 0, ended = 0;
    const bool drew = pacer_.runFrame(
        now, [&] { ++begun; }, [&] { ++ended; });
    EXPECT_EQ(begun, drew ? 1 : 0);
    EXPECT_EQ(ended, drew ? 1 : 0);
    return drew;
  }

  FramePacer pacer_{kMaxFrame};
  RefPtr<Scene> scene_;
  RefPtr<Node> node_;
};

TEST_F(FramePacerTest, AStillSceneIsDrawnOnceThenTheLoopWaits) {
  EXPECT_EQ(pacer_.secondsToWait(0), 0);
  EXPECT_TRUE(frameAt(0));
  // Within the interval the loop waits for the rest of it, then for as long as it may.
  EXPECT_NEAR(pacer_.secondsToWait(0.004), kInterval - 0.004, 1e-9);
  EXPECT_EQ(pacer_.secondsToWait(1), FramePacer::kLongestWait);
  EXPECT_FALSE(frameAt(1));  // a frame the loop runs anyway shows nothing new
  EXPECT_EQ(pacer_.secondsToWait(30), FramePacer::kLongestWait);
}

TEST_F(FramePacerTest, EveryFrameIsDrawnWhileSomethingMoves) {
  frameAt(0);
  node_->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
  // The action's first step starts it where the node is: nothing new to show yet.
  EXPECT_EQ(pacer_.secondsToWait(kStep), 0);
  EXPECT_FALSE(frameAt(kStep));
  for (int frame = 2; frame <= 31; ++frame) {
    const double now = frame * kStep;
    EXPECT_EQ(pacer_.secondsToWait(now), 0) << "frame " << frame;
    EXPECT_TRUE(frameAt(now)) << "frame " << frame;
  }
  EXPECT_FLOAT_EQ(node_->getPositionX(), 30);
  EXPECT_EQ(pacer_.secondsToWait(32 * kStep), FramePacer::kLongestWait);
  EXPECT_FALSE(frameAt(32 * kStep));
}

TEST_F(FramePacerTest, ATimerSleptThroughFiresWhenDue) {
  frameAt(0);
  int fired = 0;
  node_->schedule([&](float) { ++fired; }, 2.0f, "timer");
  frameAt(kStep);
  // Due two seconds after the frame that started counting it, at 2.0.
  EXPECT_NEAR(pacer_.secondsToWait(1.9), 0.1, 1e-6);
  EXPECT_EQ(pacer_.secondsToWait(2.001), 0);
  EXPECT_TRUE(frameAt(2.001));  // the callback may change anything: drawn
  EXPECT_EQ(fired, 1);
}

TEST_F(FramePacerTest, AStallCountsAsTheLongestFrame) {
  frameAt(0);
  node_->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
  frameAt(kStep);  // the action's first step, at its start
  frameAt(kStep + 5.0);
  EXPECT_NEAR(node_->getPositionX(), 100 * kMaxFrame, 0.01);
}

TEST_F(FramePacerTest, InputAndPostedWorkEndTheWait) {
  frameAt(0);
  ASSERT_EQ(pacer_.secondsToWait(1), FramePacer::kLongestWait);
  InputFeed::keyBack();
  EXPECT_EQ(pacer_.secondsToWait(1), 0);
  EXPECT_TRUE(frameAt(1));
  EXPECT_FALSE(frameAt(2));

  MainThreadQueue::getInstance()->post([] {});
  EXPECT_EQ(pacer_.secondsToWait(3), 0);
  EXPECT_TRUE(frameAt(3));
}

TEST_F(FramePacerTest, NoFrameRunsWhileAnimationIsStopped) {
  frameAt(0);
  Director::getInstance()->stopAnimation();
  node_->setPosition(5, 5);
  EXPECT_EQ(pacer_.secondsToWait(1), FramePacer::kLongestWait);
  Director::getInstance()->startAnimation();
  EXPECT_EQ(pacer_.secondsToWait(1), 0);
}

}  // namespace
}  // namespace fw
