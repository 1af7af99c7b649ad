// The mascot cat's blinking: a fixed script of waits and eye pictures, repeated for ever.
#pragma once

#include <array>

namespace play {

struct EyeBeat {
  float wait;  // seconds before the picture changes
  int frame;   // the eye picture shown then, 1 = "cat_eye_01.png"; 0 = a wait without a change
};

inline constexpr int kEyeFrames = 6;

// Twenty-one changes and a last wait of a second: 12.5 s a round.
inline constexpr std::array<EyeBeat, 22> kEyeScript = {{
    {2.0f, 2}, {0.1f, 3}, {0.9f, 2}, {1.0f, 4}, {0.1f, 5}, {0.2f, 4}, {0.1f, 1}, {1.0f, 3},
    {1.9f, 2}, {0.2f, 4}, {0.1f, 5}, {0.1f, 4}, {0.1f, 2}, {0.1f, 4}, {0.1f, 5}, {0.1f, 4},
    {0.1f, 1}, {2.0f, 4}, {0.1f, 6}, {1.1f, 4}, {0.1f, 1}, {1.0f, 0},
}};

// The length of one round of the script.
float eyeScriptSeconds();

// The eye picture shown `seconds` after the script started (1 before the first change).
int eyeFrameAt(float seconds);

}  // namespace play
