// pxl::GSprite: a sprite that shows one frame of an image divided into a grid of equal frames.
#pragma once

#include "framework/render/sprite.h"

namespace pxl {

class GSprite : public fw::Sprite {
 public:
  // The image comes from the texture cache (loaded once, shared). None when the image cannot be
  // loaded, when columns or rows are below 1, or when the sprite cannot be initialised.
  static GSprite* create(const char* file, int columns, int rows, int frame);
  static GSprite* create(fw::Texture* texture, int columns, int rows, int frame);

  // The rectangle of `frame` in the texture's own coordinates (x right, y down from the top-left):
  // frames are numbered row by row from the top-left; any frame below 1 is the first.
  static fw::Rect frameRect(const fw::Size& textureSize, int columns, int rows, int frame);

  int getColumns() const { return columns_; }
  int getRows() const { return rows_; }
  int getFrame() const { return frame_; }

  const char* typeName() const override { return "GSprite"; }

 private:
  bool initWithFrames(fw::Texture* texture, int columns, int rows, int frame);
  int columns_ = -1;
  int rows_ = -1;
  int frame_ = -1;
};

}  // namespace pxl
