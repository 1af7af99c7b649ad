// Paint strokes, undo and the colour list of the stage record.
#include "play/item_paint/paint_strokes.h"

#include <utility>

#include "records/color_table.h"

namespace play {
namespace {

void storeColor(_s_quiltStageUser& record, int listIndex, const fw::Color3B& color) {
  record.colorList[listIndex][0] = color.r;
  record.colorList[listIndex][1] = color.g;
  record.colorList[listIndex][2] = color.b;
}

bool validSide(int side) {
  return side > 0 && side <= records::kColorStride;
}

}  // namespace

std::optional<fw::Color3B> paintColorForTag(int tag) {
  if (tag == kEraserTag) return fw::Color3B(0, 0, 0);
  if (tag < 0 || tag >= records::kColorCount) return std::nullopt;
  return records::colorTableEntry(tag);
}

bool paintButtonInSet(int colorSet, int tag) {
  if (tag == kEraserTag || tag == kUndoTag) return true;
  return records::colorSetContains(colorSet, tag);
}

int colorListIndex(int side, int cell) {
  if (!validSide(side) || cell < 0 || cell >= side * side) return -1;
  return (cell / side) * records::kColorStride + cell % side;
}

fw::Color3B storedCellColor(const _s_quiltStageUser& record, int side, int cell) {
  const int index = colorListIndex(side, cell);
  if (index < 0) return fw::Color3B(0, 0, 0);
  const unsigned char* rgb = record.colorList[index];
  return fw::Color3B(rgb[0], rgb[1], rgb[2]);
}

std::vector<bool> paintableCells(int side, const int* cellStatus) {
  const int cells = validSide(side) ? side * side : 0;
  std::vector<bool> out(cells, false);
  for (int i = 0; i < cells; ++i) out[i] = cellStatus[i] == CELL_STATUS_FILLED;
  return out;
}

PaintStrokes::PaintStrokes(int side, std::vector<bool> paintable)
    : side_(validSide(side) ? side : 0), paintable_(std::move(paintable)) {
  paintable_.resize(side_ * side_, false);
}

bool PaintStrokes::isPaintable(int cell) const {
  return cell >= 0 && cell < static_cast<int>(paintable_.size()) && paintable_[cell];
}

std::vector<PaintStrokes::Change> PaintStrokes::paintStroke(_s_quiltStageUser& record,
                                                            const std::vector<int>& path, int colorTag) {
  std::vector<Change> changes;
  const std::optional<fw::Color3B> color = paintColorForTag(colorTag);
  if (!color) return changes;
  for (int cell : path) {
    if (!isPaintable(cell)) continue;
    painted_.push_back({cell, storedCellColor(record, side_, cell)});
    storeColor(record, colorListIndex(side_, cell), *color);
    changes.push_back({cell, *color});
  }
  if (changes.empty()) return changes;
  strokeSizes_.push_back(static_cast<int>(changes.size()));
  record.colorUsed = true;
  return changes;
}

std::vector<PaintStrokes::Change> PaintStrokes::undo(_s_quiltStageUser& record) {
  std::vector<Change> changes;
  if (strokeSizes_.empty()) return changes;
  for (int k = strokeSizes_.back(); k > 0 && !painted_.empty(); --k) {
    const PaintedCell last = painted_.back();
    painted_.pop_back();
    storeColor(record, colorListIndex(side_, last.cell), last.previous);
    changes.push_back({last.cell, last.previous});
  }
  strokeSizes_.pop_back();
  return changes;
}

}  // namespace play
