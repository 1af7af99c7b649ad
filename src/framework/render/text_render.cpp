// Text rendering with SDL2_ttf.
#include "framework/render/text_render.h"

#include "framework/render/font_cache.h"
#include "framework/render/image_io.h"

namespace fw {

namespace {

int ttfAlign(TextHAlignment align) {
  switch (align) {
    case TextHAlignment::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextHAlignment::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    default:
      return TTF_WRAPPED_ALIGN_LEFT;
  }
}

// SDL_ttf's wrap measures a line together with the '\n' that ends it (as a character about an em
// wide), so a line that fits its width with less room than that to spare is broken once more, and an
// empty line follows it. A text whose lines all fit needs no wrapping and is set at its own breaks.
int wrapNeeded(TTF_Font* font, const std::string& utf8, int wrapWidth) {
  if (wrapWidth <= 0) return 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = utf8.find('\n', start);
    const std::string line = utf8.substr(start, end - start);
    int width = 0, height = 0;
    if (!line.empty() && (TTF_SizeUTF8(font, line.c_str(), &width, &height) != 0 || width > wrapWidth))
      return wrapWidth;
    if (end == std::string::npos) return 0;
    start = end + 1;
  }
}

}  // namespace

SDL_Surface* renderTextSurface(const std::string& utf8, const TextLayout& layout) {
  if (utf8.empty()) return nullptr;
  TTF_Font* font = FontCache::getInstance()->font(layout.fontFile, layout.pixelSize);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, ttfAlign(layout.align));
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                     static_cast<Uint32>(wrapNeeded(font, utf8, layout.wrapWidth)));
  return convertToImageSurface(surface);
}

int textLineWidth(const std::string& utf8, const std::string& fontFile, int pixelSize) {
  if (utf8.empty()) return 0;
  TTF_Font* font = FontCache::getInstance()->font(fontFile, pixelSize);
  int width = 0, height = 0;
  if (!font || TTF_SizeUTF8(font, utf8.c_str(), &width, &height) != 0) return 0;
  return width;
}

int fontLineHeight(const std::string& fontFile, int pixelSize) {
  TTF_Font* font = FontCache::getInstance()->font(fontFile, pixelSize);
  return font ? TTF_FontHeight(font) : 0;
}

}  // namespace fw
