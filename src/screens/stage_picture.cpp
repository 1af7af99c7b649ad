// Stage pictures as runs of rectangles.
#include "screens/stage_picture.h"

#include "catalogue/catalogue_types.h"
#include "catalogue/quilt_stage.h"
#include "records/records_types.h"

namespace screens {
namespace {

constexpr fw::Color4F kWhite{1, 1, 1, 1};
constexpr fw::Color4F kBlack{0, 0, 0, 1};

// One run of cells [first, end) of row r as a rectangle.
void drawRun(fw::DrawNode* node, const fw::Vec2& origin, float cell, int r, int first, int end,
             const fw::Color4F& color) {
  const float x0 = origin.x + static_cast<float>(first) * cell;
  const float x1 = origin.x + static_cast<float>(end) * cell;
  const float y0 = origin.y - static_cast<float>(r) * cell;
  const fw::Vec2 corners[4] = {{x0, y0}, {x0, y0 - cell}, {x1, y0 - cell}, {x1, y0}};
  node->drawPolygon(corners, 4, color, 0, fw::Color4F(0, 0, 0, 0));
}

// Draws every row of an n x n grid, merging neighbouring cells of one colour; colorOf returns
// false for a cell that is not drawn at all.
template <class ColorOf>
void drawRows(fw::DrawNode* node, int n, const fw::Vec2& origin, float size, ColorOf colorOf) {
  if (!node || !catalogue::isValidSide(n)) return;
  const float cell = size / static_cast<float>(n);
  for (int r = 0; r < n; ++r) {
    int c = 0;
    while (c < n) {
      fw::Color4F color;
      if (!colorOf(r, c, &color)) {
        ++c;
        continue;
      }
      int end = c + 1;
      fw::Color4F next;
      while (end < n && colorOf(r, end, &next) && next == color) ++end;
      drawRun(node, origin, cell, r, c, end, color);
      c = end;
    }
  }
}

fw::Color4F recordColor(const _s_quiltStageUser* record, int r, int c) {
  if (!record) return kBlack;
  const unsigned char* rgb = record->colorList[r * records::kColorStride + c];
  return fw::Color4F(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1);
}

}  // namespace

void drawPaletteStage(fw::DrawNode* node, const QuiltStage* stage, const fw::Vec2& origin, float size,
                      const fw::Color4F& color) {
  if (!stage) return;
  drawRows(node, stage->getCellType(), origin, size, [&](int r, int c, fw::Color4F* out) {
    if (!stage->getCellEnabled(r, c)) return false;
    *out = color;
    return true;
  });
}

void drawRecordStage(fw::DrawNode* node, const QuiltStage* stage, const _s_quiltStageUser* record,
                     const fw::Vec2& origin, float size) {
  if (!stage) return;
  drawRows(node, stage->getCellType(), origin, size, [&](int r, int c, fw::Color4F* out) {
    *out = stage->getCellEnabled(r, c) ? recordColor(record, r, c) : kWhite;
    return true;
  });
}

}  // namespace screens
