// Stars and time text of the result.
#include "play/logic/result_rules.h"

#include <cstdio>

namespace play {

std::array<const char*, 3> starImages(int rank) {
  constexpr const char* kEmpty = "clear_star_a.png";
  constexpr const char* kFull = "clear_star_b.png";
  constexpr const char* kHalf = "clear_star_c.png";
  switch (rank) {
    case 1:
      return {kHalf, kEmpty, kEmpty};
    case 2:
      return {kFull, kEmpty, kEmpty};
    case 3:
      return {kFull, kFull, kEmpty};
    case 4:
      return {kFull, kFull, kFull};
    default:
      return {kEmpty, kEmpty, kEmpty};
  }
}

std::string secondsText(int seconds) {
  if (seconds < 0) seconds = 0;
  char text[24];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

}  // namespace play
