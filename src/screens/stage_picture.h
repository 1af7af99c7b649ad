// Vector pictures of stages on a draw node: the world cards' thumbnails in one palette colour
// and the stage selection's pictures in the colours the player painted. The picture hangs down
// and to the right from its origin. Each row is drawn as runs of equal colour, one rectangle a
// run, which looks the same as one square a cell and keeps the big-world mosaics (25 stages of
// 400 cells on a card) cheap to draw.
#pragma once

#include "framework/core/color.h"
#include "framework/core/geometry.h"
#include "framework/render/draw_node.h"

class QuiltStage;
struct _s_quiltStageUser;

namespace screens {

// The picture cells of `stage` in `color`, `size` points square. Nothing for a missing node or
// stage, or a stage without a grid.
void drawPaletteStage(fw::DrawNode* node, const QuiltStage* stage, const fw::Vec2& origin, float size,
                      const fw::Color4F& color);

// Every cell of `stage`: picture cells in the record's colour list (black when unpainted or when
// there is no record), the other cells white.
void drawRecordStage(fw::DrawNode* node, const QuiltStage* stage, const _s_quiltStageUser* record,
                     const fw::Vec2& origin, float size);

}  // namespace screens
