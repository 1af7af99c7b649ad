// Sprites from files, textures and rectangles of textures.
#include "framework/render/sprite.h"

#include <utility>

#include "framework/render/quad_geometry.h"
#include "framework/render/texture_cache.h"

namespace fw {

namespace {

// The two initWithTexture overloads, by their parameters.
using InitWithTexture = bool (Sprite::*)(Texture*);
using InitWithRect = bool (Sprite::*)(Texture*, const Rect&);

Rect wholeImage(const Texture* texture) {
  return Rect(0, 0, static_cast<float>(texture->getPixelsWide()),
              static_cast<float>(texture->getPixelsHigh()));
}

}  // namespace

Sprite* Sprite::create() {
  return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
  return createAutoreleased<Sprite>(&Sprite::initWithFile, file);
}

Sprite* Sprite::create(const std::string& file, const Rect& rectInImagePixels) {
  Texture* texture = TextureCache::getInstance()->addImage(file);
  return createAutoreleased<Sprite>(static_cast<InitWithRect>(&Sprite::initWithTexture), texture,
                                    rectInImagePixels);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  return createAutoreleased<Sprite>(static_cast<InitWithTexture>(&Sprite::initWithTexture), texture);
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rectInImagePixels) {
  return createAutoreleased<Sprite>(static_cast<InitWithRect>(&Sprite::initWithTexture), texture,
                                    rectInImagePixels);
}

bool Sprite::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return true;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rectInImagePixels) {
  if (!texture || !init()) return false;
  texture_ = texture;
  setTextureRect(rectInImagePixels);
  return true;
}

bool Sprite::initWithTexture(Texture* texture) {
  return texture && initWithTexture(texture, wholeImage(texture));
}

bool Sprite::initWithFile(const std::string& file) {
  return initWithTexture(TextureCache::getInstance()->addImage(file));
}

void Sprite::setTexture(Texture* texture) {
  bool hadRect = rect_.size.width > 0 || rect_.size.height > 0;
  if (texture != texture_.get()) contentChanged();
  texture_ = texture;
  quad_.invalidate();
  if (texture && !hadRect) setTextureRect(wholeImage(texture));
}

bool Sprite::setTexture(const std::string& file) {
  Texture* texture = TextureCache::getInstance()->addImage(file);
  if (!texture) return false;
  setTexture(texture);
  return true;
}

void Sprite::setTextureRect(const Rect& rectInImagePixels) {
  rect_ = rectInImagePixels;
  quad_.invalidate();
  contentChanged();
  setContentSize(rect_.size);
}

void Sprite::setFlippedX(bool flipped) {
  flippedX_ = flipped;
  quad_.invalidate();
  contentChanged();
}

void Sprite::setFlippedY(bool flipped) {
  flippedY_ = flipped;
  quad_.invalidate();
  contentChanged();
}

UvRect Sprite::textureCoordinates() const {
  UvRect uv = uvForImageRect(rect_, static_cast<float>(texture_->getPixelsWide()),
                             static_cast<float>(texture_->getPixelsHigh()));
  if (flippedX_) std::swap(uv.u0, uv.u1);
  if (flippedY_) std::swap(uv.v0, uv.v1);
  return uv;
}

void Sprite::draw(RenderTarget* target, const AffineTransform& nodeToWorld) {
  if (!texture_) return;
  const Size& size = getContentSize();
  quad_.draw(
      target, texture_.get(), nodeToWorld, Rect(0, 0, size.width, size.height),
      [this] { return textureCoordinates(); }, vertexColorOf(*this));
}

void Sprite::describe(JsonValue& out) const {
  Node::describe(out);
  if (texture_) out.set("texture", texture_->getPath());
}

}  // namespace fw
