// Stars and time text of the result.
#include "play/logic/result_rules.h"

#include <cstdio>

namespace play {

std::array<const char*, 3> rankStarImages(int rank, const StarPictures& look) {
  switch (rank) {
    case 1:
      return {look.half, look.empty, look.empty};
    case 2:
      return {look.full, look.empty, look.empty};
    case 3:
      return {look.full, look.full, look.empty};
    case 4:
      return {look.full, look.full, look.full};
    default:
      return {look.empty, look.empty, look.empty};
  }
}

std::array<const char*, 3> starImages(int rank) {
  return rankStarImages(rank, {"clear_star_a.png", "clear_star_b.png", "clear_star_c.png"});
}

std::string secondsText(int seconds) {
  if (seconds < 0) seconds = 0;
  char text[24];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

}  // namespace play
