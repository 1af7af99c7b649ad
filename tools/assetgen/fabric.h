// Fabric prints and patchwork: the patterns that make flat areas read as sewn cloth.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "draw.h"

namespace assetgen {

enum class Print { Plain, Dots, Gingham, Stripes, Flowers, Checks, Crosses, Hearts };

// Paints base colour and the print over the current clip (call with a clip set to the patch).
// scale sets the print's repeat in pixels; the print is a lighter or darker shade of base.
void fillFabric(cairo_t* cr, Rgb base, Print print, double scale);

// A fine woven texture over the current clip: faint crossing threads.
void weave(cairo_t* cr, double spacing, double alpha);

struct QuiltStyle {
  std::vector<Rgb> colours;
  std::vector<Print> prints;
  double seam = 2.0;        // seam line width
  double seamAlpha = 0.35;  // seams are a darker shade of each patch
  bool stitches = true;
  double stitchInset = 6;
  double printScale = 14;
};

// Covers area with square patches of side cell, colours and prints chosen by a seeded mix, each with
// a seam and a stitched edge.
void quiltPatches(cairo_t* cr, Box area, double cell, const QuiltStyle& style, uint32_t seed);

// A small deterministic generator for patch choices and noise.
struct Rand {
  uint32_t state;
  explicit Rand(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
  uint32_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  double unit() { return (next() & 0xffffff) / double(0x1000000); }
  int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

}  // namespace assetgen
