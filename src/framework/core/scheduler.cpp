// Scheduler entries are heap objects that stay put while a callback runs: a callback may schedule,
// unschedule (itself included) or free its own target, and removed entries are only marked until
// the tick ends.
#include "framework/core/scheduler.h"

#include <algorithm>
#include <limits>

#include "framework/core/redraw_signal.h"
#include "framework/core/ref.h"

namespace fw {
namespace {

// Float frame times summed in double land a hair under or over exact multiples; a millionth of a
// second decides in favour of firing without ever merging two real frames.
constexpr double kEpsilon = 1e-6;

}  // namespace

Scheduler* Scheduler::getInstance() {
  // Never destroyed, so nodes released during static destruction still find it.
  static Scheduler* scheduler = new Scheduler();
  return scheduler;
}

void Scheduler::schedule(Callback fn, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
  unschedule(key, target);
  auto entry = std::make_unique<Entry>();
  entry->fn = std::move(fn);
  entry->target = target;
  entry->key = key;
  entry->interval = std::max(0.0f, interval);
  entry->delay = std::max(0.0f, delay);
  entry->repeat = repeat;
  entry->waitingForDelay = delay > 0;
  entry->paused = paused;
  entries_.push_back(std::move(entry));
}

Scheduler::Entry* Scheduler::find(const std::string& key, const Ref* target) const {
  for (const auto& entry : entries_)
    if (!entry->removed && entry->target == target && entry->key == key) return entry.get();
  return nullptr;
}

void Scheduler::unschedule(const std::string& key, const Ref* target) {
  if (Entry* entry = find(key, target)) entry->removed = true;
  compact();
}

void Scheduler::unscheduleAllForTarget(const Ref* target) {
  for (auto& entry : entries_)
    if (entry->target == target) entry->removed = true;
  compact();
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
  return find(key, target) != nullptr;
}

void Scheduler::pauseTarget(const Ref* target) {
  for (auto& entry : entries_)
    if (entry->target == target) entry->paused = true;
}

void Scheduler::resumeTarget(const Ref* target) {
  for (auto& entry : entries_)
    if (entry->target == target) entry->paused = false;
}

std::size_t Scheduler::entryCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->removed; }));
}

double Scheduler::secondsUntilNextFiring() const {
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto& entry : entries_) {
    if (entry->removed || entry->paused) continue;
    const double due = entry->waitingForDelay ? entry->delay : entry->interval;
    soonest = std::min(soonest, std::max(0.0, due - entry->elapsed));
  }
  return soonest;
}

bool Scheduler::fire(Entry& entry, float dt) {
  // Keep the target alive for the call: the callback may remove its own node from the tree.
  RefPtr<Ref> keepAlive(entry.target);
  // A timer's callback may change anything on screen; per-frame callbacks only animate, through
  // the nodes they move, which say so themselves.
  if (entry.interval > 0 || entry.delay > 0) RedrawSignal::raise();
  entry.fn(dt);
  ++entry.timesFired;
  if (entry.repeat != kRepeatForever && entry.timesFired > entry.repeat) entry.removed = true;
  return !entry.removed;
}

void Scheduler::tick(Entry& entry, double dt) {
  entry.elapsed += dt;
  if (entry.waitingForDelay) {
    if (entry.elapsed + kEpsilon < entry.delay) return;
    entry.elapsed -= entry.delay;
    entry.waitingForDelay = false;
    if (!fire(entry, static_cast<float>(entry.delay)) || entry.paused) return;
    if (entry.interval == 0) return;  // per-frame entries fire once per frame at most
  }
  if (entry.interval == 0) {
    entry.elapsed = 0;
    fire(entry, static_cast<float>(dt));
    return;
  }
  // A long frame may cover several intervals: fire once for each, so counts stay exact.
  while (entry.elapsed + kEpsilon >= entry.interval) {
    entry.elapsed -= entry.interval;
    if (!fire(entry, static_cast<float>(entry.interval)) || entry.paused) return;
  }
}

void Scheduler::update(float dt) {
  bool outermost = !updating_;
  updating_ = true;
  std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (!entry.removed && !entry.paused) tick(entry, dt);
  }
  if (outermost) {
    updating_ = false;
    compact();
  }
}

void Scheduler::compact() {
  if (updating_) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->removed; }),
                 entries_.end());
}

}  // namespace fw
