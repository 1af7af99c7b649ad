// Scene, Layer and LayerColor.
#include "framework/core/layer.h"

#include "framework/core/design_size.h"
#include "framework/core/scene.h"

namespace fw {

// Gives scenes and layers the design size as their default and draws colour layers as two
// triangles. The LayerColor create functions lead to initWithColor(), which stores the colour,
// opacity and size on the node; draw() reads them back after the parents' cascade. The size is
// taken at init, so a later setDesignSize() does not resize existing layers.
bool Scene::init() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(getDesignSize());
  return true;
}

bool Layer::init() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(getDesignSize());
  return true;
}

LayerColor* LayerColor::create() {
  const Size& size = getDesignSize();
  return create(Color4B(0, 0, 0, 0), size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color) {
  const Size& size = getDesignSize();
  return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  return createAutoreleased<LayerColor>(&LayerColor::initWithColor, color, width, height);
}

bool LayerColor::init() {
  const Size& size = getDesignSize();
  return initWithColor(Color4B(0, 0, 0, 0), size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  // The call names Layer explicitly: LayerColor::init() itself calls initWithColor(), so a virtual
  // call would recurse without end. It also sets the design size, so the requested size has to be
  // set after it.
  if (!Layer::init()) return false;
  setColor(Color3B(color.r, color.g, color.b));
  // Alpha is kept as node opacity, so it combines with the parent's when that cascades.
  setOpacity(color.a);
  setContentSize(Size(width, height));
  return true;
}

void LayerColor::changeWidth(float width) {
  setContentSize(Size(width, getContentSize().height));
}

void LayerColor::changeHeight(float height) {
  setContentSize(Size(getContentSize().width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height) {
  setContentSize(Size(width, height));
}

void LayerColor::draw(RenderTarget* target, const AffineTransform& nodeToWorld) {
  const Size& size = getContentSize();
  // The default colour has alpha 0, so such a layer draws nothing until its opacity is raised.
  if (!target || getDisplayedOpacity() == 0 || size.width <= 0 || size.height <= 0) return;
  const Color3B& color = getDisplayedColor();
  const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
  Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 p = nodeToWorld.apply(corners[i]);
    vertices[i] = Vertex{p.x, p.y, color.r, color.g, color.b, getDisplayedOpacity(), 0, 0};
  }
  // Both triangles share the diagonal from corner 0 to corner 2.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  target->drawTriangles(nullptr, vertices, 4, indices, 6);
}

}  // namespace fw
