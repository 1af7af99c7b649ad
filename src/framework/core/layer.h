// Layer: a node covering the design area (by default), positioned by its bottom-left corner.
// LayerColor: a layer that draws a solid rectangle of its colour and opacity.
#pragma once

#include "framework/core/node.h"

namespace fw {

class Layer : public Node {
 public:
  static Layer* create() { return createAutoreleased<Layer>(); }
  bool init() override;
  const char* typeName() const override { return "Layer"; }
};

class LayerColor : public Layer {
 public:
  // A layer of the design size.
  static LayerColor* create();
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool init() override;
  virtual bool initWithColor(const Color4B& color, float width, float height);
  const char* typeName() const override { return "LayerColor"; }

  void changeWidth(float width);
  void changeHeight(float height);
  void changeWidthAndHeight(float width, float height);

  void draw(RenderTarget* target, const AffineTransform& nodeToWorld) override;
};

}  // namespace fw
