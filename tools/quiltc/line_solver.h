// Deduction on one line: every cell that has the same value in all placements of the runs that
// agree with the cells already known.
#pragma once

#include "nonogram.h"

namespace quiltc {

enum class LineOutcome { Unchanged, Changed, Contradiction };

// line holds n cells (n <= kMaxLineLength); runs holds k run lengths (k <= kMaxRuns). Fills in
// every forced cell. Contradiction when no placement agrees with the known cells.
LineOutcome solveLine(const std::vector<int>& runs, Cell* line, int n);

}  // namespace quiltc
