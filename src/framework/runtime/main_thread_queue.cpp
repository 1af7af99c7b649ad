// The main-thread work queue: a locked vector swapped out whole at every drain.
#include "framework/runtime/main_thread_queue.h"

#include <utility>

namespace fw {

MainThreadQueue* MainThreadQueue::getInstance() {
  // Never destroyed: worker threads may still post while the process exits.
  static MainThreadQueue* instance = new MainThreadQueue();
  return instance;
}

void MainThreadQueue::post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.push_back(std::move(fn));
}

std::size_t MainThreadQueue::drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    batch.swap(queue_);
  }
  for (auto& fn : batch) fn();
  return batch.size();
}

std::size_t MainThreadQueue::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.size();
}

}  // namespace fw
