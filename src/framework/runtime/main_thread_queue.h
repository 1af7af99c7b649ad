// A queue of work handed to the main thread. Worker threads (HTTP, asset updater) post closures;
// the director drains the queue once at the start of every frame, so results always arrive on the
// main thread and never inside the frame that is running when they finish.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace fw {

class MainThreadQueue {
 public:
  static MainThreadQueue* getInstance();

  // Safe from any thread. The closure runs on the main thread at the next drain().
  void post(std::function<void()> fn);

  // Main thread only: runs everything posted before this call began, in posting order. Closures
  // posted while draining wait for the next drain. Returns how many ran.
  std::size_t drain();

  // Closures waiting for the next drain.
  std::size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace fw
