// Frame timing for real-time loops.
#include "framework/runtime/frame_pacer.h"

#include <algorithm>
#include <cmath>

#include "framework/core/redraw_signal.h"
#include "framework/runtime/director.h"

namespace fw {

double FramePacer::secondsToWait(double now) const {
  Director* director = Director::getInstance();
  if (!director->isAnimating()) return kLongestWait;
  if (lastFrame_ < 0) return 0;
  const double since = now - lastFrame_;
  const double interval = director->getAnimationInterval();
  if (since < interval) return interval - since;
  // Timers count from the last frame's ticks.
  const double untilWork = director->secondsUntilWork() - since;
  return std::clamp(untilWork, 0.0, kLongestWait);
}

bool FramePacer::runFrame(double now, const std::function<void()>& beginDraw,
                          const std::function<void()>& endDraw) {
  Director* director = Director::getInstance();
  double dt = lastFrame_ < 0 ? director->getAnimationInterval() : now - lastFrame_;
  // A quiet loop that slept until a timer was due owes the timer all of that time.
  const double untilWork = director->secondsUntilWork();
  const double owed = std::isfinite(untilWork) ? std::min(untilWork, dt) : 0.0;
  dt = std::clamp(dt, 0.0, owed + maxFrameSeconds_);
  lastFrame_ = now;
  director->updateFrame(static_cast<float>(dt));
  const bool draw = RedrawSignal::isRaised();
  if (draw) {
    beginDraw();
    director->drawFrame();
    endDraw();
  }
  director->finishFrame();
  return draw;
}

}  // namespace fw
