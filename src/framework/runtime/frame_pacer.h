// When a loop driven by real time (a desktop window, a browser's animation frames) runs the
// director's next frame, and whether that frame is drawn. Frames run no faster than the
// director's animation interval; while nothing moves and no input or work waits, no frame runs
// until the next timer is due, and a frame that changed nothing on screen is not drawn or
// presented. The headless driver does not use it: every one of its frames runs and draws.
#pragma once

#include <functional>

namespace fw {

class FramePacer {
 public:
  // Frames longer than maxFrameSeconds (a debugger stop, a suspended laptop) count as that long,
  // plus the time a timer still had to wait when the loop went quiet.
  explicit FramePacer(double maxFrameSeconds) : maxFrameSeconds_(maxFrameSeconds) {}

  // Seconds the loop may wait (for input, or simply sleep) before the next frame is due at
  // `now` (seconds on a steady clock); 0 means run one now. Never more than kLongestWait.
  double secondsToWait(double now) const;

  // Runs one frame at `now`: its updates, then, only when the picture changed, beginDraw, the
  // scene's drawing and endDraw (the backend's clear and present). Returns whether it drew.
  bool runFrame(double now, const std::function<void()>& beginDraw, const std::function<void()>& endDraw);

  // The longest single wait. Work posted by other threads (network replies) is not announced to
  // the event queue (see WindowBackend::waitForEvents): the loop looks for it this often.
  static constexpr double kLongestWait = 0.1;

 private:
  double maxFrameSeconds_;
  double lastFrame_ = -1;  // no frame yet
};

}  // namespace fw
