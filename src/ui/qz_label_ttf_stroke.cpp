// Nine-label outlined text.
#include "ui/qz_label_ttf_stroke.h"

namespace {
// Outline offsets in units of the outline width, in drawing order.
constexpr int kOffsets[QzLabelTTFStroke::kOutlineCount][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1},
                                                              {1, 1},   {1, 0},  {1, -1}, {0, -1}};
}  // namespace

QzLabelTTFStroke* QzLabelTTFStroke::create(const char* text, const char* fontName, float fontSize,
                                           float strokeSize) {
  return fw::createAutoreleased<QzLabelTTFStroke>(&QzLabelTTFStroke::initWithString, text, fontName, fontSize,
                                                  strokeSize, fw::Size(0, 0), fw::TextHAlignment::Center,
                                                  fw::TextVAlignment::Top);
}

bool QzLabelTTFStroke::initWithString(const char* text, const char* fontName, float fontSize,
                                      float strokeSize, const fw::Size& dimensions,
                                      fw::TextHAlignment hAlignment, fw::TextVAlignment vAlignment) {
  if (!pxl::GLayer::init()) return false;
  const std::string content = text ? text : "";
  const std::string font = fontName ? fontName : "";
  strokeSize_ = strokeSize;
  for (int i = 0; i < kOutlineCount; ++i) {
    outlines_[i] =
        fw::Label::createWithSystemFont(content, font, fontSize, dimensions, hAlignment, vAlignment);
    outlines_[i]->setPosition(fw::Vec2(kOffsets[i][0] * strokeSize, kOffsets[i][1] * strokeSize));
    addChild(outlines_[i].get());
  }
  // Added last so the letters are drawn over their outline.
  text_ = fw::Label::createWithSystemFont(content, font, fontSize, dimensions, hAlignment, vAlignment);
  addChild(text_.get());
  // Fades of the label reach all nine copies.
  setCascadeOpacityEnabled(true);
  return true;
}

void QzLabelTTFStroke::setStrokeColor(const fw::Color3B& color) {
  for (auto& outline : outlines_) outline->setColor(color);
}

void QzLabelTTFStroke::setFontColor(const fw::Color3B& color) {
  text_->setColor(color);
}

void QzLabelTTFStroke::setString(const char* text) {
  const std::string content = text ? text : "";
  for (auto& outline : outlines_) outline->setString(content);
  text_->setString(content);
}

std::string QzLabelTTFStroke::getString() const {
  return text_->getString();
}

void QzLabelTTFStroke::setHorizontalAlignment(fw::TextHAlignment alignment) {
  for (auto& outline : outlines_) outline->setHorizontalAlignment(alignment);
  text_->setHorizontalAlignment(alignment);
}

void QzLabelTTFStroke::setDimensions(const fw::Size& dimensions) {
  for (auto& outline : outlines_) outline->setDimensions(dimensions.width, dimensions.height);
  text_->setDimensions(dimensions.width, dimensions.height);
}

void QzLabelTTFStroke::setAnchorPoint(const fw::Vec2& anchor) {
  // Before init the labels do not exist yet; the layer's own anchor is never changed.
  if (!text_) return;
  for (auto& outline : outlines_) outline->setAnchorPoint(anchor);
  text_->setAnchorPoint(anchor);
}

void QzLabelTTFStroke::describe(fw::JsonValue& out) const {
  pxl::GLayer::describe(out);
  if (text_) out.set("text", text_->getString());
}
