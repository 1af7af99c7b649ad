// Offscreen pictures drawn from nodes.
#include "framework/widgets/render_texture.h"

#include <algorithm>

#include "framework/render/image_io.h"
#include "framework/render/offscreen_target.h"
#include "framework/render/quad_geometry.h"
#include "framework/render/sdl_texture.h"
#include "framework/runtime/director.h"
#include "framework/runtime/file_utils.h"

namespace fw {

namespace {

static_assert(kSurfacePixelFormat == SDL_PIXELFORMAT_ARGB8888, "unpremultiply reads ARGB8888 pixels");

// Back to straight alpha, as textures and PNG files hold it.
void unpremultiply(SDL_Surface* surface) {
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      Uint32 p = row[x];
      Uint32 a = p >> 24;
      if (a == 0 || a == 255) continue;
      auto channel = [&](int shift) {
        return std::min<Uint32>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a);
      };
      row[x] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
  }
  SDL_UnlockSurface(surface);
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
  return createAutoreleased<RenderTexture>(&RenderTexture::initWithSize, width, height);
}

RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

bool RenderTexture::initWithSize(int width, int height) {
  if (!Node::init()) return false;
  offscreen_ = OffscreenTarget::create(width, height);
  if (!offscreen_) return false;
  texture_ = SdlTexture::create(createImageSurface(width, height), "");
  if (!texture_) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
  // The picture starts transparent.
  offscreen_->begin(Color4B(0, 0, 0, 0));
  offscreen_->finish();
  return true;
}

void RenderTexture::startDrawing() {
  // beginFrame would clear; keep the pixels and only reset clipping and the batch.
  offscreen_->target()->flush();
  drawing_ = true;
}

void RenderTexture::begin() {
  startDrawing();
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  clearTo(Color4B(Color4F(r, g, b, a)));
  drawing_ = true;
}

// Blending onto the picture keeps colour premultiplied by alpha (SDL's blend is exactly the
// premultiplied "over" for straight-alpha sources), so the clear colour is premultiplied too.
void RenderTexture::clearTo(const Color4B& color) {
  auto premultiply = [&](uint8_t c) { return static_cast<uint8_t>((c * color.a + 127) / 255); };
  offscreen_->begin(Color4B(premultiply(color.r), premultiply(color.g), premultiply(color.b), color.a));
}

RenderTarget* RenderTexture::getRenderTarget() {
  return drawing_ ? offscreen_->target() : nullptr;
}

void RenderTexture::end() {
  if (!drawing_) return;
  drawing_ = false;
  offscreen_->finish();
  // The shown texture takes a copy, so the picture can be drawn while being redrawn.
  SDL_Surface* pixels = texture_->surface();
  SDL_SetSurfaceBlendMode(offscreen_->surface(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(offscreen_->surface(), nullptr, pixels, nullptr);
  unpremultiply(pixels);
  texture_->pixelsChanged();
}

void RenderTexture::clear(const Color4B& color) {
  clearTo(color);
  drawing_ = true;
  end();
}

void RenderTexture::visitNode(Node* node) {
  if (!drawing_ || !node) return;
  Node* parent = node->getParent();
  node->visit(offscreen_->target(), parent ? parent->getNodeToWorldTransform() : AffineTransform::identity());
}

void RenderTexture::render(Node* node) {
  begin();
  visitNode(node);
  end();
}

bool RenderTexture::renderRunningScene() {
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!scene) return false;
  beginWithClear(0, 0, 0, 1);
  visitNode(scene);
  end();
  return true;
}

bool RenderTexture::saveToFile(const std::string& path) const {
  if (path.empty()) return false;
  std::string full = path[0] == '/' ? path : FileUtils::getInstance()->getWritablePath() + path;
  return saveSurfacePng(texture_->surface(), full);
}

Color4B RenderTexture::readPixel(int x, int y) const {
  return surfacePixel(texture_->surface(), x, y);
}

void RenderTexture::draw(RenderTarget* target, const AffineTransform& nodeToWorld) {
  const Size& size = getContentSize();
  drawQuad(target, texture_.get(), nodeToWorld, Rect(0, 0, size.width, size.height), UvRect(),
           vertexColorOf(*this));
}

}  // namespace fw
