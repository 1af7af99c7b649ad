// Character-map labels.
#include "framework/render/label_atlas.h"

#include "framework/render/texture_cache.h"

namespace fw {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startChar) {
  Texture* charMap = TextureCache::getInstance()->addImage(charMapFile);
  return createAutoreleased<LabelAtlas>(&LabelAtlas::initWithString, text, charMap, itemWidth, itemHeight,
                                        startChar);
}

bool LabelAtlas::initWithString(const std::string& text, Texture* charMap, int itemWidth, int itemHeight,
                                int startChar) {
  if (itemWidth < 1 || itemHeight < 1 || !Node::init()) return false;
  setAnchorPoint(Vec2(0, 0));
  charMap_ = charMap;
  itemWidth_ = itemWidth;
  itemHeight_ = itemHeight;
  startChar_ = startChar;
  text_ = text;
  rebuildQuads();
  return true;
}

void LabelAtlas::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  rebuildQuads();
}

void LabelAtlas::setTexture(Texture* charMap) {
  if (charMap == charMap_.get()) return;
  charMap_ = charMap;
  rebuildQuads();
}

bool LabelAtlas::setTexture(const std::string& charMapFile) {
  Texture* charMap = TextureCache::getInstance()->addImage(charMapFile);
  if (!charMap) return false;
  setTexture(charMap);
  return true;
}

void LabelAtlas::rebuildQuads() {
  contentChanged();
  setContentSize(Size(static_cast<float>(itemWidth_ * text_.size()), static_cast<float>(itemHeight_)));
  glyphs_.clear();
  key_.invalidate();
  if (!charMap_) return;
  int wide = charMap_->getPixelsWide(), high = charMap_->getPixelsHigh();
  int columns = wide / itemWidth_, rows = high / itemHeight_;
  for (size_t i = 0; i < text_.size(); ++i) {
    int item = static_cast<unsigned char>(text_[i]) - startChar_;
    if (item < 0 || columns < 1 || item >= columns * rows) continue;
    Rect cell(static_cast<float>(item % columns * itemWidth_),
              static_cast<float>(item / columns * itemHeight_), static_cast<float>(itemWidth_),
              static_cast<float>(itemHeight_));
    glyphs_.push_back({Rect(static_cast<float>(i) * itemWidth_, 0, static_cast<float>(itemWidth_),
                            static_cast<float>(itemHeight_)),
                       uvForImageRect(cell, static_cast<float>(wide), static_cast<float>(high))});
  }
}

void LabelAtlas::draw(RenderTarget* target, const AffineTransform& nodeToWorld) {
  if (glyphs_.empty()) return;
  Color4B color = vertexColorOf(*this);
  if (color.a == 0) return;
  if (key_.needsRebuild(nodeToWorld, color)) {
    batch_.clear();
    for (const Glyph& glyph : glyphs_) batch_.add(nodeToWorld, glyph.local, glyph.uv, color);
  }
  batch_.submit(target, charMap_.get());
}

void LabelAtlas::describe(JsonValue& out) const {
  Node::describe(out);
  out.set("text", text_);
  if (charMap_) out.set("texture", charMap_->getPath());
}

}  // namespace fw
