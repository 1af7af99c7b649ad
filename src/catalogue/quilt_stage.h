// QuiltStage: one square puzzle, its cells and the clue of each line.
#pragma once

#include "catalogue/quilt_base.h"

class QuiltStage : public QuiltBase {
 public:
  QuiltStage();
  // Clears the names, the cells, the cell type and the enabled count.
  bool init() override;
  // Names block, then the cells block.
  bool loadFromData(FileData* data) override;

  // The side length, 0 when the stage has no grid.
  int getCellType() const { return cellType_; }
  // Accepts 5, 10, 15 and 20; any other value leaves the cell type unchanged.
  void setCellType(_e_cellType type);

  // Whether the cell is part of the picture; false outside the grid.
  bool getCellEnabled(int row, int column) const;
  // Sets one cell inside the grid and keeps the enabled count; ignored outside the grid.
  void setCellEnabled(int row, int column, bool filled);

  // Clue of one line: the number of runs (their lengths go to values[0..]), -1 for a line outside
  // the grid, -2 when the line has more runs than values can hold (maxIndex + 1 entries, zeroed by
  // the caller).
  int getRowValue(int row, int* values, int maxIndex) const;
  int getColumnValue(int column, int* values, int maxIndex) const;

  // The number of picture cells.
  int getTotalEnabledCellCount() const { return enabledCount_; }

 private:
  int lineValue(int line, int rowStep, int columnStep, int* values, int maxIndex) const;
  bool loadCells(FileData* data);

  int cellType_ = 0;
  unsigned char cells_[catalogue::kCellStride * catalogue::kCellStride];
  int enabledCount_ = 0;
};
