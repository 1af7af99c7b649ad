// Where the game pad's cursor frame sits over a cell. The frame picture surrounds a cell-sized
// hole; it is scaled to the cell and placed by its top-left corner from the cell's mark origin,
// with a frame width k and offsets (ox, oy) that depend on the grid size.
#pragma once

namespace pad {

struct FrameMetrics {
  float k, ox, oy;
};

// (15, 6, 5) up to side 9, (22, 10, 9) for 10 to 19, (24, 9, 9) from 20.
FrameMetrics frameMetrics(int side);

struct CursorFrame {
  float scale = 1;
  float left = 0;  // top-left corner in board coordinates
  float top = 0;
};

// The frame over the cell whose mark origin is (markX, markY) on a grid of `side` cells of size
// `cell` with lines `line` thick, for a frame picture `imageWidth` wide:
// scale = (cell - line) / (imageWidth - k), corner = (markX - floor(ox x scale),
// markY + floor(oy x scale)).
CursorFrame placeCursorFrame(int side, float cell, float line, float markX, float markY, float imageWidth);

}  // namespace pad
