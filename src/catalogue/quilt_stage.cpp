// QuiltStage: cells, clues and the stage record of the catalogue file.
#include "catalogue/quilt_stage.h"

#include <cstdint>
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
  const unsigned char* grid = payload + 4;
  if (n == catalogue::kCellStride) {
    std::memcpy(cells_, grid, sizeof cells_);
  } else {
    for (int r = 0; r < n; ++r)
      std::memcpy(cells_ + r * catalogue::kCellStride, grid + r * n, static_cast<size_t>(n));
  }
  // Eight cells a word: when no byte is above 1, multiplying by 0x0101... sums the word's bytes
  // into its top byte (at most 8, no carry). A byte other than 0 or 1 would make the clues and the
  // cell count disagree.
  static_assert(sizeof cells_ % 8 == 0, "the grid is whole words");
  uint64_t seen = 0;
  int filled = 0;
  for (size_t k = 0; k < sizeof cells_; k += 8) {
    uint64_t word;
    std::memcpy(&word, cells_ + k, 8);
    seen |= word;
    filled += static_cast<int>((word * UINT64_C(0x0101010101010101)) >> 56);
  }
  if ((seen & ~UINT64_C(0x0101010101010101)) != 0) {
    data->setFailure("a stage's cell is neither 0 nor 1");
    return false;
  }
  cellType_ = n;
  enabledCount_ = filled;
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
// The line is known to lie on the grid, so its cells are read in place, one stride apart.
int QuiltStage::lineValue(int line, int rowStep, int columnStep, int* values, int maxIndex) const {
  if (cellType_ == 0 || line < 0 || line >= cellType_) return -1;
  // No room for even one run length: every line with a run would write outside values.
  if (values == nullptr || maxIndex < 0) return -2;
  (void)columnStep;  // the other direction of the two
  const int stride = rowStep ? catalogue::kCellStride : 1;
  const unsigned char* cell = cells_ + (rowStep ? line : line * catalogue::kCellStride);
  int k = 0;
  int result = 0;
  bool insideRun = false;
  for (int i = 0; i < cellType_; ++i, cell += stride) {
    if (*cell != 0) {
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
