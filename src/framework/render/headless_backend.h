// The headless backend: frames are drawn by SDL's software renderer into a surface of the frame
// size (every frame, or only when a screenshot is asked for); no window, no SDL video or event
// subsystem.
#pragma once

#include <memory>
#include <string>

#include "framework/render/backend.h"
#include "framework/render/offscreen_target.h"

namespace fw {

class HeadlessBackend : public Backend {
 public:
  static std::unique_ptr<HeadlessBackend> create(const BackendOptions& options, std::string* error);
  ~HeadlessBackend() override;

  RenderTarget* target() override;
  bool pumpEvents() override { return true; }
  void beginFrame() override;
  void endFrame() override;
  bool saveScreenshot(const std::string& pngPath) override;

  // The frame surface (tests probe it): the last frame, or the last screenshot when frames are
  // not rasterised.
  OffscreenTarget* offscreen() { return offscreen_.get(); }
  // Triangles the last frame drew (counted in both modes).
  long long lastFrameTriangles() const;

 private:
  // Takes the frame's triangles without drawing them, counting them.
  class CountingTarget : public RenderTarget {
   public:
    void drawTriangles(const Texture*, const Vertex*, int, const int*, int indexCount) override {
      triangles += indexCount / 3;
    }
    void pushClip(const Rect&) override {}
    void popClip() override {}
    long long triangles = 0;
  };

  HeadlessBackend(std::unique_ptr<OffscreenTarget> offscreen, bool rasterise)
      : offscreen_(std::move(offscreen)), rasterise_(rasterise) {}
  void drawRunningScene();

  std::unique_ptr<OffscreenTarget> offscreen_;
  bool rasterise_;
  CountingTarget counter_;
};

}  // namespace fw
