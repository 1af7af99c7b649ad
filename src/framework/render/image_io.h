// Image files in and out: every surface the renderer keeps uses one 32-bit pixel format with
// straight (not premultiplied) alpha, so textures, text and render textures mix freely.
#pragma once

#include <SDL.h>

#include <string>

namespace fw {

constexpr Uint32 kSurfacePixelFormat = SDL_PIXELFORMAT_ARGB8888;

// A new transparent surface in the renderer's pixel format; null when it cannot be made.
SDL_Surface* createImageSurface(int pixelsWide, int pixelsHigh);

// Converts any surface to the renderer's pixel format, freeing the original. Null stays null.
SDL_Surface* convertToImageSurface(SDL_Surface* surface);

// Reads a PNG or JPEG file; null when the file is missing, damaged or not an image.
SDL_Surface* loadImageFile(const std::string& path);

// Decodes PNG or JPEG bytes held in memory (bytes from outside: a download). Refused (null) when
// the header does not announce a PNG or JPEG of at most maxSide x maxSide pixels, so a small file
// cannot make the decoder allocate for a huge picture, or when decoding fails.
SDL_Surface* decodeImage(const std::string& bytes, int maxSide);

// Writes the surface as PNG with its alpha, creating missing parent folders. False on failure.
bool saveSurfacePng(SDL_Surface* surface, const std::string& path);

// True when every pixel's alpha is 255 (such images are copied without blending).
bool isSurfaceOpaque(SDL_Surface* surface);

}  // namespace fw
