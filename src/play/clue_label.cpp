/*
 * Builds a label of equally sized glyphs on a texture the caller supplies, with '0' as the map's
 * first character so digits count from the first glyph.
 */
#include "play/clue_label.h"

#include "framework/core/ref.h"

ClueLabel* ClueLabel::create(const std::string& text, fw::Texture* charMap, int glyphWidth, int glyphHeight) {
  return fw::createAutoreleased<ClueLabel>(text, charMap, glyphWidth, glyphHeight);
}

bool ClueLabel::init(const std::string& text, fw::Texture* charMap, int glyphWidth, int glyphHeight) {
  return initWithString(text, charMap, glyphWidth, glyphHeight, '0');
}
