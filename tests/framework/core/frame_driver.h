// Test helper: runs the scheduler and the action manager as the director would, one 1/60 s frame
// at a time, and drains the autorelease pool at the end of each frame and of the test.
#pragma once

#include <gtest/gtest.h>

#include "framework/core/action_manager.h"
#include "framework/core/ref.h"
#include "framework/core/scene.h"
#include "framework/core/scheduler.h"

namespace fw::test {

inline constexpr float kFrame = 1.0f / 60.0f;

inline void runFrames(int frames, float dt = kFrame) {
  for (int i = 0; i < frames; ++i) {
    Scheduler::getInstance()->update(dt);
    ActionManager::getInstance()->update(dt);
    AutoreleasePool::getInstance()->drain();
  }
}

// A running scene the test can hang nodes on; torn down (exit + cleanup) after the test.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = Scene::create();
    scene_->enterTree();
    scene_->enterTransitionDidFinishTree();
  }
  void TearDown() override {
    scene_->exitTree();
    scene_->cleanup();
    scene_ = nullptr;
    AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(Scheduler::getInstance()->entryCount(), 0u) << "a callback outlived its node";
    EXPECT_EQ(ActionManager::getInstance()->getNumberOfRunningActions(), 0u);
  }
  RefPtr<Scene> scene_;
};

}  // namespace fw::test
