// The line deduction, by dynamic programming over run placements.
//
// The line is padded with one empty cell at the end so every run can be followed by an empty cell.
// fromStart[j][i]: cells [0, i) can hold exactly runs 0..j-1, each followed by its empty cell.
// toEnd[j][i]: cells [i, n + 1) can hold exactly runs j..k-1 the same way. A cell can be empty
// when some j joins the two around it as an empty cell or it closes a placed run, and filled when
// some placement of run j covering it joins them.
#include "play/logic/line_solver.h"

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

}  // namespace

LineOutcome solveLine(const std::vector<int>& runs, LineCell* line, int n) {
  if (!runsFit(runs, n)) return LineOutcome::Contradiction;
  const LinePlacements placements(runs, line, n);
  if (!placements.possible()) return LineOutcome::Contradiction;
  bool canBeEmpty[kMaxLineCells], canBeFilled[kMaxLineCells];
  placements.reachable(canBeEmpty, canBeFilled);
  LineOutcome outcome = LineOutcome::Unchanged;
  for (int i = 0; i < n; ++i) {
    if (line[i] != LineCell::Unknown || canBeEmpty[i] == canBeFilled[i]) continue;
    line[i] = canBeFilled[i] ? LineCell::Filled : LineCell::Empty;
    outcome = LineOutcome::Changed;
  }
  return outcome;
}

}  // namespace play
