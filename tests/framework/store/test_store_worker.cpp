// The settings store's checkpoint worker against the main thread's flushes, ordered step by step
// through the worker's step hook: it works only in quiet moments, a flush never makes the log
// start over (so never syncs a new log's header), and a flush that comes while the worker holds
// the write lock for the row that starts the log over waits for that row and succeeds.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "framework/store/settings_store_sqlite.h"
#include "support/platform_test_support.h"

namespace {

using fw::SqliteSettingsStore;
using Step = fw::WalCheckpointer::Step;

// Counts the worker's steps and can hold it at one of them until released.
class StepLog {
 public:
  void onStep(Step s) {
    std::unique_lock<std::mutex> lock(mutex_);
    ++counts_[s];
    changed_.notify_all();
    if (!holding_ || *holding_ != s) return;
    held_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !holding_; });
    held_ = false;
  }
  // The worker stops at the next `s` and stays there until release().
  void holdAt(Step s) {
    std::lock_guard<std::mutex> lock(mutex_);
    holding_ = s;
  }
  void release() {
    std::lock_guard<std::mutex> lock(mutex_);
    holding_.reset();
    changed_.notify_all();
  }
  // False when the worker has not got there within 10 s (a broken worker fails the test
  // instead of hanging it; the figure is no measure of speed).
  bool waitForCount(Step s, int count) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return counts_[s] >= count; });
  }
  bool waitUntilHeld() {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return held_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<Step, int> counts_;
  std::optional<Step> holding_;
  bool held_ = false;
};

// A store whose worker runs only when a test asks it to (no automatic requests, no hard bound),
// with the worker's steps logged. The store is closed, and its worker joined, before the log
// goes.
struct WorkerFixture : testing::Test {
  fwtest::TempDir dir;
  SqliteSettingsStore store;
  StepLog steps;
  int value = 0;

  void SetUp() override {
    ASSERT_TRUE(store.open(dir.path()));
    store.setWalPageLimit(1 << 30);
    store.setBackgroundCheckpointPages(1 << 30);
    worker().setStepHook([this](Step s) { steps.onStep(s); });
    ASSERT_TRUE(worker().running());
  }
  void TearDown() override { store.close(); }

  fw::WalCheckpointer& worker() { return store.checkpointWorker(); }
  // Waits for the worker's counts to satisfy condition; false after 10 s (a broken worker fails
  // the test instead of hanging it).
  bool countsReach(const std::function<bool(const fw::WalCheckpointer::Counts&)>& condition) {
    return worker().waitForCounts(condition, std::chrono::seconds(10));
  }
  void flushes(int count) {
    for (int i = 0; i < count; ++i) {
      store.setInt("counter" + std::to_string(i % 7), ++value);
      ASSERT_TRUE(store.flush());
    }
  }
};

TEST_F(WorkerFixture, AFlushAfterTheWorkersCheckpointAppendsAndTheWorkerStartsTheLogOverLater) {
  flushes(20);
  store.requestCheckpoint();
  flushes(3);
  EXPECT_EQ(worker().completed(), 0) << "the worker used the disk outside a quiet moment";
  store.quietMoment();
  ASSERT_TRUE(steps.waitForCount(Step::CheckpointDone, 1));

  // The log is copied whole. A flush now appends to it: the main connection does not start it
  // over, which would sync a new header inside the flush.
  const int copiedLog = store.walPages();
  flushes(1);
  EXPECT_GT(store.walPages(), copiedLog);
  store.quietMoment();
  ASSERT_TRUE(countsReach([](const auto& c) { return c.gaveWay == 1; }));
  EXPECT_EQ(worker().restarts(), 0);

  // The next round: a checkpoint, then the row at a later quiet moment starts the log over.
  store.requestCheckpoint();
  store.quietMoment();
  ASSERT_TRUE(steps.waitForCount(Step::CheckpointDone, 2));
  store.quietMoment();
  ASSERT_TRUE(countsReach([](const auto& c) { return c.restarts == 1; }));
  flushes(1);
  EXPECT_LT(store.walPages(), copiedLog);
  EXPECT_EQ(worker().writesThatWaited(), 0);

  const int last = value;
  store.close();
  SqliteSettingsStore again;
  ASSERT_TRUE(again.open(dir.path()));
  EXPECT_EQ(again.getInt("counter0"), last);
}

// The main thread's frames end while the worker's checkpoint is still copying: the quiet moment
// opened meanwhile is the later one that the row waits for, and the row comes in it without
// another frame (the game may have nothing more to write for a long time).
TEST_F(WorkerFixture, AQuietMomentOpenedWhileTheCheckpointRunsLetsTheRowStartTheLogOver) {
  flushes(20);
  steps.holdAt(Step::CheckpointStarting);
  store.requestCheckpoint();
  store.quietMoment();
  ASSERT_TRUE(steps.waitUntilHeld());
  store.quietMoment();
  steps.release();
  ASSERT_TRUE(countsReach([](const auto& c) { return c.restarts == 1; })) << "the quiet moment was lost";
  EXPECT_EQ(worker().gaveWay(), 0);
  flushes(1);
  EXPECT_LE(store.walPages(), 3);
}

TEST_F(WorkerFixture, AFlushWhileTheWorkerHoldsTheWriteLockForItsRowWaitsForTheRowAndSucceeds) {
  flushes(20);
  store.requestCheckpoint();
  store.quietMoment();
  ASSERT_TRUE(steps.waitForCount(Step::CheckpointDone, 1));
  steps.holdAt(Step::RowPending);
  store.quietMoment();
  ASSERT_TRUE(steps.waitUntilHeld());

  // The worker holds SQLite's write lock. A flush begun now waits for the row to commit: SQLite's
  // busy handler would give up on it and fail the flush.
  bool flushed = false;
  std::thread flusher([&] {
    store.setString("_gg", "after the row");
    flushed = store.flush();
  });
  const bool waiting = countsReach([](const auto& c) { return c.writesThatWaited == 1; });
  steps.release();
  flusher.join();
  ASSERT_TRUE(waiting);
  EXPECT_TRUE(flushed);
  EXPECT_EQ(worker().restarts(), 1);
  EXPECT_LE(store.walPages(), 3);  // the row's commit and the flush's: a log started over

  store.close();
  SqliteSettingsStore again;
  ASSERT_TRUE(again.open(dir.path()));
  EXPECT_EQ(again.getString("_gg"), "after the row");
  EXPECT_EQ(again.getInt("counter5"), 20);
}

}  // namespace
