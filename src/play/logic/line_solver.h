// Deduction on one line of a nonogram, at three depths (the catalogue compiler grades puzzles by
// them; the play's hint uses the complete one). Each depth finds every cell the one before it finds, and
// all three are sound: a cell they set has that value in every placement of the runs that agrees
// with the cells already known.
//   Overlap: the runs pushed as far left and as far right as the known cells let them go; a cell
//     covered by the same run in both is filled, a cell in the same gap in both is empty.
//   Ranges: as overlap, and a cell is empty when no run can cover it from a position between its
//     leftmost and rightmost one without crossing an empty cell (edges and gaps too short for the
//     runs that could lie there).
//   Enumeration: every cell that has the same value in all placements (complete for the line).
#pragma once

#include <cstdint>
#include <vector>

namespace play {

// A line of n cells holds at most (n + 1) / 2 runs; n is at most 20.
inline constexpr int kMaxLineCells = 20;
inline constexpr int kMaxLineRuns = (kMaxLineCells + 1) / 2;

enum class LineCell : int8_t { Unknown = -1, Empty = 0, Filled = 1 };

enum class LineOutcome { Unchanged, Changed, Contradiction };

enum class LineDepth : int { Overlap = 1, Ranges = 2, Enumeration = 3 };

// The depth's name as the grade shows it: "overlap", "ranges" or "enumeration".
const char* depthName(LineDepth depth);

// line holds n cells (n <= kMaxLineCells); runs holds k run lengths (k <= kMaxLineRuns). Fills in
// the cells the depth forces. Contradiction when no placement agrees with the known cells.
LineOutcome solveLine(const std::vector<int>& runs, LineCell* line, int n,
                      LineDepth depth = LineDepth::Enumeration);

}  // namespace play
