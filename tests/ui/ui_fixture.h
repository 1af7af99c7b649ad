// Shared pieces of the UI-kit tests: a private asset folder with the kit's images at their real
// sizes (and the game font when the machine has it), a 720 x 1280 director running a plain
// screen, frame stepping, touches through the input feed, and reset of the process-wide records.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/geometry.h"
#include "framework/core/node.h"
#include "framework/core/ref.h"
#include "framework/headless/headless_driver.h"
#include "support/scene_test_fixture.h"
#include "support/temp_dir.h"
#include "ui/pxl_layers.h"

namespace uitest {

inline constexpr float kFrame = 1.0f / 60.0f;

// Writes an opaque PNG of w x h in one colour (parent folders are made).
void writeImage(const std::string& path, int w, int h, uint8_t r = 200, uint8_t g = 180, uint8_t b = 220);

class UiTest : public ::testing::Test, protected fwtest::SceneTestFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Frames of 1/60 s through the headless driver.
  void step(int frames = 1);
  void wait(float seconds);
  // Finger down, one frame, up, one frame.
  void tap(const fw::Vec2& design);
  // Taps the centre of a node (in design coordinates).
  void tapNode(const fw::Node* node);
  // Down at points[0], one move per later point (a frame each), up at the last point.
  void drag(const std::vector<fw::Vec2>& points);

  fw::HeadlessDriver& driver() { return driver_; }
  // The running plain screen popups are shown on.
  pxl::GScene* screen() const { return screen_.get(); }
  // The audio log lines since SetUp.
  const std::vector<std::string>& audioLog() const;
  bool audioLogHas(const std::string& line) const;

  static fw::Vec2 worldCentre(const fw::Node* node);

  std::unique_ptr<fwtest::TempDir> assets_;
  std::string assetDir_;

 private:
  void writeKitImages();
  void resetRecords();

  fw::RefPtr<pxl::GScene> screen_;
};

}  // namespace uitest
