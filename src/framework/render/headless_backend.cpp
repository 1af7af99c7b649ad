// Offscreen frames for --headless.
#include "framework/render/headless_backend.h"

#include "framework/core/design_size.h"
#include "framework/core/scene.h"
#include "framework/runtime/director.h"

namespace fw {

// Runs frames without a window, in one of two modes fixed at construction. When rasterising,
// target() hands out the offscreen surface, which beginFrame() starts and endFrame() finishes.
// Otherwise target() hands out a counter that only sums triangles, and the surface is drawn when
// saveScreenshot() asks. Both modes own the offscreen target, so create() fails without one even
// if frames are merely counted.
std::unique_ptr<HeadlessBackend> HeadlessBackend::create(const BackendOptions& options, std::string* error) {
  auto offscreen = OffscreenTarget::create(options.frameWidth, options.frameHeight);
  if (!offscreen) {
    if (error)
      *error = "cannot make an offscreen frame of " + std::to_string(options.frameWidth) + "x" +
               std::to_string(options.frameHeight);
    return nullptr;
  }
  offscreen->target()->setDesignSize(getDesignSize());
  return std::unique_ptr<HeadlessBackend>(
      new HeadlessBackend(std::move(offscreen), options.rasteriseEveryFrame));
}

// The director must stop drawing here before the surface goes (Backend's destructor does it).
HeadlessBackend::~HeadlessBackend() = default;

RenderTarget* HeadlessBackend::target() {
  if (rasterise_) return offscreen_->target();
  return &counter_;
}

long long HeadlessBackend::lastFrameTriangles() const {
  return rasterise_ ? offscreen_->target()->stats().triangles : counter_.triangles;
}

void HeadlessBackend::beginFrame() {
  // counter_ outlives the frame, so without this reset lastFrameTriangles() would give a running
  // total.
  counter_.triangles = 0;
  if (!rasterise_) return;
  offscreen_->target()->setDesignSize(getDesignSize());
  offscreen_->begin(Color4B(0, 0, 0, 255));
}

void HeadlessBackend::endFrame() {
  if (rasterise_) offscreen_->finish();
}

// Draws to offscreen_ directly, because target() returns the counter in the mode that calls this.
void HeadlessBackend::drawRunningScene() {
  offscreen_->target()->setDesignSize(getDesignSize());
  offscreen_->begin(Color4B(0, 0, 0, 255));
  if (Scene* scene = Director::getInstance()->getRunningScene()) {
    scene->visit(offscreen_->target(), AffineTransform::identity());
  }
  offscreen_->finish();
}

bool HeadlessBackend::saveScreenshot(const std::string& pngPath) {
  // Unrasterised frames are drawn now: the scene as the next frame would show it.
  if (rasterise_) {
    offscreen_->finish();
  } else {
    drawRunningScene();
  }
  return offscreen_->savePng(pngPath);
}

}  // namespace fw
