// The random item: which picture cell it fills next and how long its run lasts.
#pragma once

class QuiltStage;

namespace play {

// Largest draw of the C library's generator here (glibc's RAND_MAX); draws are taken modulo 2^31.
constexpr long long kRandomDrawRange = 1LL << 31;

// Picture cells of the stage whose status (row * n + column) is not filled.
int countUnfilledPictureCells(const QuiltStage& stage, const int* cellStatus);

// The unfilled picture cell chosen by one draw (0 to 2^31 - 1; other values are folded into that
// range): the k-th such cell in index order, k = count * draw / 2^31 computed in 64 bits, so every
// such cell is equally likely and the choice takes one pass. -1 when none is left.
int pickRandomFillCell(const QuiltStage& stage, const int* cellStatus, long long draw);

// One random item's run: the cells it still has to fill.
class RandomItemRun {
 public:
  struct Step {
    int cell = -1;          // the cell to fill now; -1 when no unfilled picture cell was left
    bool cleared = false;   // the picture is complete after this step: the play ends as a clear
    bool finished = false;  // the run is over (its cells used up, or the picture complete)
  };

  // Starts a run of `cells` fills; a run of none ends at its first step without filling.
  void start(int cells);
  bool isRunning() const { return running_; }
  int remaining() const { return remaining_; }
  // Picks the next cell with `draw`; the caller fills it. Ends the run when its cells are used up
  // or the picture is complete. Nothing (cell -1, finished) when no run is going or no cell is due.
  Step step(const QuiltStage& stage, const int* cellStatus, long long draw);
  // Ends the run without further steps (the play ended another way).
  void stop();

 private:
  int remaining_ = 0;
  bool running_ = false;
};

}  // namespace play
