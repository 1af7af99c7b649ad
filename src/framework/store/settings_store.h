// Persistent key-value settings store: typed values with defaults, kept in memory and written to
// SQLite (WAL mode) in the writable path by flush(). One process-wide instance.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace fw {

using StoreValue = std::variant<bool, int, float, std::string>;

class SettingsStore {
 public:
  // The process-wide store. Until open() is called it holds values in memory only.
  static SettingsStore* getInstance();

  // Opens (or creates) the store file "settings.db" in dir. A damaged file is moved aside and
  // a fresh store is started; a log beside the file that is not the store's own (another
  // database's, an older copy's) is never replayed: file and log are moved aside as a pair and
  // the values of the file itself go into the fresh store. Either way takeSetAside() says so
  // once, and one line on stderr. A readable file that cannot be
  // written (a read-only folder, a log that is not a file) is read and its values shown, changes
  // stay in memory and one line says progress cannot be saved. Returns false when no store file
  // can be written (values then stay in memory).
  virtual bool open(const std::string& dir) = 0;
  // Flushes what changed, checkpoints and closes the file; values stay readable in memory.
  virtual void close() = 0;

  // A value stored as another type is converted (int <-> float <-> bool, numeric strings); def
  // when it cannot be.
  virtual bool getBool(const std::string& key, bool def = false) const = 0;
  virtual int getInt(const std::string& key, int def = 0) const = 0;
  virtual float getFloat(const std::string& key, float def = 0.0f) const = 0;
  virtual std::string getString(const std::string& key, const std::string& def = {}) const = 0;
  virtual bool has(const std::string& key) const = 0;

  virtual void setBool(const std::string& key, bool value) = 0;
  virtual void setInt(const std::string& key, int value) = 0;
  virtual void setFloat(const std::string& key, float value) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;

  // Writes every changed key in one transaction. False when the write failed; the values stay
  // in memory and are written by the next successful flush.
  virtual bool flush() = 0;

  // False when changes of this run cannot reach a store file (the file could only be read, or
  // not used at all, or the last write failed: a full disk, an I/O error): the game tells the
  // player that progress is not being saved. After a failed write the store retries in its quiet
  // moments; the first write that succeeds saves every change held in memory.
  virtual bool canSave() const = 0;

  // What the last open() moved aside: a store file it could not read, or a file and a log that
  // was not its own. Returns it once (the game tells the player), then Nothing.
  enum class SetAside { Nothing, DamagedFile, ForeignLog };
  virtual SetAside takeSetAside() { return SetAside::Nothing; }

  // Every key and its value, for the script runner's `store` dump and for tests.
  virtual std::map<std::string, StoreValue> all() const = 0;

  // Number of keys written by flushes since open (lets tests see that nothing was written).
  virtual long long writeCount() const = 0;

  // While held (holds nest), flush() writes nothing and returns true: the changes of one player
  // action made through code that flushes after each change reach the file together, by the
  // flush that the last release makes. Its result is release's.
  virtual void holdFlushes() = 0;
  virtual bool releaseFlushes() = 0;

  // Folds the write-ahead log back into the store file and waits for it. Flushes never wait for
  // this except when the log has grown past its bound; call it where waiting is fine (going to
  // the background). close() does it too.
  virtual bool checkpoint() { return true; }
  // Asks for the same folding without waiting for it (a worker does it where the store has one,
  // in the next quiet moment; screen changes ask).
  virtual void requestCheckpoint() {}
  // The main thread has made this frame's flushes: until the next flush the store's worker may
  // use the disk (call it at the end of every frame). After a failed write, every so many quiet
  // moments the store first tries to write what it holds again.
  virtual void quietMoment() {}

  virtual ~SettingsStore() = default;
};

// One player action's changes as one flush: holds the process-wide store's flushes for its
// life; commit() (or the destructor) releases them and writes everything in one transaction.
class FlushBatch {
 public:
  FlushBatch() : store_(SettingsStore::getInstance()) { store_->holdFlushes(); }
  ~FlushBatch() { commit(); }
  FlushBatch(const FlushBatch&) = delete;
  FlushBatch& operator=(const FlushBatch&) = delete;
  // True when the changes reached the file (or an enclosing batch will write them).
  bool commit() {
    if (done_) return result_;
    done_ = true;
    return result_ = store_->releaseFlushes();
  }

 private:
  SettingsStore* store_;
  bool done_ = false;
  bool result_ = false;
};

}  // namespace fw
