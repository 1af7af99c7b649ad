// Generated benchmark pictures.
#include "bench_images.h"

#include <SDL.h>

#include <filesystem>

#include "framework/render/image_io.h"

namespace bench {

namespace {

// These helpers paint flat rectangles into SDL surfaces and write them out as PNG files, while the
// font is only looked up among installed ones. fill() stores the colour with its alpha as given,
// since SDL_FillRect does not blend. save() also frees the surface, so a surface must not be used
// after it.
void fill(SDL_Surface* s, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  SDL_Rect rect{x, y, w, h};
  SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, r, g, b, a));
}

void save(SDL_Surface* s, const std::string& path) {
  fw::saveSurfacePng(s, path);
  SDL_FreeSurface(s);
}

}  // namespace

void writeBenchImages(const std::string& dir) {
  std::filesystem::create_directories(dir);
  SDL_Surface* board = fw::createImageSurface(720, 843);
  fill(board, 128, 251, 592, 592, 255, 255, 255, 255);  // the grid area, opaque
  fill(board, 0, 251, 123, 592, 240, 230, 200, 220);    // row clue panel, translucent
  fill(board, 128, 0, 592, 246, 240, 230, 200, 220);    // column clue panel
  save(board, dir + "/board.png");

  SDL_Surface* digits = fw::createImageSurface(130, 16);
  // Each digit is a 7-wide block with 3 clear pixels on either side of its 13-wide cell; digit 2
  // covers x 29 to 35.
  for (int k = 0; k < 10; ++k) fill(digits, 13 * k + 3, 2, 7, 12, 40, 40, 40, 255);
  save(digits, dir + "/digits.png");

  SDL_Surface* cross = fw::createImageSurface(105, 105);
  // Two rows of 8 x 8 squares form the diagonals, the second mirrored, and both stay inside the
  // 105 pixels.
  for (int i = 10; i < 95; ++i)
    fill(cross, i, i, 8, 8, 90, 90, 90, 255), fill(cross, 102 - i, i, 8, 8, 90, 90, 90, 255);
  save(cross, dir + "/cross.png");

  SDL_Surface* navbar = fw::createImageSurface(720, 110);
  fill(navbar, 0, 0, 720, 110, 120, 200, 240, 255);
  save(navbar, dir + "/navbar.png");
}

std::string benchFont() {
  for (const char* path : {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}) {
    if (std::filesystem::exists(path)) return path;
  }
  return "";
}

}  // namespace bench
