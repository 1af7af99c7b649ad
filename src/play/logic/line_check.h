// Which clues of a line are worked out. The picture decides, never the clue numbers: a run's
// clue is greyed once the run is filled and closed by a cross (or a red mark) on a non-picture
// cell, with every cell between it and the edge of the line determined. A line whose picture
// cells are all filled has every clue greyed.
#pragma once

#include <array>
#include <vector>

#include "play/logic/clue_layout.h"

namespace play {

struct LineCells {
  std::vector<int> status;    // cell statuses along the line, from the left (top)
  std::vector<bool> picture;  // whether each of those cells is a picture cell
};

// satisfied[k] for k below clueCount; entries beyond stay false.
std::array<bool, kCluesPerLine> satisfiedClues(const LineCells& line, int clueCount);

}  // namespace play
