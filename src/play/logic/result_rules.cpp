// Stars and time text of the result.
#include "play/logic/result_rules.h"

#include <cstdio>

#include "records/rank/rank_stars.h"

namespace play {

std::array<const char*, 3> starImages(int rank) {
  return records::rankStarImages(rank, {"clear_star_a.png", "clear_star_b.png", "clear_star_c.png"});
}

std::string secondsText(int seconds) {
  if (seconds < 0) seconds = 0;
  char text[24];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

}  // namespace play
