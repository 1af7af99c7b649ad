// Text labels: layout in dimensions, rendering on change, drawing as one tinted quad.
#include "framework/render/label.h"

#include <algorithm>
#include <cmath>

#include "framework/render/quad_geometry.h"
#include "framework/render/sdl_texture.h"
#include "framework/render/text_render.h"
#include "framework/render/text_texture_cache.h"

namespace fw {

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontFile, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment,
                                   TextVAlignment vAlignment) {
  return createAutoreleased<Label>(&Label::initWithFont, text, fontFile, fontSize, dimensions, hAlignment,
                                   vAlignment);
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  return createWithSystemFont(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

bool Label::initWithFont(const std::string& text, const std::string& fontFile, float fontSize,
                         const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  text_ = text;
  fontFile_ = fontFile;
  fontSize_ = fontSize;
  dimensions_ = Size(std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height));
  hAlignment_ = hAlignment;
  vAlignment_ = vAlignment;
  initialised_ = true;
  render();
  return true;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  render();
}

void Label::setDimensions(float width, float height) {
  Size dimensions(std::max(0.0f, width), std::max(0.0f, height));
  if (dimensions == dimensions_) return;
  dimensions_ = dimensions;
  render();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
  if (alignment == hAlignment_) return;
  hAlignment_ = alignment;
  render();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
  // Vertical placement is applied when drawing; the rendered text stays valid.
  if (alignment != vAlignment_) contentChanged();
  vAlignment_ = alignment;
}

void Label::setSystemFontName(const std::string& fontFile) {
  if (fontFile == fontFile_) return;
  fontFile_ = fontFile;
  render();
}

void Label::setSystemFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  render();
}

void Label::render() {
  if (!initialised_) return;
  contentChanged();
  TextLayout layout;
  layout.fontFile = fontFile_;
  // Sizes beyond any screen's need would only make huge surfaces.
  layout.pixelSize = static_cast<int>(std::lround(std::clamp(fontSize_, 1.0f, 512.0f)));
  layout.wrapWidth = static_cast<int>(std::floor(dimensions_.width));
  layout.align = hAlignment_;
  ++renderCount_;
  texture_ = TextTextureCache::getInstance()->texture(text_, layout);
  Size textSize = texture_ ? Size(static_cast<float>(texture_->getPixelsWide()),
                                  static_cast<float>(texture_->getPixelsHigh()))
                           : Size(0, 0);
  // A width alone wraps and lets the height follow the text; both fix the box.
  float width = dimensions_.width > 0 ? dimensions_.width : textSize.width;
  float height = dimensions_.height > 0 ? dimensions_.height : textSize.height;
  setContentSize(Size(width, height));
}

Rect Label::textRectInBox(const Size& box) const {
  float w = static_cast<float>(texture_->getPixelsWide()), h = static_cast<float>(texture_->getPixelsHigh());
  float x = 0, y = box.height - h;  // left, top
  if (hAlignment_ == TextHAlignment::Center) x = std::floor((box.width - w) / 2);
  if (hAlignment_ == TextHAlignment::Right) x = box.width - w;
  if (vAlignment_ == TextVAlignment::Center) y = std::floor((box.height - h) / 2);
  if (vAlignment_ == TextVAlignment::Bottom) y = 0;
  return Rect(x, y, w, h);
}

void Label::draw(RenderTarget* target, const AffineTransform& nodeToWorld) {
  if (!texture_) return;
  const Size& box = getContentSize();
  Rect local = textRectInBox(box);
  UvRect uv;
  // Text that does not fit a fixed box is cut to it.
  if (!cropQuad(local, uv, Rect(0, 0, box.width, box.height))) return;
  drawQuad(target, texture_.get(), nodeToWorld, local, uv, vertexColorOf(*this));
}

void Label::describe(JsonValue& out) const {
  Node::describe(out);
  out.set("text", text_);
}

}  // namespace fw
