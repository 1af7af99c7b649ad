// The hint: one line that logic can advance now, from the marks the player has right. Fills are
// always right; a cross counts as known empty only on a cell outside the picture (a cross on a
// picture cell is a mistake the hint neither trusts nor confirms) and a wrong fill's red cell is
// known empty. Of the lines whose clue proves unknown cells with the simplest reasoning that proves
// any (the overlap of the runs, then their ranges, then every placement), the hint takes the one
// proving the most fills, then the most cells; rows before columns, top and left first.
#pragma once

#include <vector>

namespace play {

struct HintBoard {
  int side = 0;
  const int* status = nullptr;                             // side x side statuses of the play (cell_status.h)
  const bool* picture = nullptr;                           // side x side: the cell belongs to the picture
  const std::vector<std::vector<int>>* rows = nullptr;     // the run lengths of each row
  const std::vector<std::vector<int>>* columns = nullptr;  // ... of each column
};

struct Hint {
  bool found = false;
  bool row = true;  // a row, else a column
  int line = 0;
  std::vector<int> fills;    // cells the line proves filled that the player has not filled
  std::vector<int> crosses;  // cells it proves empty that the player has not crossed
};

Hint findHint(const HintBoard& board);

}  // namespace play
