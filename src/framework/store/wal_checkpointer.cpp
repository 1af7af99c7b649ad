#include "framework/store/wal_checkpointer.h"

#include <sqlite3.h>

namespace fw {

WalCheckpointer::~WalCheckpointer() {
  stop();
}

bool WalCheckpointer::start(const std::string& path) {
  stop();
  sqlite3* db = nullptr;
  // The worker's connection is used on the worker only, so SQLite's own locking can be off.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  // The same durability as the writer: the log is synced before a checkpoint copies it and the
  // file after.
  sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requested_ = false;
    stopping_ = false;
    completed_ = 0;
  }
  thread_ = std::thread([this, db] { run(db); });
  return true;
}

void WalCheckpointer::request() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requested_ = true;
  }
  wake_.notify_one();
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

long long WalCheckpointer::completed() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return completed_;
}

namespace {

// One passive checkpoint. When it caught up with the whole log, a one-row write starts the log
// over from its beginning here, so the header write and its sync that a new log costs are paid
// on this thread rather than by the next flush of the main thread. The write gives way at once
// when the main thread is writing (no busy wait on this connection).
bool checkpointOnce(sqlite3* db) {
  int logFrames = 0, copied = 0;
  if (sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copied) != SQLITE_OK)
    return false;
  if (logFrames > 0 && copied == logFrames) {
    if (sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO wal_restart(n) VALUES(1); COMMIT", nullptr,
                     nullptr, nullptr) != SQLITE_OK)
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return true;
}

}  // namespace

void WalCheckpointer::run(sqlite3* db) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return requested_ || stopping_; });
    if (stopping_) break;
    requested_ = false;
    lock.unlock();
    const bool done = checkpointOnce(db);
    lock.lock();
    if (done) ++completed_;
  }
  lock.unlock();
  sqlite3_close(db);
}

}  // namespace fw
