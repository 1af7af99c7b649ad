// What the screenshot tests check of every label: each character it shows is in the game font,
// which is cut down to the characters of the game's own texts, so a missing one would draw as
// nothing. Also the asset switch those tests make to the build's generated assets.
#pragma once

#include <string>
#include <vector>

#include "framework/core/node.h"

struct _TTF_Font;

namespace fwtest {

// Every code point of a UTF-8 text.
std::vector<char32_t> codePoints(const std::string& text);

// The texts of every label in the tree under `node`, the node's own first.
void collectTexts(const fw::Node* node, std::vector<std::string>& out);

// Loads pictures and fonts from the build's generated assets in `dir` from now on.
void useAssetFolder(const std::string& dir);

// The game font, "fonts/GodoB.ttf" along the search paths, opened on first use.
class GameFontGlyphs {
 public:
  GameFontGlyphs() = default;
  ~GameFontGlyphs();
  GameFontGlyphs(const GameFontGlyphs&) = delete;
  GameFontGlyphs& operator=(const GameFontGlyphs&) = delete;

  // Fails the test when the font cannot be opened, else each character of `text` but spaces and
  // line breaks must be in it; failures name `context` and the text.
  void expectDrawable(const std::string& text, const std::string& context);
  // The same for every label under `node`.
  void expectDrawableTree(const fw::Node* node, const std::string& context);

 private:
  bool open();

  _TTF_Font* font_ = nullptr;
};

}  // namespace fwtest
