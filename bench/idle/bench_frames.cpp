// Frame intervals in a real window while something moves: a square sliding back and forth over a
// full-screen colour, through the window loop's pacing (frames drawn only when the picture
// changed, waits for events between them) and through a loop that draws and presents every
// frame, in turn for a few seconds each, round after round. Prints the intervals between
// presents: median, 99th percentile, largest, and how many exceeded 25 ms. Needs a display:
//   xvfb-run -a -s "-screen 0 720x1280x24" bench_frames [SECONDS] [ROUNDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "framework/core/actions.h"
#include "framework/core/layer.h"
#include "framework/render/backend.h"
#include "framework/render/draw_node.h"
#include "framework/runtime/director.h"
#include "framework/runtime/frame_pacer.h"

namespace {

constexpr double kMaxFrameSeconds = 0.25;

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

fw::Scene* movingScene() {
  fw::Scene* scene = fw::Scene::create();
  scene->addChild(fw::LayerColor::create(fw::Color4B(30, 60, 90, 255)));
  fw::DrawNode* square = fw::DrawNode::create();
  square->drawSolidRect(fw::Vec2(0, 0), fw::Vec2(120, 120), fw::Color4F(1, 0.8f, 0.2f, 1));
  square->setPosition(100, 600);
  auto* there = fw::MoveBy::create(1.0f, fw::Vec2(400, 0));
  auto* back = fw::MoveBy::create(1.0f, fw::Vec2(-400, 0));
  square->runAction(fw::RepeatForever::create(fw::Sequence::create(there, back)));
  scene->addChild(square);
  return scene;
}

struct Intervals {
  std::vector<double> ms;
  void print(const char* name) const {
    std::vector<double> v = ms;
    std::sort(v.begin(), v.end());
    if (v.empty()) return;
    const auto over = std::count_if(v.begin(), v.end(), [](double x) { return x > 25; });
    std::printf("  %-22s %5zu frames  median %5.2f ms  p99 %5.2f ms  max %6.2f ms  over 25 ms: %ld\n", name,
                v.size(), v[v.size() / 2], v[v.size() * 99 / 100], v.back(), static_cast<long>(over));
  }
};

// The window loop as the game runs it.
void paced(fw::Backend& backend, double seconds, Intervals* out) {
  fw::FramePacer pacer(kMaxFrameSeconds);
  double last = -1;
  const double end = now() + seconds;
  while (now() < end && backend.pumpEvents()) {
    if (double wait = pacer.secondsToWait(now()); wait > 0) {
      backend.waitForEvents(wait);
      continue;
    }
    pacer.runFrame(
        now(), [&] { backend.beginFrame(); },
        [&] {
          backend.endFrame();
          const double t = now();
          if (last >= 0) out->ms.push_back((t - last) * 1000);
          last = t;
        });
  }
}

// Every frame drawn and presented, sleeping out the rest of each interval.
void everyFrame(fw::Backend& backend, double seconds, Intervals* out) {
  fw::Director* director = fw::Director::getInstance();
  double last = -1, lastFrame = now();
  const double end = now() + seconds;
  while (now() < end && backend.pumpEvents()) {
    const double elapsed = now() - lastFrame;
    if (elapsed < director->getAnimationInterval()) {
      std::this_thread::sleep_for(std::chrono::duration<double>(director->getAnimationInterval() - elapsed));
      continue;
    }
    lastFrame = now();
    backend.beginFrame();
    director->mainLoop(static_cast<float>(std::min(elapsed, kMaxFrameSeconds)));
    backend.endFrame();
    const double t = now();
    if (last >= 0) out->ms.push_back((t - last) * 1000);
    last = t;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 4;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr,
                 "bench_frames needs a display: xvfb-run -a -s \"-screen 0 720x1280x24\" bench_frames\n");
    return 2;
  }
  fw::BackendOptions options;
  options.title = "bench_frames";
  auto backend = fw::Backend::create(options);
  if (!backend) {
    std::fprintf(stderr, "no window: %s\n", fw::Backend::creationError().c_str());
    return 1;
  }
  fw::Director* director = fw::Director::getInstance();
  Intervals pacedIntervals, everyIntervals;
  for (int round = 0; round < rounds; ++round) {
    for (int k = 0; k < 2; ++k) {
      director->replaceScene(movingScene());
      if ((k == 0) == (round % 2 == 0))
        paced(*backend, seconds, &pacedIntervals);
      else
        everyFrame(*backend, seconds, &everyIntervals);
    }
  }
  std::printf("frame intervals while a square moves, %d rounds of %.1f s each:\n", rounds, seconds);
  pacedIntervals.print("window loop (paced)");
  everyIntervals.print("every frame drawn");
  director->purge();
  return 0;
}
