// The random item's cell choice and run.
#include "play/item_paint/random_fill.h"

#include "catalogue/quilt_stage.h"
#include "records/records_types.h"

namespace play {
namespace {

bool isUnfilledPictureCell(const QuiltStage& stage, const int* cellStatus, int n, int index) {
  return stage.getCellEnabled(index / n, index % n) && cellStatus[index] != CELL_STATUS_FILLED;
}

// Side length usable with a play record's 400 statuses; 0 for a stage without a usable grid.
int boardSide(const QuiltStage& stage) {
  const int n = stage.getCellType();
  return n > 0 && n * n <= records::kPlayCells ? n : 0;
}

}  // namespace

int countUnfilledPictureCells(const QuiltStage& stage, const int* cellStatus) {
  const int n = boardSide(stage);
  int count = 0;
  for (int i = 0; i < n * n; ++i) count += isUnfilledPictureCell(stage, cellStatus, n, i) ? 1 : 0;
  return count;
}

int pickRandomFillCell(const QuiltStage& stage, const int* cellStatus, long long draw) {
  const int count = countUnfilledPictureCells(stage, cellStatus);
  if (count == 0) return -1;
  draw %= kRandomDrawRange;
  if (draw < 0) draw += kRandomDrawRange;
  const long long wanted = static_cast<long long>(count) * draw / kRandomDrawRange;
  const int n = boardSide(stage);
  long long seen = 0;
  for (int i = 0; i < n * n; ++i) {
    if (!isUnfilledPictureCell(stage, cellStatus, n, i)) continue;
    if (seen == wanted) return i;
    ++seen;
  }
  return -1;  // not reached: wanted < count
}

void RandomItemRun::start(int cells) {
  remaining_ = cells > 0 ? cells : 0;
  running_ = true;
}

RandomItemRun::Step RandomItemRun::step(const QuiltStage& stage, const int* cellStatus, long long draw) {
  Step result;
  if (!running_ || remaining_ <= 0) {
    stop();
    result.finished = true;
    return result;
  }
  result.cell = pickRandomFillCell(stage, cellStatus, draw);
  // The picture is complete once the chosen cell was the last unfilled one (or none was left).
  result.cleared = result.cell < 0 || countUnfilledPictureCells(stage, cellStatus) == 1;
  --remaining_;
  result.finished = result.cleared || remaining_ <= 0;
  if (result.finished) stop();
  return result;
}

void RandomItemRun::stop() {
  running_ = false;
  remaining_ = 0;
}

}  // namespace play
