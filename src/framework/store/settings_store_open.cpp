// Opening the SQLite settings store: schema, pragmas, loading every key, and moving a damaged
// file aside so the game still starts with a fresh store.
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "framework/store/settings_store_sqlite.h"

namespace fw {
namespace fs = std::filesystem;
namespace {

constexpr int kBusyTimeoutMs = 200;

// Every SQLite database file starts with this; a file that does not is rejected before SQLite
// touches it (or its log), so both stay as they were for inspection.
bool hasForeignHeader(const std::string& path) {
  static const char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                  'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  std::ifstream in(path, std::ios::binary);
  char header[16];
  if (!in.read(header, sizeof header)) return in.gcount() > 0;  // shorter than a header but not empty
  return std::memcmp(header, kMagic, sizeof header) != 0;
}

bool isDamageCode(int code) {
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT;
}

// A store row as a value; false when the type code and the stored value disagree.
bool decodeRow(const SqliteStatement& row, StoreValue& value) {
  long long type = row.columnInt(1);
  int storage = row.columnType(2);
  if ((type == 0 || type == 1) && storage == SQLITE_INTEGER) {
    long long v = row.columnInt(2);
    if (type == 0) value = (v != 0);
    if (type == 1 && (v < INT32_MIN || v > INT32_MAX)) return false;
    if (type == 1) value = static_cast<int>(v);
    return true;
  }
  if (type == 2 && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
    value = static_cast<float>(row.columnDouble(2));
    return true;
  }
  if (type == 3 && storage == SQLITE_TEXT) {
    value = row.columnText(2);
    return true;
  }
  return false;
}

// Renames path (and its -wal/-shm companions, which belong to it and must never be replayed
// into a fresh store) to "<path>.damaged-<n>". Returns the new name, empty on failure.
std::string moveAside(const std::string& path) {
  std::error_code ec;
  for (int n = 1; n < 10000; ++n) {
    std::string aside = path + ".damaged-" + std::to_string(n);
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    fs::rename(path, aside, ec);
    if (ec) return {};
    for (const char* suffix : {"-wal", "-shm"}) {
      if (fs::exists(fs::symlink_status(path + suffix, ec))) fs::rename(path + suffix, aside + suffix, ec);
    }
    return aside;
  }
  return {};
}

}  // namespace

bool SqliteSettingsStore::open(const std::string& dir) {
  close();
  writeCount_ = 0;
  // Unflushed values carry over into the new file; values read from an earlier file do not.
  std::erase_if(values_, [this](const auto& entry) { return dirty_.count(entry.first) == 0; });
  loadedKeys_.clear();
  damageReason_.clear();
  std::string path = (dir.empty() || dir.back() == '/' ? dir : dir + "/") + kFileName;
  OpenResult result = openFile(path);
  if (result == OpenResult::Damaged) {
    std::string reason = !damageReason_.empty() ? damageReason_
                         : db_.isOpen()         ? db_.lastMessage()
                                                : "not a database file";
    closeFile();
    // What could be read before the damage showed goes into the fresh store.
    dirty_.insert(loadedKeys_.begin(), loadedKeys_.end());
    std::string aside = moveAside(path);
    if (!aside.empty()) {
      std::fprintf(stderr, "settings store: %s is damaged (%s); moved aside to %s, starting a fresh store\n",
                   path.c_str(), reason.c_str(), aside.c_str());
      result = openFile(path);
    }
  }
  if (result != OpenResult::Ok) {
    std::string reason = db_.isOpen() ? db_.lastMessage() : "cannot open the file";
    closeFile();
    std::fprintf(stderr, "settings store: cannot use %s (%s); values are kept in memory only\n", path.c_str(),
                 reason.c_str());
    return false;
  }
  loadedKeys_.clear();
  checkpoint();  // an idle moment: fold in what a previous run left in the log
  flush();       // values set before open, or saved from a damaged file, go to disk now
  // Without the worker the store still works: the flush past the hard bound checkpoints.
  if (!background_.start(path_))
    std::fprintf(stderr, "settings store: no background checkpoints for %s\n", path_.c_str());
  return true;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::openFile(const std::string& path) {
  std::error_code ec;
  auto status = fs::symlink_status(path, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) return OpenResult::Damaged;
  if (fs::exists(status) && hasForeignHeader(path)) return OpenResult::Damaged;
  if (!db_.open(path)) return isDamageCode(db_.lastCode()) ? OpenResult::Damaged : OpenResult::Unavailable;
  sqlite3_busy_timeout(db_.handle(), kBusyTimeoutMs);
  SqliteStatement mode = db_.prepare("PRAGMA journal_mode=WAL");
  int rc = mode ? mode.step() : db_.lastCode();
  if (rc != SQLITE_ROW) return isDamageCode(db_.lastCode()) ? OpenResult::Damaged : OpenResult::Unavailable;
  bool wal = mode.columnText(0) == "wal";
  mode = SqliteStatement();
  if (!wal) return OpenResult::Unavailable;
  bool schemaOk = db_.exec(fullSynchronous_ ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL") &&
                  db_.exec(
                      "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, "
                      "type INTEGER NOT NULL, value) WITHOUT ROWID") &&
                  // One row the checkpoint worker rewrites to start the log over (wal_checkpointer.h).
                  db_.exec("CREATE TABLE IF NOT EXISTS wal_restart(n INTEGER PRIMARY KEY)");
  if (!schemaOk) return isDamageCode(db_.lastCode()) ? OpenResult::Damaged : OpenResult::Unavailable;
  // Our own hook replaces SQLite's automatic checkpoints (see flush()).
  sqlite3_wal_hook(db_.handle(), &SqliteSettingsStore::onWalCommit, this);
  if (!prepareStatements()) return OpenResult::Damaged;  // a table of another layout
  path_ = path;
  OpenResult loaded = loadAll();
  if (loaded != OpenResult::Ok) return loaded;
  return checkIntegrity();
}

// The load reads every table page; this also checks the pages it does not reach (free pages),
// which would otherwise make every later flush fail.
SqliteSettingsStore::OpenResult SqliteSettingsStore::checkIntegrity() {
  SqliteStatement check = db_.prepare("PRAGMA quick_check(1)");
  int rc = check ? check.step() : db_.lastCode();
  if (rc == SQLITE_ROW && check.columnText(0) == "ok") return OpenResult::Ok;
  if (rc == SQLITE_ROW) {
    damageReason_ = "integrity check: " + check.columnText(0);
    return OpenResult::Damaged;
  }
  return isDamageCode(rc) || isDamageCode(db_.lastCode()) ? OpenResult::Damaged : OpenResult::Unavailable;
}

bool SqliteSettingsStore::prepareStatements() {
  begin_ = db_.prepare("BEGIN IMMEDIATE");
  commit_ = db_.prepare("COMMIT");
  rollback_ = db_.prepare("ROLLBACK");
  upsert_ = db_.prepare(
      "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
  return begin_ && commit_ && rollback_ && upsert_;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::loadAll() {
  SqliteStatement select = db_.prepare("SELECT key, type, value FROM settings");
  if (!select) return OpenResult::Damaged;
  int rc, unreadable = 0;
  std::unordered_map<std::string, StoreValue> loaded;
  while ((rc = select.step()) == SQLITE_ROW) {
    StoreValue value;
    if (decodeRow(select, value))
      loaded.emplace(select.columnText(0), std::move(value));
    else
      ++unreadable;
  }
  OpenResult result = rc == SQLITE_DONE  ? OpenResult::Ok
                      : isDamageCode(rc) ? OpenResult::Damaged
                                         : OpenResult::Unavailable;
  for (auto& [key, value] : loaded) {
    if (dirty_.count(key)) continue;  // set before open: the newer value wins
    loadedKeys_.push_back(key);
    values_.emplace(key, std::move(value));
  }
  if (unreadable > 0) {
    std::fprintf(stderr, "settings store: %d unreadable values in %s ignored (their defaults apply)\n",
                 unreadable, path_.c_str());
  }
  return result;
}

void SqliteSettingsStore::close() {
  if (!db_.isOpen()) return;
  flush();
  background_.stop();  // the final checkpoint need not wait for the worker's
  checkpoint();
  closeFile();
}

void SqliteSettingsStore::closeFile() {
  background_.stop();
  begin_ = SqliteStatement();
  commit_ = SqliteStatement();
  rollback_ = SqliteStatement();
  upsert_ = SqliteStatement();
  db_.close();
  path_.clear();
  walPages_ = 0;
}

}  // namespace fw
