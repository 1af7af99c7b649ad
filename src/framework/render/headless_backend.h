// The headless backend: frames are drawn by SDL's software renderer into a surface of the frame
// size; no window, no SDL video or event subsystem.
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

  RenderTarget* target() override { return offscreen_->target(); }
  bool pumpEvents() override { return true; }
  void beginFrame() override;
  void endFrame() override;
  bool saveScreenshot(const std::string& pngPath) override;

  // The last frame (tests probe it).
  OffscreenTarget* offscreen() { return offscreen_.get(); }

 private:
  explicit HeadlessBackend(std::unique_ptr<OffscreenTarget> offscreen) : offscreen_(std::move(offscreen)) {}
  std::unique_ptr<OffscreenTarget> offscreen_;
};

}  // namespace fw
