// Building the vertices of textured and solid rectangles in a node's space. Every node type
// draws through these, so all rectangles reach the renderer in the one corner order and
// triangulation that SDL's software renderer recognises as a plain (fast) rectangle copy.
#pragma once

#include <vector>

#include "framework/core/color.h"
#include "framework/core/geometry.h"
#include "framework/core/render_target.h"

namespace fw {

class Node;

// Texture coordinates of a rectangle: u left to right, v top to bottom, 0..1.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// The part of a texture of the given pixel size that a rectangle in image pixels (x right,
// y down from the top-left) covers.
UvRect uvForImageRect(const Rect& rect, float pixelsWide, float pixelsHigh);

// The colour vertices of a node carry: its displayed colour and opacity.
Color4B vertexColorOf(const Node& node);
// A colour tinted by a node's displayed colour and opacity (draw nodes and colour layers).
Color4B tint(const Color4F& color, const Color4B& nodeColor);

// What a node's world vertices were last built for: its transform and displayed colour. Nodes keep
// their vertices between frames and rebuild them only when either differs or their own content
// changed (invalidate()).
class WorldVertexKey {
 public:
  void invalidate() { valid_ = false; }
  // True when vertices must be built for this transform and colour; they are then taken as built.
  bool needsRebuild(const AffineTransform& toWorld, const Color4B& color) {
    if (valid_ && toWorld == toWorld_ && color == color_) return false;
    toWorld_ = toWorld;
    color_ = color;
    valid_ = true;
    return true;
  }

 private:
  AffineTransform toWorld_;
  Color4B color_;
  bool valid_ = false;
};

// Collects quads and submits them in one call.
class QuadBatch {
 public:
  // Adds the rectangle `local` (node space, y up) mapped by toWorld.
  void add(const AffineTransform& toWorld, const Rect& local, const UvRect& uv, const Color4B& color);
  void submit(RenderTarget* target, const Texture* texture) const;
  void clear();
  bool empty() const { return indices_.empty(); }

 private:
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

// One rectangle's world vertices, kept for the next frame: built again when the rectangle, the
// transform or the colour differ, or after invalidate() (the texture coordinates changed).
class CachedQuad {
 public:
  void invalidate() { key_.invalidate(); }
  // Draws `local` mapped by toWorld; uvOf() gives the texture coordinates, asked for only when
  // the vertices are built.
  template <class UvOf>
  void draw(RenderTarget* target, const Texture* texture, const AffineTransform& toWorld, const Rect& local,
            UvOf uvOf, const Color4B& color) {
    if (color.a == 0) return;
    if (!(local == local_)) key_.invalidate();
    if (key_.needsRebuild(toWorld, color)) build(toWorld, local, uvOf(), color);
    submit(target, texture);
  }

 private:
  void build(const AffineTransform& toWorld, const Rect& local, const UvRect& uv, const Color4B& color);
  void submit(RenderTarget* target, const Texture* texture) const;

  WorldVertexKey key_;
  Rect local_;
  Vertex vertices_[4];
};

// Draws one rectangle (texture null: solid colour).
void drawQuad(RenderTarget* target, const Texture* texture, const AffineTransform& toWorld, const Rect& local,
              const UvRect& uv, const Color4B& color);

// Cuts a textured rectangle down to the part inside `box`, adjusting its texture coordinates.
// False when nothing is left.
bool cropQuad(Rect& local, UvRect& uv, const Rect& box);

}  // namespace fw
