// Records what the framework draws as plain rectangles (texture, source rectangle, target
// rectangle, colour), so a plain SDL loop can draw exactly the same quads for comparison.
#pragma once

#include <SDL.h>

#include <vector>

#include "framework/core/geometry.h"
#include "framework/core/render_target.h"

namespace fw {
class SdlTexture;
}

namespace bench {

struct PlainQuad {
  fw::SdlTexture* texture;  // null: solid colour
  SDL_FRect source;         // texture pixels
  SDL_FRect target;         // frame pixels, y down
  SDL_Color color;
};

class QuadRecorder : public fw::RenderTarget {
 public:
  explicit QuadRecorder(const fw::Size& frame) : frame_(frame) {}
  void drawTriangles(const fw::Texture* texture, const fw::Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount) override;
  void pushClip(const fw::Rect&) override {}
  void popClip() override {}

  const std::vector<PlainQuad>& quads() const { return quads_; }
  // Triangles that were not part of a rectangle (the plain loop cannot replay them).
  int strayTriangles() const { return stray_; }

 private:
  fw::Size frame_;
  std::vector<PlainQuad> quads_;
  int stray_ = 0;
};

}  // namespace bench
