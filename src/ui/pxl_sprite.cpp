// Frame cutting for pxl::GSprite.
#include "ui/pxl_sprite.h"

#include "framework/render/texture_cache.h"

namespace pxl {

fw::Rect GSprite::frameRect(const fw::Size& textureSize, int columns, int rows, int frame) {
  const float w = textureSize.width / static_cast<float>(columns);
  const float h = textureSize.height / static_cast<float>(rows);
  float x = 0, y = 0;
  if (frame >= 1) {
    x = static_cast<float>(frame % columns) * w;
    y = static_cast<float>(frame / columns) * h;
  }
  return fw::Rect(x, y, w, h);
}

GSprite* GSprite::create(const char* file, int columns, int rows, int frame) {
  if (!file) return nullptr;
  fw::Texture* texture = fw::TextureCache::getInstance()->addImage(file);
  return create(texture, columns, rows, frame);
}

GSprite* GSprite::create(fw::Texture* texture, int columns, int rows, int frame) {
  return fw::createAutoreleased<GSprite>(&GSprite::initWithFrames, texture, columns, rows, frame);
}

bool GSprite::initWithFrames(fw::Texture* texture, int columns, int rows, int frame) {
  // A grid without columns or rows has no frames; refuse it instead of dividing by zero.
  if (!texture || columns < 1 || rows < 1) return false;
  const fw::Size size(static_cast<float>(texture->getPixelsWide()),
                      static_cast<float>(texture->getPixelsHigh()));
  if (!initWithTexture(texture, frameRect(size, columns, rows, frame))) return false;
  columns_ = columns;
  rows_ = rows;
  frame_ = frame;
  return true;
}

}  // namespace pxl
