// Text to pixels: UTF-8 (Latin, Hangul, kana, kanji) rendered white on transparent, so a label
// tints it by vertex colour without rendering again.
#pragma once

#include <SDL.h>

#include <string>

#include "framework/render/text_alignment.h"

namespace fw {

struct TextLayout {
  std::string fontFile;
  int pixelSize = 0;
  // Lines are broken to fit this many pixels (at spaces; between characters in Japanese);
  // 0 breaks only at '\n'. A text whose lines all fit is set at its own breaks alone.
  int wrapWidth = 0;
  TextHAlignment align = TextHAlignment::Left;
};

// The text as a surface in the renderer's pixel format. Null when the text is empty, the font
// cannot be opened or nothing can be rendered.
SDL_Surface* renderTextSurface(const std::string& utf8, const TextLayout& layout);

// The width of the text set on one line (0 when it is empty or the font cannot be opened).
int textLineWidth(const std::string& utf8, const std::string& fontFile, int pixelSize);

// The height of one line of the font (0 when it cannot be opened).
int fontLineHeight(const std::string& fontFile, int pixelSize);

}  // namespace fw
