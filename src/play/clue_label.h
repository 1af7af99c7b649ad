// ClueLabel: a clue number, an atlas label made over a texture the play screen already holds,
// so building 400 clues does not look up their image file 400 times.
#pragma once

#include <string>

#include "framework/render/label_atlas.h"

class ClueLabel : public fw::LabelAtlas {
 public:
  // Null for glyph sizes below 1; a null texture gives a sized label that draws nothing.
  static ClueLabel* create(const std::string& text, fw::Texture* charMap, int glyphWidth, int glyphHeight);
  bool init(const std::string& text, fw::Texture* charMap, int glyphWidth, int glyphHeight);
  using fw::LabelAtlas::init;
};
