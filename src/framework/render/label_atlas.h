// LabelAtlas: text drawn from a character-map image, a grid of equal items read row by row
// from the top-left, the first item showing startChar. Characters outside the map leave a gap.
// The image can be swapped (satisfied and unsatisfied clue digits share one label).
#pragma once

#include <string>

#include "framework/core/node.h"
#include "framework/render/quad_geometry.h"

namespace fw {

class LabelAtlas : public Node {
  friend struct fw::CreateAccess;

 public:
  const char* typeName() const override { return "LabelAtlas"; }
  // The map comes from the texture cache. A missing map still gives a label (of the right size,
  // drawing nothing), so layouts built from item sizes hold. Null only for item sizes below 1.
  static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, int startChar);
  bool initWithString(const std::string& text, Texture* charMap, int itemWidth, int itemHeight,
                      int startChar);

  // Content size: item width per byte of text by item height.
  virtual void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setTexture(Texture* charMap);
  // Through the texture cache; a missing file keeps the current map and returns false.
  bool setTexture(const std::string& charMapFile);
  Texture* getTexture() const { return charMap_.get(); }
  int getItemWidth() const { return itemWidth_; }
  int getItemHeight() const { return itemHeight_; }

  void draw(RenderTarget* target, const AffineTransform& nodeToWorld) override;
  void describe(JsonValue& out) const override;

 protected:
  LabelAtlas() = default;

 private:
  void rebuildQuads();

  std::string text_;
  RefPtr<Texture> charMap_;
  int itemWidth_ = 0, itemHeight_ = 0, startChar_ = 0;
  // The quads in node space, rebuilt when text or map change; tinted at draw time.
  struct Glyph {
    Rect local;
    UvRect uv;
  };
  std::vector<Glyph> glyphs_;
  QuadBatch batch_;     // the glyphs in world space, kept for the next frame
  WorldVertexKey key_;  // what batch_ was built for; invalidated when the glyphs change
};

}  // namespace fw
