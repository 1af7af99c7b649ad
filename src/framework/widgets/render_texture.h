// RenderTexture: an offscreen picture the size of its content (points = pixels). Nodes (or the
// whole running scene) are drawn into it as they appear on screen; it can be shown as a node
// and saved as PNG with alpha (the share screenshot).
#pragma once

#include <memory>
#include <string>

#include "framework/core/node.h"

namespace fw {

class OffscreenTarget;
class SdlTexture;

class RenderTexture : public Node {
  friend struct fw::CreateAccess;

 public:
  const char* typeName() const override { return "RenderTexture"; }
  // Null when the size is not positive or too large for a texture.
  static RenderTexture* create(int width, int height);
  bool initWithSize(int width, int height);
  ~RenderTexture() override;

  // Starts drawing into the picture, keeping (begin) or replacing (beginWithClear, components
  // 0..1) what it holds. Between begin and end, getRenderTarget() takes the drawing.
  void begin();
  void beginWithClear(float r, float g, float b, float a);
  RenderTarget* getRenderTarget();
  // Finishes drawing: the picture (and its texture) now show everything drawn since begin.
  void end();
  // Clears to a colour at once, outside begin/end.
  void clear(const Color4B& color);

  // Draws node and its subtree as they stand on screen (with the node's parent's world
  // transform). Call between begin and end.
  void visitNode(Node* node);
  // begin, visitNode, end in one.
  void render(Node* node);
  // Clears to opaque black and draws the director's running scene (during a transition both
  // scenes, as on screen). False when no scene runs.
  bool renderRunningScene();

  // A relative path is taken under the writable path. False when it cannot be written.
  bool saveToFile(const std::string& path) const;
  SdlTexture* getTexture() const { return texture_.get(); }
  // The pixel at x from the left and y from the top (transparent outside).
  Color4B readPixel(int x, int y) const;

  void draw(RenderTarget* target, const AffineTransform& nodeToWorld) override;

 protected:
  RenderTexture();

 private:
  void startDrawing();
  void clearTo(const Color4B& color);

  std::unique_ptr<OffscreenTarget> offscreen_;
  RefPtr<SdlTexture> texture_;
  bool drawing_ = false;
};

}  // namespace fw
