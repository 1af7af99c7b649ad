// Turning drawn quads into rectangles.
#include "quad_recorder.h"

#include <algorithm>

#include "framework/render/quad_layout.h"
#include "framework/render/sdl_texture.h"

namespace bench {

// Indices are taken six at a time, and fw::quadAround decides whether they form a rectangle; if
// not, they count as two stray triangles. For a rectangle, the smallest and largest corner values
// give its box on the frame and in the texture. A texture that is null or of another type leaves a
// null pointer, which marks a solid colour.
void QuadRecorder::drawTriangles(const fw::Texture* texture, const fw::Vertex* v, int vertexCount,
                                 const int* indices, int indexCount) {
  auto* sdlTexture = const_cast<fw::SdlTexture*>(dynamic_cast<const fw::SdlTexture*>(texture));
  for (int i = 0; i + 5 < indexCount; i += 6) {
    int corners[4];
    if (!fw::quadAround(indices + i, vertexCount, corners)) {
      stray_ += 2;
      continue;
    }
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f, u0 = 1e9f, u1 = -1e9f, w0 = 1e9f, w1 = -1e9f;
    for (int c : corners) {
      x0 = std::min(x0, v[c].x), x1 = std::max(x1, v[c].x), y0 = std::min(y0, v[c].y),
      y1 = std::max(y1, v[c].y);
      u0 = std::min(u0, v[c].u), u1 = std::max(u1, v[c].u), w0 = std::min(w0, v[c].v),
      w1 = std::max(w1, v[c].v);
    }
    // The y axis is turned over: in a frame 1280 high, corners at y 900 and 1000 give a top of 280
    // and a height of 100.
    PlainQuad quad{
        sdlTexture, {}, {x0, frame_.height - y1, x1 - x0, y1 - y0}, {v[0].r, v[0].g, v[0].b, v[0].a}};
    if (sdlTexture) {
      float tw = static_cast<float>(sdlTexture->getPixelsWide()),
            th = static_cast<float>(sdlTexture->getPixelsHigh());
      quad.source = {u0 * tw, w0 * th, (u1 - u0) * tw, (w1 - w0) * th};
    }
    quads_.push_back(quad);
  }
}

}  // namespace bench
