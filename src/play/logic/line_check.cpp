// Solved clues of one line: all picture cells filled, or runs closed from either edge.
#include "play/logic/line_check.h"

#include "play/logic/cell_status.h"

namespace play {
namespace {

bool allPictureCellsFilled(const LineCells& line) {
  for (std::size_t i = 0; i < line.status.size(); ++i) {
    if (line.picture[i] && line.status[i] != kFilled) return false;
  }
  return true;
}

// Walks from one edge (step +1 from the start, -1 from the end) and marks every run that is
// closed while everything before it is determined; runs are counted from that edge.
void scanFromEdge(const LineCells& line, int clueCount, bool fromStart,
                  std::array<bool, kCluesPerLine>* out) {
  const int n = static_cast<int>(line.status.size());
  int closed = 0;
  bool inRun = false;
  for (int step = 0; step < n; ++step) {
    const int i = fromStart ? step : n - 1 - step;
    const int status = line.status[i];
    if (status == kEmpty) return;
    if (line.picture[i] && status == kFilled) {
      inRun = true;
    } else if (!line.picture[i] && (status == kCrossed || status == kWrong)) {
      if (inRun) {
        const int clue = fromStart ? closed : clueCount - 1 - closed;
        if (clue >= 0 && clue < clueCount) (*out)[clue] = true;
        ++closed;
        inRun = false;
      }
    } else {
      return;  // a crossed picture cell: nothing beyond it is known
    }
  }
}

}  // namespace

std::array<bool, kCluesPerLine> satisfiedClues(const LineCells& line, int clueCount) {
  std::array<bool, kCluesPerLine> satisfied{};
  if (clueCount > kCluesPerLine) clueCount = kCluesPerLine;
  if (line.status.size() != line.picture.size()) return satisfied;
  if (allPictureCellsFilled(line)) {
    for (int k = 0; k < clueCount; ++k) satisfied[k] = true;
    return satisfied;
  }
  scanFromEdge(line, clueCount, true, &satisfied);
  scanFromEdge(line, clueCount, false, &satisfied);
  return satisfied;
}

}  // namespace play
