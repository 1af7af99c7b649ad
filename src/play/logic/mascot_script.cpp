#include "play/logic/mascot_script.h"

#include <cmath>

namespace play {

float eyeScriptSeconds() {
  float total = 0;
  for (const EyeBeat& beat : kEyeScript) total += beat.wait;
  return total;
}

int eyeFrameAt(float seconds) {
  const float round = eyeScriptSeconds();
  float t = std::fmod(seconds, round);
  if (t < 0) t += round;
  int frame = 1;
  float elapsed = 0;
  for (const EyeBeat& beat : kEyeScript) {
    elapsed += beat.wait;
    if (elapsed > t + 1e-4f) break;
    if (beat.frame > 0) frame = beat.frame;
  }
  return frame;
}

}  // namespace play
