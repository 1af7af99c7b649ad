// Building stages from rows of '#' and '.' for the catalogue tests.
#pragma once

#include <string>
#include <vector>

#include "catalogue/quilt_stage.h"

inline QuiltStage stageFromRows(const std::vector<std::string>& rows) {
  QuiltStage stage;
  stage.setCellType(static_cast<_e_cellType>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) stage.setCellEnabled(int(r), int(c), rows[r][c] == '#');
  }
  return stage;
}
