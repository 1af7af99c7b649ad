// The scoring rules of a cleared play: per-size parameters, rank, bonus, gold and score.
#pragma once

namespace records {

struct SizeParameters {
  int multiplier;
  int fastLimit;    // seconds
  int normalLimit;  // seconds
  int slowLimit;    // seconds
};

// The parameters of a board side 5, 10, 15 or 20; any other side gets multiplier 1, limits 0.
SizeParameters sizeParameters(int side);

struct PlayResult {
  int rank;
  int bonus;
  int gold;
  int score;
};

// Result of a cleared play of `seconds` used, with `wrongCount` wrong fills and
// `randomItemsUsed` random items, on a board of `side`. A stage cleared before pays 0 gold for
// 5 x 5 and 10 for any other size. Seconds outside 0 to 1800 (only a damaged record holds them)
// count as the nearest end.
PlayResult computePlayResult(int side, int seconds, int wrongCount, int randomItemsUsed, bool clearedBefore);

}  // namespace records
