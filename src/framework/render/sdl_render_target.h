// The render target over an SDL renderer: maps design points (y up) onto the renderer's output at
// one uniform scale, the design area centred and whole (fw::fitDesign), and batches triangles into as few
// SDL_RenderGeometry calls as the texture changes allow. Clipping rectangles become the renderer's clip
// rectangle.
#pragma once

#include <SDL.h>

#include <vector>

#include "framework/core/color.h"
#include "framework/core/design_size.h"
#include "framework/core/geometry.h"
#include "framework/core/render_target.h"
#include "framework/render/pod_buffer.h"

namespace fw {

class SdlTexture;

class SdlRenderTarget : public RenderTarget {
 public:
  struct Stats {
    int batches = 0;    // SDL_RenderGeometry calls
    int triangles = 0;  // triangles submitted
  };

  // The renderer is not owned; it must outlive this target.
  explicit SdlRenderTarget(SDL_Renderer* renderer);
  ~SdlRenderTarget() override;
  SdlRenderTarget(const SdlRenderTarget&) = delete;
  SdlRenderTarget& operator=(const SdlRenderTarget&) = delete;

  // The design size shown whole and centred in the output (never stretched).
  void setDesignSize(const Size& size);
  const Size& getDesignSize() const { return designSize_; }

  // Starts a frame: clears to colour, drops clipping, reads the output size, zeroes the stats.
  void beginFrame(const Color4B& clearColor);
  // Submits the pending batch; call before presenting or reading pixels.
  void flush();

  void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void pushClip(const Rect& designRect) override;
  void popClip() override;

  SDL_Renderer* renderer() const { return renderer_; }
  const Stats& stats() const { return stats_; }
  // Output pixels per design point, along both axes, and where the design area sits.
  const DesignViewport& viewport() const { return viewport_; }

 private:
  void readOutputSize();
  void applyClip();
  SDL_Vertex toPixels(const Vertex& v);
  // Starts a call's vertex map (caller's index -> batch index), all unmapped.
  void resetRemap(int vertexCount);
  // The batch index of the caller's vertex, appending it on first use in this call.
  int batchIndexOf(const Vertex* vertices, int index);
  void appendTriangle(const Vertex* vertices, int vertexCount, const int* three);
  bool appendUprightQuad(const Vertex* vertices, const int corners[4], bool textured);
  void appendQuad(const Vertex* vertices, const int corners[4], bool textured);
  void appendRectangle(const SDL_Vertex pixels[4], const int order[4], bool textured);
  // Corners top-left, top-right, bottom-right, bottom-left, split along the diagonal SDL's
  // software renderer turns into a copy (0 1 2, 2 3 0).
  void appendRectangleVertices(const SDL_Vertex corners[4]);
  void appendRectangleIndices(int base);
  void appendFan(const SDL_Vertex pixels[4]);
  bool outsideOutput(const SDL_Vertex pixels[4]) const;
  bool copyFlippedRectangle(const SDL_Vertex corners[4]);

  SDL_Renderer* renderer_;
  unsigned serial_;
  Size designSize_{720, 1280};
  int outputW_ = 0, outputH_ = 0;
  DesignViewport viewport_;

  // The batch being collected: all its triangles share one texture.
  SdlTexture* batchTexture_ = nullptr;
  bool batchTranslucent_ = false;  // some vertex has alpha below 255
  PodBuffer<SDL_Vertex> vertices_{4096};
  PodBuffer<int> indices_{6144};
  std::vector<int> remap_;   // caller's vertex index -> batch index, per drawTriangles call
  bool remapReady_ = false;  // remap_ is set up for the current call

  std::vector<Rect> clips_;   // design rectangles, each already inside the one before
  bool clippedAway_ = false;  // the current clip is empty: nothing draws
  Stats stats_;
};

}  // namespace fw
