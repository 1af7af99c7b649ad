// Scale9Sprite: an image cut into a 3 x 3 grid by cap insets and stretched to a preferred size:
// the corners keep their pixel size, the edges stretch along their length, the centre both ways.
#pragma once

#include <string>

#include "framework/core/node.h"

namespace fw {

class Scale9Sprite : public Node {
  friend struct fw::CreateAccess;

 public:
  const char* typeName() const override { return "Scale9Sprite"; }
  // The image through the texture cache; null when it cannot be loaded. capInsets is the
  // stretchable centre in image pixels (x right, y down from the top-left), kept at whole pixels;
  // an empty rectangle takes the middle third each way (the caps rounded down to whole pixels).
  // The preferred size starts as the image's size.
  static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect());
  static Scale9Sprite* createWithTexture(Texture* texture, const Rect& capInsets = Rect());
  bool initWithTexture(Texture* texture, const Rect& capInsets);

  // The drawn size (the content size). Below the corners' total the corners shrink evenly.
  void setPreferredSize(const Size& size) { setContentSize(size); }
  const Size& getPreferredSize() const { return getContentSize(); }
  void setCapInsets(const Rect& capInsets);
  const Rect& getCapInsets() const { return capInsets_; }
  Texture* getTexture() const { return texture_.get(); }
  // Swaps the image, keeping insets that still fit it (else the middle third of the new one).
  void setTexture(Texture* texture);

  void draw(RenderTarget* target, const AffineTransform& nodeToWorld) override;
  void describe(JsonValue& out) const override;

 protected:
  Scale9Sprite() = default;

 private:
  Rect validInsets(const Rect& capInsets) const;

  RefPtr<Texture> texture_;
  Rect capInsets_;
};

}  // namespace fw
