// The SQLite settings store: typed values in memory, changed keys written by flush() in one
// transaction, and the write-ahead log kept bounded by explicit checkpoints.
//
// On disk: one table settings(key TEXT PRIMARY KEY, type INTEGER, value) where type is
// 0 bool (INTEGER 0/1), 1 int (INTEGER), 2 float (REAL), 3 string (TEXT), and the one-row
// store_mark(id, changes) that tells the store's own log from any other (store_mark.h).
#include "framework/store/settings_store_sqlite.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <utility>

#include "framework/store/settings_store_values.h"
#include "framework/store/store_mark.h"

namespace fw {

SettingsStore* SettingsStore::getInstance() {
  // Never destroyed: the game closes it at exit; objects destroyed at exit may still read it.
  static SettingsStore* instance = new SqliteSettingsStore();
  return instance;
}

SqliteSettingsStore::SqliteSettingsStore() = default;

SqliteSettingsStore::~SqliteSettingsStore() {
  close();
}

const StoreValue* SqliteSettingsStore::find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool SqliteSettingsStore::getBool(const std::string& key, bool def) const {
  const StoreValue* v = find(key);
  return v ? storeValueAsBool(*v, def) : def;
}

int SqliteSettingsStore::getInt(const std::string& key, int def) const {
  const StoreValue* v = find(key);
  return v ? storeValueAsInt(*v, def) : def;
}

float SqliteSettingsStore::getFloat(const std::string& key, float def) const {
  const StoreValue* v = find(key);
  return v ? storeValueAsFloat(*v, def) : def;
}

std::string SqliteSettingsStore::getString(const std::string& key, const std::string& def) const {
  const StoreValue* v = find(key);
  return v ? storeValueAsString(*v) : def;
}

bool SqliteSettingsStore::has(const std::string& key) const {
  return find(key) != nullptr;
}

void SqliteSettingsStore::set(const std::string& key, StoreValue value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;  // unchanged: nothing to write
  values_[key] = std::move(value);
  dirty_.insert(key);
}

void SqliteSettingsStore::setBool(const std::string& key, bool value) {
  set(key, value);
}
void SqliteSettingsStore::setInt(const std::string& key, int value) {
  set(key, value);
}
void SqliteSettingsStore::setFloat(const std::string& key, float value) {
  set(key, value);
}
void SqliteSettingsStore::setString(const std::string& key, const std::string& value) {
  set(key, value);
}

bool SqliteSettingsStore::releaseFlushes() {
  if (holds_ > 0) --holds_;
  return holds_ > 0 || flush();
}

bool SqliteSettingsStore::flush() {
  if (holds_ > 0 || dirty_.empty()) return true;
  if (!db_.isOpen()) return false;
  if (!flushObserver_) return writeChanges();
  const auto start = std::chrono::steady_clock::now();
  const bool written = writeChanges();
  flushObserver_(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  return written;
}

bool SqliteSettingsStore::writeChanges() {
  if (!writeDirty()) {
    reportWriteFailure();
    return false;
  }
  lastWriteFailed_ = false;
  writeCount_ += static_cast<long long>(dirty_.size());
  dirty_.clear();
  if (walPages_ > walPageLimit_)
    checkpoint();
  else
    askWorkerToCheckpoint();
  return true;
}

// At the first bound, then each time the log has grown by as much again: a worker that gave way
// to flushes in every frame does not checkpoint in every frame.
void SqliteSettingsStore::askWorkerToCheckpoint() {
  if (walPages_ < backgroundPages_) nextRequestPages_ = backgroundPages_;
  if (walPages_ < nextRequestPages_) return;
  background_.request();
  nextRequestPages_ = walPages_ + backgroundPages_;
}

bool SqliteSettingsStore::writeDirty() {
  if (background_.running()) background_.beginWrite();
  if (!begin_.run()) return failWrite();
  // The mark's counter rises with every write (store_mark.h).
  if (!bump_.run()) return failWrite();
  for (const auto& key : dirty_) {
    const StoreValue& value = values_.at(key);
    upsert_.bindText(1, key);
    upsert_.bindInt(2, static_cast<long long>(value.index()));
    if (auto* b = std::get_if<bool>(&value)) upsert_.bindInt(3, *b ? 1 : 0);
    if (auto* i = std::get_if<int>(&value)) upsert_.bindInt(3, *i);
    if (auto* f = std::get_if<float>(&value)) upsert_.bindDouble(3, *f);
    if (auto* s = std::get_if<std::string>(&value)) upsert_.bindText(3, *s);
    if (!upsert_.run()) return failWrite();
  }
  if (commit_.run()) return true;
  return failWrite();
}

// Keeps SQLite's reason for the failed step before the rollback, whose success would replace it
// with "not an error".
bool SqliteSettingsStore::failWrite() {
  writeError_ = db_.lastCode() == SQLITE_OK ? std::string("no reason given") : db_.lastMessage();
  rollback_.run();
  return false;
}

void SqliteSettingsStore::reportWriteFailure() {
  // One line per run of failures, not one per flush, while the disk stays full.
  if (!lastWriteFailed_) {
    std::fprintf(stderr,
                 "settings store: cannot write to %s (%s); the changes are kept in memory and written by "
                 "the next write that succeeds (retried every %d frames)\n",
                 path_.c_str(), writeError_.c_str(), kRetryQuietMoments);
  }
  lastWriteFailed_ = true;
  quietSinceFailure_ = 0;
}

// Copies the whole log into the file and empties it, waiting for the worker's checkpoint if one
// runs.
bool SqliteSettingsStore::truncateLog() {
  if (!db_.isOpen()) return false;
  if (background_.running()) background_.beginWrite();
  int logPages = 0, copied = 0;
  int rc = sqlite3_wal_checkpoint_v2(db_.handle(), "main", SQLITE_CHECKPOINT_TRUNCATE, &logPages, &copied);
  if (rc != SQLITE_OK) return false;
  walPages_ = 0;
  return true;
}

// The first commit into an empty log writes its header and syncs it: made here, with a row of
// its own, that sync is paid now and not by the next flush.
bool SqliteSettingsStore::startLogOver() {
  return db_.exec(kMarkBumpSql);
}

bool SqliteSettingsStore::checkpoint() {
  return truncateLog() && startLogOver();
}

void SqliteSettingsStore::requestCheckpoint() {
  if (background_.running())
    background_.request();
  else
    checkpoint();
}

void SqliteSettingsStore::quietMoment() {
  if (lastWriteFailed_ && ++quietSinceFailure_ >= kRetryQuietMoments) {
    quietSinceFailure_ = 0;
    flush();
  }
  if (background_.running()) background_.quietMoment();
}

SettingsStore::SetAside SqliteSettingsStore::takeSetAside() {
  return std::exchange(setAside_, SetAside::Nothing);
}

int SqliteSettingsStore::onWalCommit(void* self, sqlite3*, const char*, int pages) {
  static_cast<SqliteSettingsStore*>(self)->walPages_ = pages;
  return SQLITE_OK;
}

std::map<std::string, StoreValue> SqliteSettingsStore::all() const {
  return std::map<std::string, StoreValue>(values_.begin(), values_.end());
}

long long SqliteSettingsStore::writeCount() const {
  return writeCount_;
}

bool SqliteSettingsStore::isOpen() const {
  return db_.isOpen();
}

const std::string& SqliteSettingsStore::path() const {
  return path_;
}

size_t SqliteSettingsStore::dirtyCount() const {
  return dirty_.size();
}

void SqliteSettingsStore::setWalPageLimit(int pages) {
  walPageLimit_ = pages;
}

void SqliteSettingsStore::setBackgroundCheckpointPages(int pages) {
  backgroundPages_ = nextRequestPages_ = pages;
}

}  // namespace fw
