// Clue slots, runs, images and the layout of a line's labels.
#include "play/logic/clue_layout.h"

#include "catalogue/quilt_stage.h"

namespace play {

int rowClueSlot(int row, int k) {
  if (row < 0 || row >= kMaxSide || k < 0 || k >= kCluesPerLine) return -1;
  return row * kCluesPerLine + k;
}

int columnClueSlot(int column, int k) {
  if (column < 0 || column >= kMaxSide || k < 0 || k >= kCluesPerLine) return -1;
  return kMaxSide * kCluesPerLine + column * kCluesPerLine + k;
}

namespace {

// The catalogue writes run lengths into values[0..maxIndex] and reports -2 when a line has more
// runs than that; one spare entry beyond the most runs a line can hold means it never does.
bool fillClues(int result, const int* values, LineClues* out) {
  *out = LineClues{};
  if (result < 0 || result > kCluesPerLine) return false;
  out->count = result;
  for (int k = 0; k < result; ++k) out->runs[k] = values[k];
  return true;
}

}  // namespace

bool rowClues(const QuiltStage& stage, int row, LineClues* out) {
  int values[kCluesPerLine + 2] = {};
  return fillClues(stage.getRowValue(row, values, kCluesPerLine), values, out);
}

bool columnClues(const QuiltStage& stage, int column, LineClues* out) {
  int values[kCluesPerLine + 2] = {};
  return fillClues(stage.getColumnValue(column, values, kCluesPerLine), values, out);
}

GlyphSize clueGlyphSize(int side) {
  switch (side) {
    case 5:
      return {26, 34};
    case 10:
      return {20, 26};
    case 15:
      return {15, 18};
    case 20:
      return {13, 16};
    default:
      return {25, 34};
  }
}

std::string clueImage(int side, bool satisfied, const std::string& text) {
  const char* variant = satisfied ? "b" : (text.size() == 1 ? "a" : "red");
  return "number/number_" + std::to_string(side) + "_size_" + variant + ".png";
}

LineLayout layoutLine(const std::vector<float>& extents, float step, float room) {
  LineLayout layout;
  float offset = 0;
  float needed = 0;
  for (float extent : extents) {
    layout.offsets.push_back(offset);
    needed = offset + extent;
    offset += step * extent;
  }
  if (needed > room && needed > 0) {
    layout.scale = room / needed;
    for (float& o : layout.offsets) o *= layout.scale;
  }
  return layout;
}

}  // namespace play
