// The cursor frame over a cell, with the frame picture the build draws (136 wide, a 118 x 118
// hole 8 from its top-left corner): for every grid size and cells in the corners and the middle,
// the hole sits centred on the cell's inside and its edges stay within a grid line of its edges.
#include <gtest/gtest.h>

#include <cmath>

#include "play/pad/cursor_frame.h"

namespace pad {
namespace {

constexpr float kImage = 136, kHoleStart = 8, kHole = 118;

struct Interior {
  float left, right, top, bottom;
};

// The inside of a cell between its grid lines, as the board draws them: the mark origin is the
// top-left of the cell's left and top lines, the next cell's origin starts the next lines.
Interior interior(int n, int row, int column) {
  const float c = 592.0f / static_cast<float>(n), t = n == 5 ? 2.0f : 1.0f;
  const float x = std::floor(c * column + 128 - t), nextX = std::floor(c * (column + 1) + 128 - t);
  const float y = std::floor(t + 592 - c * row), nextY = std::floor(t + 592 - c * (row + 1));
  return {x + t, nextX, y - t, nextY};
}

TEST(CursorFrame, FrameMetricsFollowTheGridSize) {
  EXPECT_EQ(frameMetrics(5).k, 15);
  EXPECT_EQ(frameMetrics(9).ox, 6);
  EXPECT_EQ(frameMetrics(10).k, 22);
  EXPECT_EQ(frameMetrics(19).oy, 9);
  EXPECT_EQ(frameMetrics(20).k, 24);
  EXPECT_EQ(frameMetrics(20).ox, 9);
}

TEST(CursorFrame, HoleSitsOnTheCellAtEverySize) {
  for (int n : {5, 10, 15, 20}) {
    const float c = 592.0f / static_cast<float>(n), t = n == 5 ? 2.0f : 1.0f;
    for (int row : {0, n / 2, n - 1}) {
      for (int column : {0, n / 2, n - 1}) {
        SCOPED_TRACE(std::to_string(n) + " x " + std::to_string(n) + ", cell " + std::to_string(row) + "," +
                     std::to_string(column));
        const float x = std::floor(c * column + 128 - t), y = std::floor(t + 592 - c * row);
        const CursorFrame f = placeCursorFrame(n, c, t, x, y, kImage);
        EXPECT_FLOAT_EQ(f.scale, (c - t) / (kImage - frameMetrics(n).k));
        const float left = f.left + kHoleStart * f.scale, right = left + kHole * f.scale;
        const float top = f.top - kHoleStart * f.scale, bottom = top - kHole * f.scale;
        const Interior in = interior(n, row, column);
        EXPECT_NEAR((left + right) / 2, (in.left + in.right) / 2, 1.5f);
        EXPECT_NEAR((top + bottom) / 2, (in.top + in.bottom) / 2, 1.5f);
        EXPECT_NEAR(left, in.left, 3.0f);
        EXPECT_NEAR(right, in.right, 3.0f);
        EXPECT_NEAR(top, in.top, 3.0f);
        EXPECT_NEAR(bottom, in.bottom, 3.0f);
      }
    }
  }
}

}  // namespace
}  // namespace pad
