// Checking a recorded play against the board.
#include "play/logic/play_restore.h"

#include "catalogue/quilt_stage.h"
#include "play/logic/cell_status.h"

namespace play {
namespace {

bool keeps(int status, bool picture) {
  switch (status) {
    case kEmpty:
    case kCrossed:
      return true;
    case kFilled:
      return picture;
    case kWrong:
      return !picture;
    default:
      return false;
  }
}

}  // namespace

RestoredPlay restoreStatuses(BoardCells board, int recordCells) {
  RestoredPlay restored;
  if (!board.status || !board.stage) return restored;
  const int cells = board.side * board.side;
  for (int i = 0; i < recordCells; ++i) {
    int& status = board.status[i];
    const bool onBoard = i < cells;
    const bool picture = onBoard && board.stage->getCellEnabled(i / board.side, i % board.side);
    if (!onBoard ? status != kEmpty : !keeps(status, picture)) {
      status = kEmpty;
      ++restored.droppedCount;
    }
    restored.filledCount += status == kFilled ? 1 : 0;
    restored.wrongCount += status == kWrong ? 1 : 0;
  }
  return restored;
}

}  // namespace play
