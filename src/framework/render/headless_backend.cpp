// Offscreen frames for --headless.
#include "framework/render/headless_backend.h"

#include "framework/core/design_size.h"

namespace fw {

std::unique_ptr<HeadlessBackend> HeadlessBackend::create(const BackendOptions& options, std::string* error) {
  auto offscreen = OffscreenTarget::create(options.frameWidth, options.frameHeight);
  if (!offscreen) {
    if (error)
      *error = "cannot make an offscreen frame of " + std::to_string(options.frameWidth) + "x" +
               std::to_string(options.frameHeight);
    return nullptr;
  }
  offscreen->target()->setDesignSize(getDesignSize());
  return std::unique_ptr<HeadlessBackend>(new HeadlessBackend(std::move(offscreen)));
}

// The director must stop drawing here before the surface goes (Backend's destructor does it).
HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::beginFrame() {
  offscreen_->target()->setDesignSize(getDesignSize());
  offscreen_->begin(Color4B(0, 0, 0, 255));
}

void HeadlessBackend::endFrame() {
  offscreen_->finish();
}

bool HeadlessBackend::saveScreenshot(const std::string& pngPath) {
  offscreen_->finish();
  return offscreen_->savePng(pngPath);
}

}  // namespace fw
