// QzLabelTTFStroke: outlined text made of nine system-font labels: eight outline copies shifted by
// the outline width in the eight compass directions, and the text itself on top.
#pragma once

#include <array>
#include <string>

#include "framework/core/color.h"
#include "framework/core/ref.h"
#include "framework/render/label.h"
#include "ui/pxl_layers.h"

class QzLabelTTFStroke : public pxl::GLayer {
 public:
  static constexpr int kOutlineCount = 8;

  // No dimensions, centred horizontally, top vertical alignment.
  static QzLabelTTFStroke* create(const char* text, const char* fontName, float fontSize, float strokeSize);
  bool initWithString(const char* text, const char* fontName, float fontSize, float strokeSize,
                      const fw::Size& dimensions, fw::TextHAlignment hAlignment,
                      fw::TextVAlignment vAlignment);

  void setStrokeColor(const fw::Color3B& color);
  void setFontColor(const fw::Color3B& color);
  virtual void setString(const char* text);
  virtual std::string getString() const;
  void setHorizontalAlignment(fw::TextHAlignment alignment);
  void setDimensions(const fw::Size& dimensions);
  // Moves the anchor of the nine labels, not of the layer: (0, 0.5) makes the text start at the
  // layer's position.
  void setAnchorPoint(const fw::Vec2& anchor) override;

  float getStrokeSize() const { return strokeSize_; }
  fw::Label* getTextLabel() const { return text_.get(); }
  fw::Label* getOutlineLabel(int index) const { return outlines_[index].get(); }

  const char* typeName() const override { return "QzLabelTTFStroke"; }
  void describe(fw::JsonValue& out) const override;

 private:
  std::array<fw::RefPtr<fw::Label>, kOutlineCount> outlines_;
  fw::RefPtr<fw::Label> text_;
  float strokeSize_ = 0;
};
