// What the result popup shows for a play: the three star images of a rank and the time text.
// The rank-to-stars rule is shared with the selection screens, which draw it in their own look.
#pragma once

#include <array>
#include <string>

namespace play {

// One look of star pictures: an empty, a full and a half star.
struct StarPictures {
  const char* empty;
  const char* full;
  const char* half;
};

// Left, middle and right star of rank 1 to 4 in the given look; any other rank (a time-out, a
// stage never cleared) shows three empty stars.
std::array<const char*, 3> rankStarImages(int rank, const StarPictures& look);

// The result popup's stars of a rank.
std::array<const char*, 3> starImages(int rank);

// "MM:SS" of a number of seconds (negative counts as 0).
std::string secondsText(int seconds);

}  // namespace play
