// What an author needs to mend a picture that line logic does not solve alone: the grid where
// line logic stalls and, when the clues allow several pictures, another one that fits them.
#pragma once

#include <string>

#include "grid_solver.h"

namespace quiltc {

// Indented lines: the stalled grid ('?' unknown) and, for several solutions, a second solution
// with the cells that differ from picture marked. Empty when line logic solved the stage.
std::string stallReport(const StageVerdict& verdict, const Grid& picture);

}  // namespace quiltc
