// The log every audio backend keeps: one line per call that started, stopped or changed sound,
// in one wording shared by all backends so tests read the same lines whatever plays:
//   music.preload F | music.play F loop | music.play F once | music.stop | music.pause |
//   music.resume | music.volume V | music.error F | effect.preload F |
//   effect.play F [loop] [pitch P] [pan Q] [gain G] | effect.stop ID | effect.volume V |
//   effect.error F | effect.dropped F (every channel busy)
// Stop, pause and resume appear only when they changed something; volumes always, clamped.
#pragma once

#include <string>
#include <vector>

#include "framework/core/recent_log.h"

namespace fw {

class AudioLog {
 public:
  void add(std::string line) { appendRecent(lines_, std::move(line)); }
  void musicPlay(const std::string& file, bool loop);
  void effectPlay(const std::string& file, bool loop, float pitch, float pan, float gain);
  void volume(const char* what, float value);

  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

// Shortest decimal text of a value as the log writes it ("0.5", "1", "0.25").
std::string formatAudioNumber(float value);

// Volumes and gains are fractions; anything outside 0..1 (or NaN) is brought inside.
float clampUnit(float value);

}  // namespace fw
