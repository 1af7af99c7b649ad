// Folds a WAL-mode database's log back into its file from a worker thread with a connection of
// its own, so a commit on the main thread never waits for the copy, and starts the log over there,
// so the sync that the header of a new log costs is never paid by a commit on the main thread
// (whose connection cannot start the log over: log_keeping_vfs.h).
//
// The worker uses the disk only in quiet moments, which the main thread opens after a frame's
// writes and its next write closes. A round: a passive checkpoint in one quiet moment (it never
// blocks the writer); once it has copied the whole log, the row that starts the log over, at the
// start of a later quiet moment with no write in between, so that its header sync has a whole
// frame before the next flush can come. That row holds SQLite's write lock through the sync; a
// write of the main thread that begins meanwhile waits for it on a condition variable, never in
// SQLite's busy handler. A write in between makes the worker give way: the log has grown, and the
// next request checkpoints again. Only a log already long (the main thread writing in every
// frame) starts over right after its checkpoint, rather than grow to the writer's hard bound.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace fw {

class WalCheckpointer {
 public:
  // Points of the worker's round at which a test may hold the worker, to order its own steps
  // against the worker's.
  enum class Step {
    CheckpointStarting,  // a passive checkpoint begins
    CheckpointDone,      // the passive checkpoint returned and its outcome is counted
    RowPending,          // the row is written but not committed: the worker holds the write lock
    RowDone,             // the row's transaction ended and its outcome is counted
  };
  using StepHook = std::function<void(Step)>;

  WalCheckpointer() = default;
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Starts the worker for the database at path (already in WAL mode). rowSql is the one-row
  // write whose commit starts the log over (it must change a page, in a table of one row). False
  // when its connection cannot be opened; the owner then checkpoints on its own thread.
  bool start(const std::string& path, const std::string& rowSql);
  // Ends the worker after the round in progress, if any, and joins it.
  void stop();
  bool running() const { return thread_.joinable(); }

  // Asks for one checkpoint at the next quiet moment; returns at once. Requests merge.
  void request();
  // Main thread: nothing is written until the next beginWrite(); the worker may work now.
  void quietMoment();
  // Main thread, before each write transaction: ends the quiet moment, and waits while the
  // worker writes its row (only a write begun during that row waits).
  void beginWrite();

  // Calls hook on the worker at each Step (null: none). For tests; the hook must outlive the
  // worker or be replaced first.
  void setStepHook(StepHook hook);

  // Counts since start, for tests and benchmarks: checkpoints finished, logs started over by the
  // worker, logs copied whole but not started over because the main thread wrote first, and
  // writes of the main thread that waited for the worker's row.
  struct Counts {
    long long completed = 0;
    long long restarts = 0;
    long long gaveWay = 0;
    long long writesThatWaited = 0;
  };
  Counts counts() const;
  long long completed() const { return counts().completed; }
  long long restarts() const { return counts().restarts; }
  long long gaveWay() const { return counts().gaveWay; }
  long long writesThatWaited() const { return counts().writesThatWaited; }
  // Waits until the counts satisfy condition, woken by each change of them; false when they do
  // not within limit (for tests: a broken worker fails them instead of hanging them).
  bool waitForCounts(const std::function<bool(const Counts&)>& condition,
                     std::chrono::milliseconds limit) const;

 private:
  void run(sqlite3* db);
  bool hasWork() const;
  void checkpoint(sqlite3* db, std::unique_lock<std::mutex>& lock);
  void writeRow(sqlite3* db, std::unique_lock<std::mutex>& lock);
  void step(Step s) const;
  void stepUnlocked(Step s, std::unique_lock<std::mutex>& lock) const;

  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;     // the worker waits here for a request and a quiet moment
  std::condition_variable rowDone_;  // a write of the main thread waits here for the worker's row
  mutable std::condition_variable countsChanged_;
  StepHook hook_;
  bool requested_ = false;
  bool quiet_ = false;
  bool writingRow_ = false;
  bool stopping_ = false;
  // The last checkpoint copied the whole log; the row is due at a quiet moment after the one in
  // which that checkpoint began.
  bool rowDue_ = false;
  long long quietMoments_ = 0;  // quiet moments opened since start
  long long writes_ = 0;        // writes of the main thread begun since start
  // Both taken when the last checkpoint began: a quiet moment opened while it ran is a later one.
  long long writesAtCheckpoint_ = 0;
  long long quietAtCheckpoint_ = 0;
  std::string rowSql_;
  int rowLogPages_ = 0;  // pages in the log after the row's commit (worker only)
  Counts counts_;
};

}  // namespace fw
