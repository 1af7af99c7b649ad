// How a textured or solid quad is handed to SDL. SDL's software renderer spots two triangles
// that form an axis-aligned rectangle and copies the rectangle instead of rasterising, which is
// several times faster but only right when the texture is not turned (it ignores the rotation
// of the texture coordinates). These helpers find such rectangles, put them in the one layout
// SDL recognises, and let everything else be drawn so that SDL cannot mistake it for one.
#pragma once

#include <SDL.h>

#include <cmath>

namespace fw {

// When six indices are two triangles over four distinct vertices (below vertexCount) sharing a
// diagonal, the four in order around the quad; else false.
bool quadAround(const int* sixIndices, int vertexCount, int corners[4]);

// When the corners (in any order) are an axis-aligned rectangle in one colour whose texture
// is not turned, writes their order top-left, top-right, bottom-right, bottom-left (screen
// pixels, y down) and returns true. Untextured quads ignore texture coordinates.
bool plainRectangleOrder(const SDL_Vertex corners[4], bool textured, int order[4]);

// std::round (halves away from zero, the sign of zero kept) without the library call: the
// renderer rounds the corners of every rectangle. Exact for every float: the sum is taken in
// double, where adding a half to a float below 2^23 cannot round up.
inline float roundToWholePixel(float x) {
  constexpr float kAllWhole = 8388608.0f;     // 2^23: floats this large are whole already
  if (!(std::fabs(x) < kAllWhole)) return x;  // also NaN and the infinities, as std::round
  const double shifted = static_cast<double>(x) + (x < 0 ? -0.5 : 0.5);
  return std::copysign(static_cast<float>(static_cast<int>(shifted)), x);
}

}  // namespace fw
