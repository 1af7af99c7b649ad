// Folds a WAL-mode database's log back into its file from a worker thread with a connection of
// its own, so a commit on the main thread never waits for the copy. Passive checkpoints never
// block the writer: the writer keeps appending while pages are copied, and the log starts over
// from its beginning at the first commit after a checkpoint that caught up.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace fw {

class WalCheckpointer {
 public:
  WalCheckpointer() = default;
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Starts the worker for the database at path (already in WAL mode). False when its connection
  // cannot be opened; the owner then checkpoints on its own thread.
  bool start(const std::string& path);
  // Asks for one passive checkpoint soon; returns at once. Requests made while one runs merge.
  void request();
  // Ends the worker after the checkpoint in progress, if any, and joins it.
  void stop();
  bool running() const { return thread_.joinable(); }

  // Checkpoints finished since start (for tests).
  long long completed() const;

 private:
  void run(sqlite3* db);

  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool stopping_ = false;
  long long completed_ = 0;
};

}  // namespace fw
