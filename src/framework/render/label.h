// Label: UTF-8 text in a TrueType font file (English, Korean, Japanese), optionally laid out in
// dimensions: a width with height 0 wraps lines to that width and grows downwards; a width and
// height give a fixed box the text is aligned in (and cut to). The text is rendered white once
// per change and tinted by the node colour, so colour and opacity changes cost nothing.
#pragma once

#include <string>

#include "framework/core/node.h"
#include "framework/render/text_alignment.h"

namespace fw {

class SdlTexture;

class Label : public Node {
  friend struct fw::CreateAccess;

 public:
  const char* typeName() const override { return "Label"; }
  // fontFile is a font file name along the search paths (".ttc#N" picks face N). A missing font
  // gives a label that shows nothing but keeps its text and dimensions.
  static Label* createWithSystemFont(const std::string& text, const std::string& fontFile, float fontSize,
                                     const Size& dimensions = Size(0, 0),
                                     TextHAlignment hAlignment = TextHAlignment::Left,
                                     TextVAlignment vAlignment = TextVAlignment::Top);
  // The same: every font is a file here.
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = Size(0, 0),
                              TextHAlignment hAlignment = TextHAlignment::Left,
                              TextVAlignment vAlignment = TextVAlignment::Top);

  bool initWithFont(const std::string& text, const std::string& fontFile, float fontSize,
                    const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

  virtual void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setDimensions(float width, float height);
  void setDimensions(const Size& dimensions) { setDimensions(dimensions.width, dimensions.height); }
  const Size& getDimensions() const { return dimensions_; }
  void setHorizontalAlignment(TextHAlignment alignment);
  TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
  void setVerticalAlignment(TextVAlignment alignment);
  TextVAlignment getVerticalAlignment() const { return vAlignment_; }
  void setSystemFontName(const std::string& fontFile);
  const std::string& getSystemFontName() const { return fontFile_; }
  void setSystemFontSize(float size);
  float getSystemFontSize() const { return fontSize_; }

  // The rendered text (null while empty or without a font).
  SdlTexture* getTexture() const { return texture_.get(); }
  // How many times the text was rendered; tests use it to see that unchanged text is not redone.
  int getRenderCount() const { return renderCount_; }

  void draw(RenderTarget* target, const AffineTransform& nodeToWorld) override;
  void describe(JsonValue& out) const override;

 protected:
  Label() = default;

 private:
  void render();
  Rect textRectInBox(const Size& box) const;

  std::string text_;
  std::string fontFile_;
  float fontSize_ = 12;
  Size dimensions_;
  TextHAlignment hAlignment_ = TextHAlignment::Left;
  TextVAlignment vAlignment_ = TextVAlignment::Top;
  RefPtr<SdlTexture> texture_;
  int renderCount_ = 0;
  bool initialised_ = false;
};

}  // namespace fw
