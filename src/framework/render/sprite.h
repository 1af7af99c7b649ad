// Sprite: a node showing a rectangle of a texture at its content size. The rectangle is in the
// image's own pixels (x right, y down from the top-left), so frames of a sheet work.
#pragma once

#include <string>

#include "framework/core/node.h"
#include "framework/render/quad_geometry.h"

namespace fw {

class Sprite : public Node {
  friend struct fw::CreateAccess;

 public:
  const char* typeName() const override { return "Sprite"; }
  // An empty sprite: no texture, size 0, draws nothing until given one.
  static Sprite* create();
  // The whole image of the file through the texture cache; null when it cannot be loaded.
  static Sprite* create(const std::string& file);
  static Sprite* create(const std::string& file, const Rect& rectInImagePixels);
  // Null when the texture is null.
  static Sprite* createWithTexture(Texture* texture);
  static Sprite* createWithTexture(Texture* texture, const Rect& rectInImagePixels);

  bool init() override;
  // Shows rect of texture at the rectangle's size; false (and unchanged) when texture is null.
  virtual bool initWithTexture(Texture* texture, const Rect& rectInImagePixels);
  bool initWithTexture(Texture* texture);
  bool initWithFile(const std::string& file);

  // Swaps the image. The rectangle is kept, except that a sprite without one takes the whole
  // new image (and its size).
  virtual void setTexture(Texture* texture);
  // Through the texture cache; a missing file leaves the sprite as it was and returns false.
  bool setTexture(const std::string& file);
  Texture* getTexture() const { return texture_.get(); }
  // Also sets the content size to the rectangle's size.
  virtual void setTextureRect(const Rect& rectInImagePixels);
  const Rect& getTextureRect() const { return rect_; }

  void setFlippedX(bool flipped);
  void setFlippedY(bool flipped);
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  void draw(RenderTarget* target, const AffineTransform& nodeToWorld) override;
  void describe(JsonValue& out) const override;

 protected:
  Sprite() = default;

 private:
  UvRect textureCoordinates() const;

  RefPtr<Texture> texture_;
  Rect rect_;
  bool flippedX_ = false, flippedY_ = false;
  CachedQuad quad_;  // invalidated when the texture coordinates change
};

}  // namespace fw
