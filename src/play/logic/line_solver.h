// Deduction on one line of a nonogram: every cell that has the same value in all placements of
// the runs that agree with the cells already known. The catalogue compiler's solver and the play's
// hint share it.
#pragma once

#include <cstdint>
#include <vector>

namespace play {

// A line of n cells holds at most (n + 1) / 2 runs; n is at most 20.
inline constexpr int kMaxLineCells = 20;
inline constexpr int kMaxLineRuns = (kMaxLineCells + 1) / 2;

enum class LineCell : int8_t { Unknown = -1, Empty = 0, Filled = 1 };

enum class LineOutcome { Unchanged, Changed, Contradiction };

// line holds n cells (n <= kMaxLineCells); runs holds k run lengths (k <= kMaxLineRuns). Fills in
// every forced cell. Contradiction when no placement agrees with the known cells.
LineOutcome solveLine(const std::vector<int>& runs, LineCell* line, int n);

}  // namespace play
