// QzLabelTTFStroke: outlined text made of nine system-font labels: eight outline copies shifted by
// the outline width in the eight compass directions, and the text itself on top.
//
// A label may be given a box it must stay inside (setFitBox): a text that does not fit is set on
// even lines where the box has room for them, and set smaller otherwise. Texts wrapped by their
// dimensions get even lines too, so no wrap leaves one short word alone on its last line.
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

  // Keeps the drawn text, outline included, inside a box of `box` points placed on the label as
  // the text is (by the anchor). A text that does not fit is broken into even lines when `wrap`
  // is set and the box is tall enough for them, and scaled down as little as needed otherwise:
  // wrapping is preferred over a scale under kPreferredMinScale. A height of 0 bounds only the
  // width. A zero box turns fitting off.
  static constexpr float kPreferredMinScale = 2.0f / 3.0f;
  void setFitBox(const fw::Size& box, bool wrap = false);
  const fw::Size& getFitBox() const { return fitBox_; }
  // The scale the nine labels are drawn at (1 unless a text had to be set smaller to fit).
  float getFitScale() const { return fitScale_; }
  // The text as it is drawn, with the line breaks fitting added.
  const std::string& getShownString() const;

  float getStrokeSize() const { return strokeSize_; }
  fw::Label* getTextLabel() const { return text_.get(); }
  fw::Label* getOutlineLabel(int index) const { return outlines_[index].get(); }

  const char* typeName() const override { return "QzLabelTTFStroke"; }
  void describe(fw::JsonValue& out) const override;

 private:
  void placeLabels();
  void showText();
  void showLines(const std::string& lines, float scale);
  std::string evenLinesFor(const std::string& text, float width) const;
  float scaleToFit(const fw::Size& textSize) const;

  std::array<fw::RefPtr<fw::Label>, kOutlineCount> outlines_;
  fw::RefPtr<fw::Label> text_;
  float strokeSize_ = 0;
  std::string source_;  // the text as the caller gave it
  fw::Size fitBox_;
  bool fitWrap_ = false;
  float fitScale_ = 1;
};
