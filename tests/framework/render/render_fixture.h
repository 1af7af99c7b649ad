// Shared pieces of the render tests: a private asset folder with generated PNGs, an offscreen
// target to draw node trees into, and pixel probes with a tolerance.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/color.h"
#include "framework/core/node.h"
#include "framework/render/offscreen_target.h"
#include "support/temp_dir.h"

namespace rendertest {

// A rectangle of one colour inside a generated image, in image pixels (y down).
struct Patch {
  int x, y, w, h;
  fw::Color4B color;
};

// Writes a PNG of the given size: transparent, then each patch filled in order.
void writePng(const std::string& path, int w, int h, const std::vector<Patch>& patches);

// The path of the Noto CJK collection, or "" when it is not installed.
std::string cjkFontPath();

// Colours equal within tol per channel.
::testing::AssertionResult near(const fw::Color4B& actual, const fw::Color4B& expected, int tol = 2);

// A fresh asset folder as the only search root, an offscreen target, and cleanup of every
// global the render library keeps (texture cache, autorelease pool).
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes the offscreen frame; the design size defaults to the pixel size.
  void makeFrame(int pixelsWide, int pixelsHigh);
  void makeFrame(int pixelsWide, int pixelsHigh, const fw::Size& design);
  // Clears to colour, visits root as a scene root and rasterises.
  void drawFrame(fw::Node* root, const fw::Color4B& clear = fw::Color4B(0, 0, 0, 255));
  // The pixel at design point (x, y), y up, as the frame shows it.
  fw::Color4B designPixel(float x, float y) const;
  // The pixel by surface coordinates (y down).
  fw::Color4B pixel(int x, int y) const { return frame_->pixelAt(x, y); }
  std::string asset(const std::string& name) const { return dir_ + "/" + name; }

  std::unique_ptr<fwtest::TempDir> folder_;
  std::string dir_;
  std::unique_ptr<fw::OffscreenTarget> frame_;
  fw::Size design_;
};

}  // namespace rendertest
