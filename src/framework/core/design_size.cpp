// Storage of the design and output sizes, and the mapping between them.
#include "framework/core/design_size.h"

#include <algorithm>

namespace fw {
namespace {

// Holds the program-wide design and output sizes and derives the mapping between them.
// currentViewport() computes a new viewport from the stored sizes at each call, so one kept across
// a size change is stale.
Size g_designSize(720, 1280);
Size g_outputSize(720, 1280);

}  // namespace

const Size& getDesignSize() {
  return g_designSize;
}

void setDesignSize(const Size& size) {
  g_designSize = size;
}

const Size& getOutputSize() {
  return g_outputSize;
}

void setOutputSize(const Size& size) {
  if (size.width > 0 && size.height > 0) g_outputSize = size;
}

Vec2 DesignViewport::toDesign(const Vec2& output) const {
  return Vec2((output.x - offsetX) / scale, designHeight - (output.y - offsetY) / scale);
}

Rect DesignViewport::visibleRect(const Size& output) const {
  // The y axis flips, so the output's top-left corner has the largest design y and the rectangle's
  // lower edge comes from the bottom-right corner.
  const Vec2 topLeft = toDesign(Vec2(0, 0));
  const Vec2 bottomRight = toDesign(Vec2(output.width, output.height));
  return Rect(topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y);
}

Rect designBleedRect() {
  return Rect(-g_designSize.width, -g_designSize.height, 3 * g_designSize.width, 3 * g_designSize.height);
}

DesignViewport fitDesign(const Size& design, const Size& output) {
  DesignViewport viewport;
  // The default viewport has scale 1, so toDesign() does not divide by zero.
  if (design.width <= 0 || design.height <= 0 || output.width <= 0 || output.height <= 0) return viewport;
  viewport.designHeight = design.height;
  // A 720 x 1280 design in 1080 x 2400 gives min(1.5, 1.875) = 1.5, with offsets 0 and (2400 -
  // 1920) / 2 = 240.
  viewport.scale = std::min(output.width / design.width, output.height / design.height);
  viewport.offsetX = (output.width - design.width * viewport.scale) / 2;
  viewport.offsetY = (output.height - design.height * viewport.scale) / 2;
  return viewport;
}

DesignViewport currentViewport() {
  return fitDesign(g_designSize, g_outputSize);
}

}  // namespace fw
