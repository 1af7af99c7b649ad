// Cell statuses of a play, as the play record stores them.
#pragma once

namespace play {

inline constexpr int kEmpty = 0;
inline constexpr int kFilled = 1;   // only ever on a picture cell
inline constexpr int kCrossed = 2;  // on any cell
inline constexpr int kWrong = 3;    // a fill tried on a non-picture cell, shown red

}  // namespace play
