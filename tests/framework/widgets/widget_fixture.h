// Test fixture: a running scene on the director, driven by the headless driver in 1/60 s frames.
#pragma once

#include <gtest/gtest.h>

#include "framework/core/scene.h"
#include "framework/platform/director.h"
#include "framework/testing/headless_driver.h"

namespace fw::test {

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::getInstance()->setDesignResolution(720, 1280);
    scene_ = Scene::create();
    Director::getInstance()->runWithScene(scene_);
    driver_.step(1);
  }
  void TearDown() override { Director::getInstance()->purge(); }

  Scene* scene_ = nullptr;
  HeadlessDriver driver_;
};

}  // namespace fw::test
