// The SQLite settings store: values live in a hash map; flush() upserts the changed keys in one
// transaction on a WAL-mode database with synchronous=NORMAL (a returned flush survives a
// killed process; a power cut may lose the last flushes but never tears one). SQLite's automatic
// checkpoints are off: a worker connection folds the log back into the file once it has grown a
// little and starts it over, in the quiet moments between frames (wal_checkpointer.h), so no
// flush waits for the copy or syncs a new log's header; only a log that passes its hard bound
// (the worker cannot keep up or could not start) is checkpointed by the flush itself.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/store/settings_store.h"
#include "framework/store/sqlite_db.h"
#include "framework/store/wal_checkpointer.h"

namespace fw {

class SqliteSettingsStore : public SettingsStore {
 public:
  // The store file's name inside the folder given to open().
  static constexpr const char* kFileName = "settings.db";
  // After a failed write, a retry every this many quiet moments (half a second at 60 frames).
  static constexpr int kRetryQuietMoments = 30;

  SqliteSettingsStore();
  ~SqliteSettingsStore() override;

  bool open(const std::string& dir) override;
  void close() override;

  bool getBool(const std::string& key, bool def = false) const override;
  int getInt(const std::string& key, int def = 0) const override;
  float getFloat(const std::string& key, float def = 0.0f) const override;
  std::string getString(const std::string& key, const std::string& def = {}) const override;
  bool has(const std::string& key) const override;

  void setBool(const std::string& key, bool value) override;
  void setInt(const std::string& key, int value) override;
  void setFloat(const std::string& key, float value) override;
  void setString(const std::string& key, const std::string& value) override;

  bool flush() override;
  bool checkpoint() override;
  void requestCheckpoint() override;
  void quietMoment() override;
  std::map<std::string, StoreValue> all() const override;
  long long writeCount() const override;
  bool canSave() const override { return db_.isOpen() && !lastWriteFailed_; }
  SetAside takeSetAside() override;
  void holdFlushes() override { ++holds_; }
  bool releaseFlushes() override;

  // True while a store file is open for writing.
  bool isOpen() const;
  // The open store file's path, empty when none.
  const std::string& path() const;
  // Keys changed since the last successful flush.
  size_t dirtyCount() const;
  // The log is folded back into the file by the flush that takes it past this many pages.
  void setWalPageLimit(int pages);
  // The worker is asked to checkpoint by the flush that takes the log to this many pages (and
  // again each time it grows by as many more).
  void setBackgroundCheckpointPages(int pages);
  // Pages in the log after the last commit, and checkpoints the worker finished since open.
  int walPages() const { return walPages_; }
  long long backgroundCheckpoints() const { return background_.completed(); }
  // The checkpoint worker, for tests and benchmarks that watch or order its steps.
  WalCheckpointer& checkpointWorker() { return background_; }
  // Called after each flush that had changes to write, with its duration in milliseconds (for
  // benchmarks; null: none).
  void setFlushObserver(std::function<void(double)> observer) { flushObserver_ = std::move(observer); }
  // synchronous=FULL instead of NORMAL from the next open: every commit syncs the log. Only for
  // measurements; the game keeps NORMAL.
  void setFullSynchronous(bool full) { fullSynchronous_ = full; }

 private:
  // ForeignLog: the log beside the file is not the store's own (store_mark.h).
  enum class OpenResult { Ok, Damaged, Unavailable, ForeignLog };

  OpenResult openFile(const std::string& path);
  bool readUnwritable(const std::string& path);
  OpenResult setForeignLogAside(const std::string& path);
  OpenResult loadAll();
  OpenResult checkIntegrity();
  bool prepareStatements();
  void closeFile();
  void set(const std::string& key, StoreValue value);
  const StoreValue* find(const std::string& key) const;
  bool writeChanges();
  void askWorkerToCheckpoint();
  bool writeDirty();
  bool truncateLog();
  bool startLogOver();
  bool failWrite();
  void reportWriteFailure();
  static int onWalCommit(void* self, struct sqlite3* db, const char* name, int pages);

  std::unordered_map<std::string, StoreValue> values_;
  std::unordered_set<std::string> dirty_;
  std::vector<std::string> loadedKeys_;  // read by the last open, kept when the file proves damaged
  SqliteDb db_;
  SqliteStatement begin_, commit_, rollback_, bump_, upsert_;
  std::string path_;
  std::string writeError_;    // SQLite's reason for the last failed write
  std::string damageReason_;  // why the last open found the file damaged, when SQLite did not say
  long long writeCount_ = 0;
  int walPages_ = 0;
  int walPageLimit_ = 16000;  // about 64 MB of log: never reached in a play, a last resort
  int backgroundPages_ = 256;
  int nextRequestPages_ = 256;  // the log's length at which a flush next asks the worker
  bool fullSynchronous_ = false;
  WalCheckpointer background_;
  bool lastWriteFailed_ = false;
  int quietSinceFailure_ = 0;  // quiet moments since the last failed write
  SetAside setAside_ = SetAside::Nothing;
  int holds_ = 0;  // holdFlushes() not yet released
  std::function<void(double)> flushObserver_;
};

}  // namespace fw
