// QuiltStage: cells, clues and the stage record of the catalogue file.
#include "catalogue/quilt_stage.h"

#include <cstring>

#include "catalogue/file_data.h"
#include "catalogue/grd_read.h"

QuiltStage::QuiltStage() {
  QuiltStage::init();
}

bool QuiltStage::init() {
  QuiltBase::init();
  cellType_ = 0;
  enabledCount_ = 0;
  std::memset(cells_, 0, sizeof cells_);
  return true;
}

bool QuiltStage::loadFromData(FileData* data) {
  return loadNames(data) && loadCells(data);
}

bool QuiltStage::loadCells(FileData* data) {
  unsigned char payload[grd::kCellsBlockCapacity];
  if (!grd::readBlock(data, payload, sizeof payload, nullptr)) return false;
  const int n = static_cast<int32_t>(grd::payloadU32(payload, 0));
  if (!catalogue::isValidSide(n)) {
    data->setFailure("a stage's side length is not 5, 10, 15 or 20");
    return false;
  }
  // The grid replaces whatever the record held, so the count covers exactly these cells.
  std::memset(cells_, 0, sizeof cells_);
  enabledCount_ = 0;
  cellType_ = n;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const unsigned char value = payload[4 + r * n + c];
      // Only 0 and 1 are cells; anything else would make the clues and the cell count disagree.
      if (value > 1) {
        data->setFailure("a stage's cell is neither 0 nor 1");
        return false;
      }
      setCellEnabled(r, c, value == 1);
    }
  }
  return true;
}

void QuiltStage::setCellType(_e_cellType type) {
  if (catalogue::isValidSide(type)) cellType_ = type;
}

bool QuiltStage::getCellEnabled(int row, int column) const {
  if (row < 0 || column < 0 || row >= cellType_ || column >= cellType_) return false;
  return cells_[row * catalogue::kCellStride + column] != 0;
}

void QuiltStage::setCellEnabled(int row, int column, bool filled) {
  if (row < 0 || column < 0 || row >= cellType_ || column >= cellType_) return;
  unsigned char& cell = cells_[row * catalogue::kCellStride + column];
  enabledCount_ += (filled ? 1 : 0) - (cell != 0 ? 1 : 0);
  cell = filled ? 1 : 0;
}

int QuiltStage::getRowValue(int row, int* values, int maxIndex) const {
  return lineValue(row, 0, 1, values, maxIndex);
}

int QuiltStage::getColumnValue(int column, int* values, int maxIndex) const {
  return lineValue(column, 1, 0, values, maxIndex);
}

// Walks the line cell by cell; rowStep/columnStep say which way. k is the run being counted.
int QuiltStage::lineValue(int line, int rowStep, int columnStep, int* values, int maxIndex) const {
  if (cellType_ == 0 || line < 0 || line >= cellType_) return -1;
  // No room for even one run length: every line with a run would write outside values.
  if (values == nullptr || maxIndex < 0) return -2;
  int k = 0;
  int result = 0;
  bool insideRun = false;
  for (int i = 0; i < cellType_; ++i) {
    const int row = rowStep ? i : line;
    const int column = columnStep ? i : line;
    if (getCellEnabled(row, column)) {
      values[k] += 1;
      result = k + 1;
      insideRun = true;
      continue;
    }
    if (insideRun) {
      k += 1;
      result = k;
      insideRun = false;
    }
    if (k > maxIndex) return -2;
  }
  return result;
}
