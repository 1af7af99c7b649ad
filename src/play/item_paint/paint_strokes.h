// Colour painting of a cleared picture: which buttons a colour set offers, where a cell's colour
// is kept in the stage record, and the strokes with their undo. Each stroke writes its colours
// and the painted flag into the record in memory together, so one save stores them as a whole.
#pragma once

#include <optional>
#include <vector>

#include "framework/core/color.h"
#include "records/records_types.h"

namespace play {

// Paint box button tags: 0 to 11 the palette colours, then the eraser and undo.
constexpr int kEraserTag = 12;
constexpr int kUndoTag = 13;

// The colour a button paints: palette colour 0 to 11, black for the eraser; none for any other tag.
std::optional<fw::Color3B> paintColorForTag(int tag);

// Whether a palette button (0 to 11) belongs to the colour set (0 all twelve, 1 to 4 three each,
// any other set none). The eraser and undo belong to every set.
bool paintButtonInSet(int colorSet, int tag);

// Entry of the record's colour list (20 per row) for board cell `cell` (row * side + column); -1
// for a cell outside the board or a side the list cannot hold.
int colorListIndex(int side, int cell);
// The stored colour of a board cell; black for a cell outside the board.
fw::Color3B storedCellColor(const _s_quiltStageUser& record, int side, int cell);

// The cells of a finished play that can be painted: those filled in its record.
std::vector<bool> paintableCells(int side, const int* cellStatus);

class PaintStrokes {
 public:
  struct Change {
    int cell;
    fw::Color3B color;
  };

  // `paintable[cell]` for every board cell (row * side + column).
  PaintStrokes(int side, std::vector<bool> paintable);

  bool isPaintable(int cell) const;
  // Paints every paintable cell of the stroke with the button's colour, remembering the colour
  // each had, and sets the record's painted flag. The changes made, in stroke order; empty (and the
  // record untouched) when the stroke met no paintable cell or the tag paints no colour.
  std::vector<Change> paintStroke(_s_quiltStageUser& record, const std::vector<int>& path, int colorTag);
  // Puts back the colours the last painting stroke replaced, last cell first. The changes made;
  // empty when there is nothing to undo.
  std::vector<Change> undo(_s_quiltStageUser& record);
  bool canUndo() const { return !strokeSizes_.empty(); }
  int strokeCount() const { return static_cast<int>(strokeSizes_.size()); }

 private:
  struct PaintedCell {
    int cell;
    fw::Color3B previous;
  };

  int side_;
  std::vector<bool> paintable_;
  std::vector<PaintedCell> painted_;
  std::vector<int> strokeSizes_;
};

}  // namespace play
