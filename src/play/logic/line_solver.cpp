// The line deduction, by dynamic programming over run placements.
//
// The line is padded with one empty cell at the end so every run can be followed by an empty cell.
// fromStart[j][i]: cells [0, i) can hold exactly runs 0..j-1, each followed by its empty cell.
// toEnd[j][i]: cells [i, n + 1) can hold exactly runs j..k-1 the same way. A cell can be empty
// when some j joins the two around it as an empty cell or it closes a placed run, and filled when
// some placement of run j covering it joins them.
//
// The shallower depths use only the leftmost and the rightmost placement. The leftmost is found by
// placing each run at the first start from which the rest still fits (toEnd); it is the least
// start of every run over all placements, and the rightmost (the leftmost of the reversed line)
// the greatest, so each run's range lies between the two.
#include "play/logic/line_solver.h"

#include <algorithm>
#include <cstring>

namespace play {
namespace {

constexpr int kPadded = kMaxLineCells + 2;

class LinePlacements {
 public:
  LinePlacements(const std::vector<int>& runs, const LineCell* line, int n)
      : runs_(runs), line_(line), n_(n) {
    emptiesBefore_[0] = 0;
    for (int i = 0; i < n; ++i)
      emptiesBefore_[i + 1] = emptiesBefore_[i] + (line[i] == LineCell::Empty ? 1 : 0);
    fillForward();
    fillBackward();
  }

  bool possible() const { return fromStart_[runs_.size()][n_ + 1]; }

  // The start of every run in the leftmost placement; call only when possible().
  void leftmostStarts(int* starts) const {
    const int k = static_cast<int>(runs_.size());
    for (int j = 0, from = 0; j < k; ++j) {
      int s = from;
      while (!(fits(j, s) && toEnd_[j + 1][s + runs_[j] + 1])) ++s;
      starts[j] = s;
      from = s + runs_[j] + 1;
    }
  }

  // What each cell can be in some placement.
  void reachable(bool* canBeEmpty, bool* canBeFilled) const {
    const int k = static_cast<int>(runs_.size());
    int coverage[kPadded] = {};
    for (int i = 0; i < n_; ++i) {
      canBeEmpty[i] = false;
      for (int j = 0; j <= k && !canBeEmpty[i]; ++j)
        canBeEmpty[i] = fromStart_[j][i] && canEmpty(i) && toEnd_[j][i + 1];
    }
    for (int j = 0; j < k; ++j) {
      for (int s = 0; s + runs_[j] <= n_; ++s) {
        if (fromStart_[j][s] && fits(j, s) && toEnd_[j + 1][s + runs_[j] + 1]) {
          coverage[s] += 1;
          coverage[s + runs_[j]] -= 1;
          // The empty cell that closes the run is taken with it, so it is marked here.
          if (s + runs_[j] < n_) canBeEmpty[s + runs_[j]] = true;
        }
      }
    }
    for (int i = 0, depth = 0; i < n_; ++i) {
      depth += coverage[i];
      canBeFilled[i] = depth > 0;
    }
  }

 private:
  // The padding cell n is empty.
  bool canEmpty(int i) const { return i >= n_ || line_[i] != LineCell::Filled; }

  // Run j can start at s: its cells are not known empty and the cell after it can be empty.
  bool fits(int j, int s) const {
    const int end = s + runs_[j];
    return end <= n_ && emptiesBefore_[end] == emptiesBefore_[s] && canEmpty(end);
  }

  void fillForward() {
    const int k = static_cast<int>(runs_.size());
    std::memset(fromStart_, 0, sizeof fromStart_);
    fromStart_[0][0] = true;
    for (int i = 0; i <= n_; ++i) {
      for (int j = 0; j <= k; ++j) {
        if (!fromStart_[j][i]) continue;
        if (canEmpty(i)) fromStart_[j][i + 1] = true;
        if (j < k && fits(j, i)) fromStart_[j + 1][i + runs_[j] + 1] = true;
      }
    }
  }

  void fillBackward() {
    const int k = static_cast<int>(runs_.size());
    std::memset(toEnd_, 0, sizeof toEnd_);
    toEnd_[k][n_ + 1] = true;
    for (int i = n_; i >= 0; --i) {
      for (int j = k; j >= 0; --j) {
        const bool asEmpty = canEmpty(i) && toEnd_[j][i + 1];
        const bool asRun = j < k && fits(j, i) && toEnd_[j + 1][i + runs_[j] + 1];
        toEnd_[j][i] = asEmpty || asRun;
      }
    }
  }

  const std::vector<int>& runs_;
  const LineCell* line_;
  int n_;
  int emptiesBefore_[kPadded];
  bool fromStart_[kMaxLineRuns + 1][kPadded + 1];
  bool toEnd_[kMaxLineRuns + 1][kPadded + 1];
};

bool runsFit(const std::vector<int>& runs, int n) {
  if (static_cast<int>(runs.size()) > kMaxLineRuns || n > kMaxLineCells || n < 0) return false;
  int needed = -1;
  for (int run : runs) {
    if (run <= 0) return false;
    needed += run + 1;
  }
  return needed <= n;
}

// The leftmost and rightmost start of every run.
struct RunRanges {
  int left[kMaxLineRuns], right[kMaxLineRuns];
};

RunRanges runRanges(const LinePlacements& placements, const std::vector<int>& runs, const LineCell* line,
                    int n) {
  RunRanges ranges;
  placements.leftmostStarts(ranges.left);
  const std::vector<int> reversedRuns(runs.rbegin(), runs.rend());
  LineCell reversedLine[kMaxLineCells];
  std::reverse_copy(line, line + n, reversedLine);
  int reversedStarts[kMaxLineRuns];
  LinePlacements(reversedRuns, reversedLine, n).leftmostStarts(reversedStarts);
  const int k = static_cast<int>(runs.size());
  for (int j = 0; j < k; ++j) ranges.right[j] = n - reversedStarts[k - 1 - j] - runs[j];
  return ranges;
}

// Overlap: filled where run j covers the cell in both extreme placements; empty where the cell
// lies after run j - 1 ends at its rightmost and before run j starts at its leftmost.
void overlapReach(const std::vector<int>& runs, const RunRanges& ranges, int n, bool* canBeEmpty,
                  bool* canBeFilled) {
  const int k = static_cast<int>(runs.size());
  std::fill(canBeEmpty, canBeEmpty + n, true);
  std::fill(canBeFilled, canBeFilled + n, true);
  for (int j = 0; j < k; ++j) {
    for (int i = ranges.right[j]; i < ranges.left[j] + runs[j]; ++i) canBeEmpty[i] = false;
  }
  for (int j = 0; j <= k; ++j) {
    const int gapStart = j == 0 ? 0 : ranges.right[j - 1] + runs[j - 1];
    const int gapEnd = j == k ? n : ranges.left[j];
    for (int i = gapStart; i < gapEnd; ++i) canBeFilled[i] = false;
  }
}

// Ranges: additionally, a cell can be filled only when some run covers it from a start inside the
// run's range whose cells hold no known empty.
void rangeReach(const std::vector<int>& runs, const RunRanges& ranges, const LineCell* line, int n,
                bool* canBeFilled) {
  bool covered[kMaxLineCells] = {};
  for (size_t j = 0; j < runs.size(); ++j) {
    for (int s = ranges.left[j]; s <= ranges.right[j]; ++s) {
      if (std::any_of(line + s, line + s + runs[j], [](LineCell c) { return c == LineCell::Empty; }))
        continue;
      std::fill(covered + s, covered + s + runs[j], true);
    }
  }
  for (int i = 0; i < n; ++i) canBeFilled[i] = canBeFilled[i] && covered[i];
}

}  // namespace

const char* depthName(LineDepth depth) {
  switch (depth) {
    case LineDepth::Overlap:
      return "overlap";
    case LineDepth::Ranges:
      return "ranges";
    case LineDepth::Enumeration:
      return "enumeration";
  }
  return "?";
}

LineOutcome solveLine(const std::vector<int>& runs, LineCell* line, int n, LineDepth depth) {
  if (!runsFit(runs, n)) return LineOutcome::Contradiction;
  const LinePlacements placements(runs, line, n);
  if (!placements.possible()) return LineOutcome::Contradiction;
  bool canBeEmpty[kMaxLineCells], canBeFilled[kMaxLineCells];
  if (depth == LineDepth::Enumeration) {
    placements.reachable(canBeEmpty, canBeFilled);
  } else {
    const RunRanges ranges = runRanges(placements, runs, line, n);
    overlapReach(runs, ranges, n, canBeEmpty, canBeFilled);
    if (depth == LineDepth::Ranges) rangeReach(runs, ranges, line, n, canBeFilled);
  }
  LineOutcome outcome = LineOutcome::Unchanged;
  for (int i = 0; i < n; ++i) {
    if (line[i] != LineCell::Unknown || canBeEmpty[i] == canBeFilled[i]) continue;
    line[i] = canBeFilled[i] ? LineCell::Filled : LineCell::Empty;
    outcome = LineOutcome::Changed;
  }
  return outcome;
}

}  // namespace play
