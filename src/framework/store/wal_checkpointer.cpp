#include "framework/store/wal_checkpointer.h"

#include <sqlite3.h>

namespace fw {
namespace {

// Pages in the log after the worker's last commit, from SQLite's commit hook.
int onWorkerCommit(void* pages, sqlite3*, const char*, int logPages) {
  *static_cast<int*>(pages) = logPages;
  return SQLITE_OK;
}

// A log copied whole that is at least this long starts over in the same quiet moment.
constexpr int kEagerRowFrames = 4096;

struct CheckpointResult {
  bool ok = false;
  int logFrames = 0;
  int copied = 0;
  // The whole log is in the file: the next write transaction starts the log over.
  bool caughtUp() const { return ok && logFrames > 0 && copied == logFrames; }
};

CheckpointResult passiveCheckpoint(sqlite3* db) {
  CheckpointResult r;
  r.ok =
      sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, &r.logFrames, &r.copied) == SQLITE_OK;
  return r;
}

}  // namespace

WalCheckpointer::~WalCheckpointer() {
  stop();
}

bool WalCheckpointer::start(const std::string& path, const std::string& rowSql) {
  stop();
#ifdef __EMSCRIPTEN__
  // No threads in the web build: the store checkpoints in the main loop instead.
  (void)path;
  return false;
#endif
  sqlite3* db = nullptr;
  // The worker's connection is used on the worker only, so SQLite's own locking can be off.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  // The same durability as the writer: the log is synced before a checkpoint copies it and the
  // file after, and a new log's header before its first frame. No busy handler: when another
  // program writes, the worker's row fails at once and waits for the next round.
  sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requested_ = quiet_ = writingRow_ = stopping_ = rowDue_ = false;
    counts_ = Counts();
  }
  rowSql_ = rowSql;
  thread_ = std::thread([this, db] { run(db); });
  return true;
}

void WalCheckpointer::stop() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void WalCheckpointer::request() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requested_ = true;
  }
  wake_.notify_one();
}

void WalCheckpointer::quietMoment() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quiet_ = true;
    ++quietMoments_;
  }
  wake_.notify_one();
}

void WalCheckpointer::beginWrite() {
  std::unique_lock<std::mutex> lock(mutex_);
  quiet_ = false;
  ++writes_;
  if (!writingRow_) return;
  ++counts_.writesThatWaited;
  countsChanged_.notify_all();
  rowDone_.wait(lock, [this] { return !writingRow_; });
}

void WalCheckpointer::setStepHook(StepHook hook) {
  std::lock_guard<std::mutex> lock(mutex_);
  hook_ = std::move(hook);
}

WalCheckpointer::Counts WalCheckpointer::counts() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return counts_;
}

bool WalCheckpointer::waitForCounts(const std::function<bool(const Counts&)>& condition,
                                    std::chrono::milliseconds limit) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return countsChanged_.wait_for(lock, limit, [&] { return condition(counts_); });
}

void WalCheckpointer::step(Step s) const {
  StepHook hook;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    hook = hook_;
  }
  if (hook) hook(s);
}

// With the lock held: the step's hook runs without it, so a hook that holds the worker never
// holds the main thread.
void WalCheckpointer::stepUnlocked(Step s, std::unique_lock<std::mutex>& lock) const {
  lock.unlock();
  step(s);
  lock.lock();
}

void WalCheckpointer::run(sqlite3* db) {
  // Also keeps SQLite's own checkpoints after this connection's commits off.
  sqlite3_wal_hook(db, &onWorkerCommit, &rowLogPages_);
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return hasWork(); });
    if (stopping_) break;
    if (rowDue_) {
      rowDue_ = false;
      if (writes_ == writesAtCheckpoint_) {
        writeRow(db, lock);
        continue;
      }
      ++counts_.gaveWay;  // the main thread wrote after the checkpoint: the log has grown
      countsChanged_.notify_all();
    }
    if (requested_) {
      requested_ = false;
      checkpoint(db, lock);
    }
  }
  lock.unlock();
  sqlite3_close(db);
}

// With the lock held: something to do in the quiet moment now open.
bool WalCheckpointer::hasWork() const {
  if (stopping_) return true;
  if (!quiet_) return false;
  // The row waits for a quiet moment that began after the checkpoint, unless a write came first.
  if (rowDue_ && (quietMoments_ > quietAtCheckpoint_ || writes_ != writesAtCheckpoint_)) return true;
  return requested_;
}

// A passive checkpoint; when it copied the whole log and no write began meanwhile, the row is
// due. Called and returning with the lock held.
void WalCheckpointer::checkpoint(sqlite3* db, std::unique_lock<std::mutex>& lock) {
  // Both marks are taken before the lock is let go: a quiet moment that the main thread opens
  // while the checkpoint runs is a later one, and the row must not wait for yet another (which
  // may never come: the main thread may have nothing more to write).
  writesAtCheckpoint_ = writes_;
  quietAtCheckpoint_ = quietMoments_;
  lock.unlock();
  step(Step::CheckpointStarting);
  const CheckpointResult result = passiveCheckpoint(db);
  lock.lock();
  if (result.ok) ++counts_.completed;
  const bool wroteMeanwhile = writes_ != writesAtCheckpoint_;
  if (result.caughtUp() && wroteMeanwhile) ++counts_.gaveWay;  // the log has grown
  const bool rowNow = result.caughtUp() && !wroteMeanwhile;
  // Writes every frame leave no later quiet moment free: a long log starts over now, at the
  // risk of a flush waiting for the row, rather than grow to its hard bound.
  const bool eager = rowNow && result.logFrames >= kEagerRowFrames;
  rowDue_ = rowNow && !eager;
  countsChanged_.notify_all();
  stepUnlocked(Step::CheckpointDone, lock);
  if (!eager) return;
  if (writes_ == writesAtCheckpoint_) {
    writeRow(db, lock);
    return;
  }
  ++counts_.gaveWay;
  countsChanged_.notify_all();
}

// The one row, in a transaction of its own: its commit starts the log over (the log is copied
// whole) and syncs the new header, while a write of the main thread that begins meanwhile waits
// in beginWrite(). Called and returning with the lock held.
void WalCheckpointer::writeRow(sqlite3* db, std::unique_lock<std::mutex>& lock) {
  writingRow_ = true;
  rowLogPages_ = -1;
  lock.unlock();
  auto exec = [db](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
  if (exec("BEGIN IMMEDIATE")) {
    const bool inserted = exec(rowSql_.c_str());
    step(Step::RowPending);
    if (!inserted || !exec("COMMIT")) exec("ROLLBACK");
  }
  lock.lock();
  writingRow_ = false;
  if (rowLogPages_ >= 0 && rowLogPages_ <= 2) ++counts_.restarts;  // the log holds the row's commit alone
  rowDone_.notify_all();
  countsChanged_.notify_all();
  stepUnlocked(Step::RowDone, lock);
}

}  // namespace fw
