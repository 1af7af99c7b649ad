// SceneTestFixture: a fresh framework state for each test. The director gets the 720 x 1280
// design and (optionally) a render target, a scene runs and has entered after one headless frame,
// and at the end the director is purged (its scene, pending input and the autorelease pool go)
// and the texture cache emptied, so no test sees what an earlier one left. It knows no test
// framework: a gtest fixture derives from it and calls these from SetUp and TearDown.
#pragma once

#include "framework/headless/headless_driver.h"

namespace fw {
class RenderTarget;
class Scene;
}  // namespace fw

namespace fwtest {

class SceneTestFixture {
 public:
  static constexpr float kDesignWidth = 720, kDesignHeight = 1280;

 protected:
  // Nothing runs afterwards; target (may be null) is where the director draws.
  void setUpFramework(fw::RenderTarget* target = nullptr);
  // Runs scene (a new plain Scene when null) and steps one frame so that it has entered.
  fw::Scene* runScene(fw::Scene* scene = nullptr);
  void tearDownFramework();

  fw::Scene* scene_ = nullptr;  // what runScene ran; the director keeps it
  fw::HeadlessDriver driver_;
};

}  // namespace fwtest
