// The scoring rules.
#include "records/scoring.h"

#include <algorithm>

#include "records/records_types.h"

namespace records {

SizeParameters sizeParameters(int side) {
  switch (side) {
    case 5:
      return {1, 300, 720, 1200};
    case 10:
      return {2, 300, 720, 1200};
    case 15:
      return {3, 420, 900, 1320};
    case 20:
      return {4, 600, 1080, 1560};
    default:
      return {1, 0, 0, 0};
  }
}

PlayResult computePlayResult(int side, int seconds, int wrongCount, int randomItemsUsed, bool clearedBefore) {
  const SizeParameters p = sizeParameters(side);
  const int t = std::clamp(seconds, 0, kPlaySeconds);
  PlayResult r{};
  if (wrongCount == 0 && randomItemsUsed == 0 && t < p.fastLimit) {
    r = {4, 400, 350, 0};
  } else if (wrongCount <= 3 && t < p.normalLimit) {
    r = {3, 200, 200, 0};
  } else if (t > p.slowLimit) {
    r = {1, 5, 50, 0};
  } else {
    r = {2, 50, 100, 0};
  }
  if (clearedBefore) r.gold = side == 5 ? 0 : 10;
  r.score = (kPlaySeconds - t) * p.multiplier + r.bonus;
  return r;
}

}  // namespace records
