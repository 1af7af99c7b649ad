// Nine-label outlined text.
#include "ui/qz_label_ttf_stroke.h"

#include <algorithm>
#include <limits>

#include "ui/even_label.h"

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
  source_ = content;
  for (int i = 0; i < kOutlineCount; ++i) {
    outlines_[i] =
        fw::Label::createWithSystemFont(content, font, fontSize, dimensions, hAlignment, vAlignment);
    addChild(outlines_[i].get());
  }
  // Added last so the letters are drawn over their outline.
  text_ = fw::Label::createWithSystemFont(content, font, fontSize, dimensions, hAlignment, vAlignment);
  addChild(text_.get());
  placeLabels();
  showText();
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
  source_ = text ? text : "";
  showText();
}

std::string QzLabelTTFStroke::getString() const {
  return source_;
}

const std::string& QzLabelTTFStroke::getShownString() const {
  return text_->getString();
}

void QzLabelTTFStroke::setFitBox(const fw::Size& box, bool wrap) {
  fitBox_ = box;
  fitWrap_ = wrap;
  placeLabels();
  showText();
}

void QzLabelTTFStroke::showLines(const std::string& lines, float scale) {
  fitScale_ = scale;
  for (auto& outline : outlines_) outline->setString(lines), outline->setScale(scale);
  text_->setString(lines);
  text_->setScale(scale);
}

std::string QzLabelTTFStroke::evenLinesFor(const std::string& text, float width) const {
  return ui::evenLinesInFont(text, text_->getSystemFontName(), text_->getSystemFontSize(), width);
}

float QzLabelTTFStroke::scaleToFit(const fw::Size& textSize) const {
  const float width = fitBox_.width - 2 * strokeSize_;
  const float height =
      fitBox_.height > 0 ? fitBox_.height - 2 * strokeSize_ : std::numeric_limits<float>::max();
  float scale = 1;
  if (textSize.width > width) scale = std::min(scale, width / textSize.width);
  if (textSize.height > height) scale = std::min(scale, height / textSize.height);
  return std::max(scale, 0.0f);
}

void QzLabelTTFStroke::showText() {
  if (!text_) return;
  const float wrapWidth = text_->getDimensions().width;
  std::string lines = wrapWidth > 0 ? evenLinesFor(source_, wrapWidth - ui::kEvenWrapSlack) : source_;
  showLines(lines, 1);
  if (fitBox_.width <= 0) return;
  float scale = scaleToFit(text_->getContentSize());
  // Wrapping is tried when setting the text smaller would not do: first lines as wide as the box,
  // then lines that fit the box at the preferred smallest scale; the best scale wins, fewer
  // lines on a tie.
  if (scale < 1 && fitWrap_ && wrapWidth <= 0) {
    const float width = fitBox_.width - 2 * strokeSize_;
    for (float lineWidth : {width, width / kPreferredMinScale}) {
      const std::string wrapped = evenLinesFor(source_, lineWidth);
      if (wrapped == lines) continue;
      showLines(wrapped, 1);
      const float wrappedScale = scaleToFit(text_->getContentSize());
      if (wrappedScale > scale + 0.01f) lines = wrapped, scale = wrappedScale;
    }
  }
  showLines(lines, scale);
}

void QzLabelTTFStroke::setHorizontalAlignment(fw::TextHAlignment alignment) {
  for (auto& outline : outlines_) outline->setHorizontalAlignment(alignment);
  text_->setHorizontalAlignment(alignment);
}

void QzLabelTTFStroke::setDimensions(const fw::Size& dimensions) {
  for (auto& outline : outlines_) outline->setDimensions(dimensions.width, dimensions.height);
  text_->setDimensions(dimensions.width, dimensions.height);
  showText();
}

void QzLabelTTFStroke::setAnchorPoint(const fw::Vec2& anchor) {
  // Before init the labels do not exist yet; the layer's own anchor is never changed.
  if (!text_) return;
  for (auto& outline : outlines_) outline->setAnchorPoint(anchor);
  text_->setAnchorPoint(anchor);
  placeLabels();
}

// The outline copies at their offsets around the text. A label fitted to a box is moved in by the
// outline width at the anchored sides, so the outline too starts where the box does.
void QzLabelTTFStroke::placeLabels() {
  fw::Vec2 inset;
  if (fitBox_.width > 0) {
    const fw::Vec2 anchor = text_->getAnchorPoint();
    inset =
        fw::Vec2(strokeSize_ * (1 - 2 * anchor.x), fitBox_.height > 0 ? strokeSize_ * (1 - 2 * anchor.y) : 0);
  }
  for (int i = 0; i < kOutlineCount; ++i)
    outlines_[i]->setPosition(
        fw::Vec2(inset.x + kOffsets[i][0] * strokeSize_, inset.y + kOffsets[i][1] * strokeSize_));
  text_->setPosition(inset);
}

void QzLabelTTFStroke::describe(fw::JsonValue& out) const {
  pxl::GLayer::describe(out);
  if (!text_) return;
  out.set("text", source_);
  if (fitBox_.width <= 0) return;
  // The box in design points, for checks that every text stays inside its box.
  const fw::Vec2 anchor = text_->getAnchorPoint();
  const fw::Rect local(-anchor.x * fitBox_.width, -anchor.y * fitBox_.height, fitBox_.width, fitBox_.height);
  const fw::Rect world = getNodeToWorldTransform().apply(local);
  out.set("fitBox", fw::JsonValue::array()
                        .push(world.origin.x)
                        .push(world.origin.y)
                        .push(world.size.width)
                        .push(world.size.height));
  out.set("fitScale", fitScale_);
}
