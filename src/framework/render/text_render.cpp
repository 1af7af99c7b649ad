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

}  // namespace

SDL_Surface* renderTextSurface(const std::string& utf8, const TextLayout& layout) {
  if (utf8.empty()) return nullptr;
  TTF_Font* font = FontCache::getInstance()->font(layout.fontFile, layout.pixelSize);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, ttfAlign(layout.align));
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(layout.wrapWidth));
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
