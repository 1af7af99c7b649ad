// The play's history for undo and redo: each stroke (or pad mark) that changed cells is one step,
// the list of its cell changes. A wrong fill is never part of a step: it stays on the board and
// keeps its penalty whatever is undone. Undo walks back one step at a time and redo forward
// again; a new step after an undo forgets the steps undone.
//
// Undo and redo change only the cells that still show what the step left there (or, for redo,
// what it found): a cell changed since by something outside the history (an item's fill) is left
// as it is.
//
// Stored as text, tied to the play it belongs to (an owner string from the stage and the board's
// statuses): "1|OWNER|DONE|UNDONE", steps separated by ';', changes "cell:before:after" by ','.
// A value that does not parse or belongs to another play reads as an empty history.
#pragma once

#include <string>
#include <vector>

namespace play {

struct CellChange {
  int cell = 0;
  int before = 0;
  int after = 0;
};
using HistoryStep = std::vector<CellChange>;

class PlayHistory {
 public:
  // Steps kept for undo; older ones are forgotten.
  static constexpr std::size_t kMaxSteps = 200;

  // A step with no change is not recorded. Forgets the undone steps.
  void record(HistoryStep step);
  bool canUndo() const { return !done_.empty(); }
  bool canRedo() const { return !undone_.empty(); }
  // The changes that undo (or redo) the last step over `status` (side x side statuses): each
  // cell to set and the status it gets, in order. The step moves to the other list even when
  // none of its cells could change.
  std::vector<CellChange> undo(const int* status, int cellCount);
  std::vector<CellChange> redo(const int* status, int cellCount);
  void clear();
  std::size_t doneCount() const { return done_.size(); }
  std::size_t undoneCount() const { return undone_.size(); }

  std::string encode(const std::string& owner) const;
  // False (and an empty history) when the text is damaged or another owner's.
  bool decode(const std::string& text, const std::string& owner, int cellCount);

 private:
  std::vector<HistoryStep> done_;
  std::vector<HistoryStep> undone_;
};

// The owner string of a play: where its stage is and a fingerprint of the board's statuses.
std::string historyOwner(int selectType, int world, int stage, const int* status, int cellCount);

}  // namespace play
