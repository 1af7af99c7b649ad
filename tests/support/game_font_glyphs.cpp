#include "support/game_font_glyphs.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "framework/render/label.h"
#include "framework/render/texture_cache.h"
#include "framework/runtime/file_utils.h"

namespace fwtest {

std::vector<char32_t> codePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = length == 1 ? c : c & (0xFF >> (length + 1));
    for (int k = 1; k < length && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

void collectTexts(const fw::Node* node, std::vector<std::string>& out) {
  if (auto* label = dynamic_cast<const fw::Label*>(node)) out.push_back(label->getString());
  for (const fw::Node* child : node->getChildren()) collectTexts(child, out);
}

void useAssetFolder(const std::string& dir) {
  fw::FileUtils::getInstance()->setAssetRoot(dir);
  fw::FileUtils::getInstance()->setSearchPaths({"images/720x1280", "images/"});
  fw::TextureCache::getInstance()->removeAllTextures();
}

GameFontGlyphs::~GameFontGlyphs() {
  if (font_) TTF_CloseFont(font_);
}

bool GameFontGlyphs::open() {
  if (font_) return true;
  if (TTF_WasInit() == 0) TTF_Init();
  font_ = TTF_OpenFont(fw::FileUtils::getInstance()->fullPathForFilename("fonts/GodoB.ttf").c_str(), 30);
  return font_ != nullptr;
}

void GameFontGlyphs::expectDrawable(const std::string& text, const std::string& context) {
  if (!open()) {
    ADD_FAILURE() << "the game font cannot be opened";
    return;
  }
  for (char32_t cp : codePoints(text)) {
    if (cp == '\n' || cp == ' ') continue;
    EXPECT_TRUE(TTF_GlyphIsProvided32(font_, cp))
        << context << ": U+" << std::hex << static_cast<unsigned>(cp) << " of \"" << text << "\"";
  }
}

void GameFontGlyphs::expectDrawableTree(const fw::Node* node, const std::string& context) {
  std::vector<std::string> texts;
  collectTexts(node, texts);
  for (const std::string& text : texts) expectDrawable(text, context);
}

}  // namespace fwtest
