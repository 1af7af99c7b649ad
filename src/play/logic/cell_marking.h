// Applying a stroke to the cell statuses, one cell at a time. A fill over a cross removes the
// cross, a cross over a fill changes nothing, a fill on a non-picture cell is marked wrong, costs
// 1, 2, 3, 4 and then 5 minutes and ends the stroke, and the fill of the last picture cell solves
// the board (and ends the stroke too). A stroke that reaches a wrong cell stops there. Each sound
// plays at most once a stroke.
#pragma once

#include <vector>

class QuiltStage;

namespace play {

struct BoardCells {
  int side = 0;
  int* status = nullptr;  // side x side statuses, row-major (the play record's)
  const QuiltStage* stage = nullptr;
};

enum class CellAction { None, RemoveCross, AddCross, AddFill, AddWrong };

struct CellStep {
  CellAction action = CellAction::None;
  bool playPen = false;
  bool playCross = false;
  bool playMiss = false;
  int penaltyMinutes = 0;   // for AddWrong
  bool solved = false;      // this fill completed the picture
  bool endsStroke = false;  // no later cell of the stroke is looked at
};

// Minutes a wrong fill costs when it is the play's wrongCount-th (1, 2, 3, 4, then 5).
int penaltyMinutes(int wrongCount);

class StrokeMarker {
 public:
  // filledCount: cells already filled; wrongCount: wrong cells already on the board.
  StrokeMarker(BoardCells board, bool fillMode, int filledCount, int wrongCount);

  // Decides what the stroke does to `cell`, writes the new status and returns the step. Cells
  // outside the board end the stroke unchanged.
  CellStep mark(int cell);

  int filledCount() const { return filled_; }
  int wrongCount() const { return wrong_; }

 private:
  CellStep fill(int cell);

  BoardCells board_;
  bool fillMode_;
  int filled_;
  int wrong_;
  int pictureCells_;
  bool penPlayed_ = false;
  bool crossPlayed_ = false;
};

// The whole stroke in one go (benchmarks, tests): every step until one ends the stroke.
std::vector<CellStep> applyStroke(BoardCells board, const std::vector<int>& path, bool fillMode,
                                  int* filledCount, int wrongCount);

}  // namespace play
