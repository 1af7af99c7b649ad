// Offscreen pictures drawn from nodes.
#include "framework/widgets/render_texture.h"

#include "framework/platform/file_utils.h"
#include "framework/render/image_io.h"
#include "framework/render/offscreen_target.h"
#include "framework/render/quad_geometry.h"
#include "framework/render/sdl_texture.h"

namespace fw {

RenderTexture* RenderTexture::create(int width, int height) {
  auto* picture = new RenderTexture();
  if (!picture->initWithSize(width, height)) {
    delete picture;
    return nullptr;
  }
  picture->autorelease();
  return picture;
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
  offscreen_->begin(Color4B(Color4F(r, g, b, a)));
  drawing_ = true;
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
  texture_->pixelsChanged();
}

void RenderTexture::clear(const Color4B& color) {
  offscreen_->begin(color);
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
