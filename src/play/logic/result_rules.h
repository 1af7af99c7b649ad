// What the result popup shows for a play: the three star images of a rank (the rule of
// records/rank in the popup's look) and the time text.
#pragma once

#include <array>
#include <string>

namespace play {

// The result popup's stars of a rank.
std::array<const char*, 3> starImages(int rank);

// "MM:SS" of a number of seconds (negative counts as 0).
std::string secondsText(int seconds);

}  // namespace play
