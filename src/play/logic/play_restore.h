// Putting a recorded play back on a board. The record may come from an older catalogue (the
// picture changed since) or from a damaged store, so only statuses that still make sense are
// kept: a fill only on a picture cell, a wrong mark only on a non-picture cell, a cross anywhere,
// nothing outside the board or outside 0 to 3. Everything else becomes empty, so the play can
// neither clear with picture cells missing nor be stuck behind a red mark on a picture cell.
#pragma once

#include "play/logic/cell_marking.h"

namespace play {

struct RestoredPlay {
  int filledCount = 0;
  int wrongCount = 0;
  int droppedCount = 0;  // statuses emptied by the checks above
};

// Fixes `statuses` (all `recordCells` of the record) in place for the board and counts them.
RestoredPlay restoreStatuses(BoardCells board, int recordCells);

}  // namespace play
