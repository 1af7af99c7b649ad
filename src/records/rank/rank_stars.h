// The three stars a rank shows, in whichever look a screen draws them: the result popup and the
// selection screens share this rule and pass their own pictures.
#pragma once

#include <array>

namespace records {

// One look of star pictures: an empty, a full and a half star.
struct StarPictures {
  const char* empty;
  const char* full;
  const char* half;
};

// Left, middle and right star of rank 1 to 4 in the given look; any other rank (a time-out, a
// stage never cleared) shows three empty stars.
std::array<const char*, 3> rankStarImages(int rank, const StarPictures& look);

}  // namespace records
