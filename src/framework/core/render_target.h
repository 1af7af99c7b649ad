// What a node needs to draw itself: textured, coloured triangles and clipping, in design
// coordinates (points, origin bottom-left, y up). The SDL2 backend implements it; core and its
// tests never see SDL.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/ref.h"

namespace fw {

struct Rect;

// One vertex of a batch: design position, colour (straight alpha), texture coordinate 0..1.
struct Vertex {
  float x = 0, y = 0;
  uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0, v = 0;
};

// A texture the backend uploaded. Width and height are the image's pixels.
class Texture : public Ref {
 public:
  virtual int getPixelsWide() const = 0;
  virtual int getPixelsHigh() const = 0;
  // The file the image came from ("" for generated textures such as rendered text).
  virtual const std::string& getPath() const = 0;
};

class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  // Draws indexed triangles; texture null means solid colour.
  virtual void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) = 0;
  // Clipping rectangles nest; each is in design coordinates and intersects the enclosing one.
  virtual void pushClip(const Rect& designRect) = 0;
  virtual void popClip() = 0;
};

}  // namespace fw
