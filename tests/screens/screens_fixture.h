// Shared pieces of the screens tests: an asset folder with every picture the screens and the UI kit
// load (at the asset generator's sizes) and the game font when the machine has one, a catalogue
// file of a chosen number of worlds, a data folder and store of their own, a director without a
// view, frames of 1/60 s through the headless driver, and lookups in the running scene.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/geometry.h"
#include "framework/core/node.h"
#include "framework/core/render_target.h"
#include "framework/headless/headless_driver.h"
#include "services/store_sandbox.h"
#include "support/scene_test_fixture.h"

namespace screenstest {

// Writes the pictures under root/images/ and links the game font into root/fonts/ when found.
void writeScreenAssets(const std::string& root);
// A catalogue file of `worlds` worlds of one 5 x 5 stage each, as the game reads it.
std::string catalogueBytes(unsigned worlds);

// Draws nothing: lets the director run without a window or an offscreen frame.
class NullRenderTarget : public fw::RenderTarget {
 public:
  void drawTriangles(const fw::Texture*, const fw::Vertex*, int, const int*, int) override {}
  void pushClip(const fw::Rect&) override {}
  void popClip() override {}
};

class ScreensTest : public ::testing::Test, protected fwtest::SceneTestFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  void step(int frames = 1) { driver_.step(frames); }
  void wait(double seconds) { driver_.advance(seconds); }
  // Frames until pred() holds or `seconds` of frames ran; each frame waits for the wall clock
  // when paced, so network replies arrive at the game time they would on a device.
  bool stepUntil(const std::function<bool()>& pred, double seconds, bool paced = false);
  void tap(const fw::Vec2& design) { driver_.tap(design); }
  void tapNode(const fw::Node* node);
  void keyBack() {
    driver_.keyBack();
    step();
  }

  template <class T>
  T* find(const std::string& type) const {
    return dynamic_cast<T*>(driver_.findByType(type));
  }
  std::vector<fw::Node*> findAll(const std::string& type) const { return driver_.findAllByType(type); }
  // Seconds of game time run since SetUp.
  double gameTime() const {
    return driver_.framesRun() * static_cast<double>(fw::HeadlessDriver::kFrameTime);
  }

  const std::vector<std::string>& audioLog() const;
  int audioLogCount(const std::string& line) const;
  void clearAudioLog();

  static fw::Vec2 worldCentre(const fw::Node* node);

  std::unique_ptr<StoreSandbox> sandbox_;
  std::string assetDir_;
  NullRenderTarget target_;
};

}  // namespace screenstest
