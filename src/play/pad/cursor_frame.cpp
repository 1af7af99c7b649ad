// The cursor frame's scale and corner.
#include "play/pad/cursor_frame.h"

#include <cmath>

namespace pad {

FrameMetrics frameMetrics(int side) {
  if (side <= 9) return {15, 6, 5};
  if (side <= 19) return {22, 10, 9};
  return {24, 9, 9};
}

CursorFrame placeCursorFrame(int side, float cell, float line, float markX, float markY, float imageWidth) {
  const FrameMetrics m = frameMetrics(side);
  CursorFrame frame;
  const float width = imageWidth - m.k;
  frame.scale = width > 0 ? (cell - line) / width : 1;
  frame.left = markX - std::floor(m.ox * frame.scale);
  frame.top = markY + std::floor(m.oy * frame.scale);
  return frame;
}

}  // namespace pad
