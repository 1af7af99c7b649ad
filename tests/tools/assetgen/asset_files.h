// Helpers shared by the asset tests: the names of the asset list, paths in the built asset folder,
// UTF-8 decoding and the glyph check the game's texts must pass.
#pragma once

#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace assetgen_test {

// Names of the asset list (lines that are neither empty nor comments).
std::vector<std::string> readAssetList(const std::string& path);

// Code points of UTF-8 text; false when the text is not valid UTF-8.
bool decodeUtf8(const std::string& text, std::u32string* out);

// The characters of text (line breaks and other control characters aside) that the font has no
// glyph for. A glyph missing from the font renders as nothing, so every text must pass this.
std::u32string missingGlyphs(TTF_Font* font, const std::string& text);

std::string toUtf8(char32_t c);

}  // namespace assetgen_test
