// Test fixture: a running scene on the director, driven by the headless driver in 1/60 s frames.
#pragma once

#include <gtest/gtest.h>

#include "framework/core/scene.h"
#include "framework/runtime/director.h"
#include "support/scene_test_fixture.h"

namespace fw::test {

class WidgetTest : public ::testing::Test, protected fwtest::SceneTestFixture {
 protected:
  void SetUp() override {
    setUpFramework();
    runScene();
  }
  void TearDown() override { tearDownFramework(); }
};

}  // namespace fw::test
