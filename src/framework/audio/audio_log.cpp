// Wording of the audio log lines.
#include "framework/audio/audio_log.h"

#include <cmath>
#include <sstream>

namespace fw {

std::string formatAudioNumber(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

float clampUnit(float value) {
  if (!(value > 0.0f)) return 0.0f;  // also catches NaN
  return value > 1.0f ? 1.0f : value;
}

void AudioLog::musicPlay(const std::string& file, bool loop) {
  add("music.play " + file + (loop ? " loop" : " once"));
}

void AudioLog::effectPlay(const std::string& file, bool loop, float pitch, float pan, float gain) {
  std::string line = "effect.play " + file;
  if (loop) line += " loop";
  // Default parameters are left out so the common call reads as a plain play line.
  if (pitch != 1.0f) line += " pitch " + formatAudioNumber(pitch);
  if (pan != 0.0f) line += " pan " + formatAudioNumber(pan);
  if (gain != 1.0f) line += " gain " + formatAudioNumber(gain);
  add(line);
}

void AudioLog::volume(const char* what, float value) {
  add(std::string(what) + ".volume " + formatAudioNumber(value));
}

}  // namespace fw
