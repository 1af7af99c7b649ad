// One cell of a stroke: cross removal, cross, fill, wrong fill with its penalty, the solve.
#include "play/logic/cell_marking.h"

#include "catalogue/quilt_stage.h"
#include "play/logic/cell_status.h"

namespace play {

int penaltyMinutes(int wrongCount) {
  if (wrongCount < 1) return 1;
  return wrongCount < 5 ? wrongCount : 5;
}

StrokeMarker::StrokeMarker(BoardCells board, bool fillMode, int filledCount, int wrongCount)
    : board_(board),
      fillMode_(fillMode),
      filled_(filledCount),
      wrong_(wrongCount),
      pictureCells_(board.stage ? board.stage->getTotalEnabledCellCount() : 0) {}

CellStep StrokeMarker::mark(int cell) {
  CellStep step;
  if (cell < 0 || cell >= board_.side * board_.side || !board_.status || !board_.stage) {
    step.endsStroke = true;
    return step;
  }
  int& status = board_.status[cell];
  if (status == kWrong) {
    step.endsStroke = true;
  } else if (status == kCrossed) {
    step.action = CellAction::RemoveCross;
    step.playCross = !crossPlayed_;
    crossPlayed_ = true;
    status = kEmpty;
  } else if (status == kFilled) {
    // A filled cell never changes.
  } else if (!fillMode_) {
    step.action = CellAction::AddCross;
    step.playCross = !crossPlayed_;
    crossPlayed_ = true;
    status = kCrossed;
  } else {
    step = fill(cell);
  }
  return step;
}

CellStep StrokeMarker::fill(int cell) {
  CellStep step;
  const int side = board_.side;
  if (!board_.stage->getCellEnabled(cell / side, cell % side)) {
    board_.status[cell] = kWrong;
    ++wrong_;
    step.action = CellAction::AddWrong;
    step.playMiss = true;
    step.penaltyMinutes = penaltyMinutes(wrong_);
    step.endsStroke = true;
    return step;
  }
  board_.status[cell] = kFilled;
  ++filled_;
  step.action = CellAction::AddFill;
  step.playPen = !penPlayed_;
  penPlayed_ = true;
  if (filled_ >= pictureCells_) {
    step.solved = true;
    step.endsStroke = true;
  }
  return step;
}

std::vector<CellStep> applyStroke(BoardCells board, const std::vector<int>& path, bool fillMode,
                                  int* filledCount, int wrongCount) {
  StrokeMarker marker(board, fillMode, filledCount ? *filledCount : 0, wrongCount);
  std::vector<CellStep> steps;
  for (int cell : path) {
    steps.push_back(marker.mark(cell));
    if (steps.back().endsStroke) break;
  }
  if (filledCount) *filledCount = marker.filledCount();
  return steps;
}

}  // namespace play
