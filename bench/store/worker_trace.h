// For the benchmarks: when the store's checkpoint worker checkpointed and wrote its row (from its
// step hook), to tell what each slow flush met.
#pragma once

#include <algorithm>
#include <chrono>
#include <mutex>
#include <utility>
#include <vector>

#include "framework/store/wal_checkpointer.h"

namespace bench {

// Slow flushes that overlapped the worker's row, else its checkpoint, else neither.
struct SlowFlushes {
  int inRow = 0, inCheckpoint = 0, alone = 0;
};

class WorkerTrace {
 public:
  using Clock = std::chrono::steady_clock;
  using Span = std::pair<Clock::time_point, Clock::time_point>;
  using Step = fw::WalCheckpointer::Step;

  // Hooks the worker until destroyed; stop the worker (close the store) before the trace goes.
  explicit WorkerTrace(fw::WalCheckpointer& worker) : worker_(worker) {
    worker_.setStepHook([this](Step s) { onStep(s); });
  }
  ~WorkerTrace() { worker_.setStepHook(nullptr); }
  WorkerTrace(const WorkerTrace&) = delete;
  WorkerTrace& operator=(const WorkerTrace&) = delete;

  SlowFlushes classify(const std::vector<Span>& flushes) {
    std::lock_guard<std::mutex> lock(mutex_);
    SlowFlushes counts;
    for (const auto& flush : flushes) {
      if (overlaps(rows_, flush))
        ++counts.inRow;
      else if (overlaps(checkpoints_, flush))
        ++counts.inCheckpoint;
      else
        ++counts.alone;
    }
    return counts;
  }

 private:
  void onStep(Step s) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Clock::time_point now = Clock::now();
    if (s == Step::CheckpointStarting || s == Step::RowPending) opened_ = now;
    if (s == Step::CheckpointDone) checkpoints_.push_back({opened_, now});
    if (s == Step::RowDone) rows_.push_back({opened_, now});
  }
  static bool overlaps(const std::vector<Span>& spans, const Span& s) {
    return std::any_of(spans.begin(), spans.end(),
                       [&](const Span& w) { return w.first < s.second && s.first < w.second; });
  }

  fw::WalCheckpointer& worker_;
  std::mutex mutex_;
  Clock::time_point opened_;
  std::vector<Span> checkpoints_, rows_;
};

}  // namespace bench
