// The scheduler: per-frame and timed callbacks, each owned by a target and named by a key.
// Time is counted in double precision against the interval, with what is left of a frame carried
// to the next firing, so a 1 s timer fires exactly once per 60 frames of 1/60 s, forever.
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class Ref;

class Scheduler {
 public:
  using Callback = std::function<void(float)>;
  // Repeat count meaning "until unscheduled".
  static constexpr unsigned kRepeatForever = UINT_MAX - 1;

  // The process-wide scheduler the director ticks and every node uses.
  static Scheduler* getInstance();
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Calls fn first after `delay` (or after `interval` when delay is 0), then every `interval`,
  // `repeat` more times (kRepeatForever: until removed). interval 0 means every frame. Scheduling
  // a key the target already uses replaces that entry. The target is retained while it fires.
  void schedule(Callback fn, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                const std::string& key);
  void unschedule(const std::string& key, const Ref* target);
  void unscheduleAllForTarget(const Ref* target);
  bool isScheduled(const std::string& key, const Ref* target) const;

  void pauseTarget(const Ref* target);
  void resumeTarget(const Ref* target);

  // Advances every entry by dt seconds. Entries added during the tick start at the next tick.
  void update(float dt);

  // Seconds of ticks until the next callback is due: 0 when one runs every frame, infinity when
  // nothing is scheduled. Paused entries (nodes off the stage) do not count.
  double secondsUntilNextFiring() const;

  // Entries that are still scheduled (for tests and the tree of diagnostics).
  std::size_t entryCount() const;

 private:
  struct Entry {
    Callback fn;
    Ref* target = nullptr;
    std::string key;
    double interval = 0;
    double delay = 0;
    unsigned repeat = 0;
    unsigned timesFired = 0;
    double elapsed = 0;
    bool waitingForDelay = false;
    bool paused = false;
    bool removed = false;
  };
  void tick(Entry& entry, double dt);
  // Runs the callback once; returns false when the entry ended (repeat count used or removed).
  bool fire(Entry& entry, float dt);
  Entry* find(const std::string& key, const Ref* target) const;
  void compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  bool updating_ = false;
};

}  // namespace fw
