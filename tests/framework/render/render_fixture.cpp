// Render test support.
#include "render_fixture.h"

#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "framework/core/ref.h"
#include "framework/render/image_io.h"
#include "framework/render/texture_cache.h"
#include "framework/runtime/file_utils.h"

namespace rendertest {

namespace fs = std::filesystem;

// Patches go down with SDL_FillRect, which overwrites and does not blend, so where two overlap the
// later one replaces the earlier, alpha included.
void writePng(const std::string& path, int w, int h, const std::vector<Patch>& patches) {
  SDL_Surface* surface = fw::createImageSurface(w, h);
  for (const Patch& p : patches) {
    SDL_Rect r{p.x, p.y, p.w, p.h};
    SDL_FillRect(surface, &r, SDL_MapRGBA(surface->format, p.color.r, p.color.g, p.color.b, p.color.a));
  }
  // Asset names such as "number/digits_a.png" point into subfolders that a fresh temporary folder
  // does not have yet.
  fs::create_directories(fs::path(path).parent_path());
  ASSERT_TRUE(fw::saveSurfacePng(surface, path)) << path;
  SDL_FreeSurface(surface);
}

std::string cjkFontPath() {
  const char* path = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
  return fs::exists(path) ? path : "";
}

::testing::AssertionResult near(const fw::Color4B& a, const fw::Color4B& e, int tol) {
  // Working in int keeps the difference signed: 0 against 2 gives -2, whose absolute value 2 still
  // passes a tolerance of 2.
  auto close = [tol](int x, int y) { return std::abs(x - y) <= tol; };
  if (close(a.r, e.r) && close(a.g, e.g) && close(a.b, e.b) && close(a.a, e.a))
    return ::testing::AssertionSuccess();
  // The int casts print the channels as numbers instead of characters.
  return ::testing::AssertionFailure()
         << "got (" << int(a.r) << "," << int(a.g) << "," << int(a.b) << "," << int(a.a) << ") want ("
         << int(e.r) << "," << int(e.g) << "," << int(e.b) << "," << int(e.a) << ")";
}

void RenderTest::SetUp() {
  folder_ = std::make_unique<fwtest::TempDir>("render");
  dir_ = folder_->path();
  fw::FileUtils::getInstance()->setAssetRoot(dir_);
  fw::FileUtils::getInstance()->setSearchPaths({});
}

void RenderTest::TearDown() {
  // The pool is drained first, so autoreleased nodes are let go while the frame and the asset
  // folder still exist.
  fw::AutoreleasePool::getInstance()->drain();
  fw::TextureCache::getInstance()->removeAllTextures();
  frame_.reset();
  folder_.reset();
}

void RenderTest::makeFrame(int pixelsWide, int pixelsHigh) {
  makeFrame(pixelsWide, pixelsHigh, fw::Size(static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)));
}

void RenderTest::makeFrame(int pixelsWide, int pixelsHigh, const fw::Size& design) {
  frame_ = fw::OffscreenTarget::create(pixelsWide, pixelsHigh);
  ASSERT_NE(frame_, nullptr);
  // Kept beside the target because designPixel scales by it.
  design_ = design;
  frame_->target()->setDesignSize(design);
}

void RenderTest::drawFrame(fw::Node* root, const fw::Color4B& clear) {
  frame_->begin(clear);
  // A null root leaves a frame of the plain clear colour.
  if (root) root->visit(frame_->target(), fw::AffineTransform::identity());
  frame_->finish();
}

fw::Color4B RenderTest::designPixel(float x, float y) const {
  // Scales design points to pixels and flips y. In a 100 x 100 frame with an equal design size,
  // (55, 20) reads column 55, row 80. A y of 0 gives the row just past the last one, so probe
  // above it.
  float sx = frame_->pixelsWide() / design_.width, sy = frame_->pixelsHigh() / design_.height;
  return frame_->pixelAt(static_cast<int>(std::floor(x * sx)),
                         static_cast<int>(std::floor((design_.height - y) * sy)));
}

}  // namespace rendertest
