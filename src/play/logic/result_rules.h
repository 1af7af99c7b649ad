// What the result popup shows for a play: the three star images of a rank and the time text.
#pragma once

#include <array>
#include <string>

namespace play {

// Left, middle and right star of rank 1 to 4; any other rank (a time-out) shows three empty stars.
std::array<const char*, 3> starImages(int rank);

// "MM:SS" of a number of seconds (negative counts as 0).
std::string secondsText(int seconds);

}  // namespace play
