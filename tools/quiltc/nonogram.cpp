// Clues and pictures of catalogue stages.
#include "nonogram.h"

#include <algorithm>

#include "catalogue/quilt_stage.h"

namespace quiltc {

bool Grid::complete() const {
  return std::none_of(cells.begin(), cells.end(), [](Cell c) { return c == Cell::Unknown; });
}

Clues cluesOf(const QuiltStage& stage) {
  Clues clues;
  clues.size = stage.getCellType();
  for (int line = 0; line < clues.size; ++line) {
    // maxIndex kMaxRuns leaves room for every run a line can have, so no clue overflows.
    int rowRuns[kMaxRuns + 1] = {}, columnRuns[kMaxRuns + 1] = {};
    const int rows = std::max(0, stage.getRowValue(line, rowRuns, kMaxRuns));
    const int columns = std::max(0, stage.getColumnValue(line, columnRuns, kMaxRuns));
    clues.rows.emplace_back(rowRuns, rowRuns + rows);
    clues.columns.emplace_back(columnRuns, columnRuns + columns);
  }
  return clues;
}

Grid pictureOf(const QuiltStage& stage) {
  Grid grid(stage.getCellType());
  for (int r = 0; r < grid.size; ++r) {
    for (int c = 0; c < grid.size; ++c)
      grid.at(r, c) = stage.getCellEnabled(r, c) ? Cell::Filled : Cell::Empty;
  }
  return grid;
}

}  // namespace quiltc
