// How a textured or solid quad is handed to SDL. SDL's software renderer spots two triangles
// that form an axis-aligned rectangle and copies the rectangle instead of rasterising, which is
// several times faster but only right when the texture is not turned (it ignores the rotation
// of the texture coordinates). These helpers find such rectangles, put them in the one layout
// SDL recognises, and let everything else be drawn so that SDL cannot mistake it for one.
#pragma once

#include <SDL.h>

namespace fw {

// When six indices are two triangles over four distinct vertices (below vertexCount) sharing a
// diagonal, the four in order around the quad; else false.
bool quadAround(const int* sixIndices, int vertexCount, int corners[4]);

// When the corners (in any order) are an axis-aligned rectangle in one colour whose texture
// is not turned, writes their order top-left, top-right, bottom-right, bottom-left (screen
// pixels, y down) and returns true. Untextured quads ignore texture coordinates.
bool plainRectangleOrder(const SDL_Vertex* const corners[4], bool textured, int order[4]);

}  // namespace fw
