// Opening the SQLite settings store: schema, pragmas, loading every key, and moving a damaged
// file aside so the game still starts with a fresh store.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/store/log_keeping_vfs.h"
#include "framework/store/settings_store_sqlite.h"
#include "framework/store/store_mark.h"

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

constexpr int kDamagedCopiesKept = 3;
constexpr const char* kDamagedInfix = ".damaged-";

// The numbers n of every "<path>.damaged-<n>" beside path (not their -wal/-shm companions).
std::vector<long long> damagedNumbers(const std::string& path) {
  std::vector<long long> numbers;
  std::error_code ec;
  fs::path file(path);
  const std::string prefix = file.filename().string() + kDamagedInfix;
  for (fs::directory_iterator it(file.parent_path().empty() ? "." : file.parent_path(), ec), end;
       !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    std::string digits = name.substr(prefix.size());
    if (digits.empty() || digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos)
      continue;
    numbers.push_back(std::stoll(digits));
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// Keeps the newest kDamagedCopiesKept copies and their companions; older ones go.
void pruneDamagedCopies(const std::string& path) {
  std::vector<long long> numbers = damagedNumbers(path);
  std::error_code ec;
  for (std::size_t i = 0; i + kDamagedCopiesKept < numbers.size(); ++i) {
    std::string aside = path + kDamagedInfix + std::to_string(numbers[i]);
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove_all(aside + suffix, ec);
  }
}

// Renames path (and its -wal/-shm companions, which belong to it and must never be replayed
// into a fresh store) to "<path>.damaged-<n>", n one past the newest copy, and keeps only the
// newest few copies. Returns the new name, empty on failure.
std::string moveAside(const std::string& path) {
  std::error_code ec;
  std::vector<long long> numbers = damagedNumbers(path);
  std::string aside = path + kDamagedInfix + std::to_string(numbers.empty() ? 1 : numbers.back() + 1);
  fs::rename(path, aside, ec);
  if (ec) return {};
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fs::exists(fs::symlink_status(path + suffix, ec))) fs::rename(path + suffix, aside + suffix, ec);
  }
  pruneDamagedCopies(path);
  return aside;
}

// Copies one file into a new file that only this user can read (never through a link).
bool copyPrivately(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  if (!in) return false;
  const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return false;
  char buffer[65536];
  bool ok = true;
  while (ok && in) {
    in.read(buffer, sizeof buffer);
    for (std::streamsize done = 0; ok && done < in.gcount();) {
      const ssize_t n = ::write(fd, buffer + done, static_cast<size_t>(in.gcount() - done));
      ok = n > 0;
      done += n > 0 ? n : 0;
    }
  }
  ok = ok && in.eof();
  return ::close(fd) == 0 && ok;
}

// Copies the store file and, when it is a plain file, its log into a new folder of an
// unpredictable name that only this user can enter (mkdtemp), so a store that cannot be written
// in place can still be read whole and no other user can read the copy or plant a link in its
// place. Returns the copy's path, empty when the copy failed; *folder is the folder to remove.
std::string copyForReading(const std::string& path, fs::path* folder) {
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "quiltopia-store-read-XXXXXX").string();
  if (ec || ::mkdtemp(pattern.data()) == nullptr) return {};
  *folder = pattern;
  fs::path copy = *folder / fs::path(path).filename();
  if (!copyPrivately(path, copy.string())) return {};
  if (fs::is_regular_file(fs::symlink_status(path + "-wal", ec)))
    copyPrivately(path + "-wal", copy.string() + "-wal");
  return copy.string();
}

// The settings rows of the file alone, its log left unread: the last values that reached the
// file itself.
std::unordered_map<std::string, StoreValue> readFileValues(const std::string& path) {
  std::unordered_map<std::string, StoreValue> values;
  sqlite3* db = openFileAlone(path);
  if (!db) return values;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &stmt, nullptr) == SQLITE_OK) {
    SqliteStatement row = SqliteStatement::adopt(stmt);
    StoreValue value;
    while (row.step() == SQLITE_ROW) {
      if (decodeRow(row, value)) values.emplace(row.columnText(0), value);
    }
  }
  sqlite3_close(db);
  return values;
}

}  // namespace

bool SqliteSettingsStore::readUnwritable(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(path, ec))) return false;
  fs::path folder;
  std::string copy = copyForReading(path, &folder);
  OpenResult result = copy.empty() ? OpenResult::Unavailable : openFile(copy);
  closeFile();
  if (result == OpenResult::ForeignLog) {
    // The log beside it is not its own: what the file itself holds is shown.
    for (auto& [key, value] : readFileValues(copy)) {
      if (dirty_.count(key)) continue;
      values_.emplace(key, std::move(value));
    }
    result = OpenResult::Ok;
  } else if (result != OpenResult::Ok) {
    // Nothing of a half-read copy is shown: the run starts from the defaults.
    for (const auto& key : loadedKeys_) values_.erase(key);
  }
  if (!folder.empty()) fs::remove_all(folder, ec);
  loadedKeys_.clear();
  return result == OpenResult::Ok;
}

// A log that is not the store's own is never taken in: the file and the log are set aside as a
// pair, and the values that reached the file itself go into the fresh store.
SqliteSettingsStore::OpenResult SqliteSettingsStore::setForeignLogAside(const std::string& path) {
  const std::string aside = moveAside(path);
  if (aside.empty()) return OpenResult::Unavailable;
  std::fprintf(stderr,
               "settings store: the log beside %s is not its own; both moved aside to %s, the values of the "
               "file itself are kept\n",
               path.c_str(), aside.c_str());
  setAside_ = SetAside::ForeignLog;
  for (auto& [key, value] : readFileValues(aside)) {
    if (dirty_.count(key)) continue;  // set before open: the newer value wins
    values_[key] = std::move(value);
    dirty_.insert(key);
  }
  return openFile(path);
}

bool SqliteSettingsStore::open(const std::string& dir) {
  close();
  writeCount_ = 0;
  lastWriteFailed_ = false;
  setAside_ = SetAside::Nothing;
  // Unflushed values carry over into the new file; values read from an earlier file do not.
  std::erase_if(values_, [this](const auto& entry) { return dirty_.count(entry.first) == 0; });
  loadedKeys_.clear();
  damageReason_.clear();
  std::string path = (dir.empty() || dir.back() == '/' ? dir : dir + "/") + kFileName;
  OpenResult result = openFile(path);
  if (result == OpenResult::ForeignLog) {
    closeFile();
    result = setForeignLogAside(path);
  }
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
      setAside_ = SetAside::DamagedFile;
      result = openFile(path);
    }
  }
  if (result != OpenResult::Ok) {
    std::string reason = db_.isOpen() ? db_.lastMessage() : "cannot open the file";
    closeFile();
    if (result == OpenResult::Unavailable && readUnwritable(path)) {
      std::fprintf(stderr,
                   "settings store: %s can be read but not written (%s); showing what it holds, "
                   "but progress made now cannot be saved\n",
                   path.c_str(), reason.c_str());
    } else {
      std::fprintf(stderr, "settings store: cannot use %s (%s); progress made now cannot be saved\n",
                   path.c_str(), reason.c_str());
    }
    return false;
  }
  loadedKeys_.clear();
  checkpoint();  // an idle moment: fold in what a previous run left in the log
  flush();       // values set before open, or saved from a damaged file, go to disk now
  // Without the worker the store still works: the flush past the hard bound checkpoints.
  if (!background_.start(path_, kMarkBumpSql))
    std::fprintf(stderr, "settings store: no background checkpoints for %s\n", path_.c_str());
  return true;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::openFile(const std::string& path) {
  std::error_code ec;
  auto status = fs::symlink_status(path, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) return OpenResult::Damaged;
  if (fs::exists(status) && hasForeignHeader(path)) return OpenResult::Damaged;
  // Read before the log can be: the mark of the file alone.
  const StoreMark fileMark = readFileMark(path);
  // The worker starts the log over, never a flush (log_keeping_vfs.h, wal_checkpointer.h).
  if (!db_.open(path, logKeepingVfsName()))
    return isDamageCode(db_.lastCode()) ? OpenResult::Damaged : OpenResult::Unavailable;
  sqlite3_busy_timeout(db_.handle(), kBusyTimeoutMs);
  // The view through the log, before anything is written to it.
  const StoreMark seen = readStoreMark(db_.handle());
  if (!seen.readable) return isDamageCode(db_.lastCode()) ? OpenResult::Damaged : OpenResult::Unavailable;
  if (!logIsOwn(fileMark, seen)) {
    // Closing must not fold the foreign log into the file.
    sqlite3_db_config(db_.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return OpenResult::ForeignLog;
  }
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
                  // Its counter row is also what the checkpoint worker rewrites to start the log over.
                  ensureStoreMark(db_.handle());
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
  bump_ = db_.prepare(kMarkBumpSql);
  upsert_ = db_.prepare(
      "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
  return begin_ && commit_ && rollback_ && bump_ && upsert_;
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
  truncateLog();
  closeFile();
}

void SqliteSettingsStore::closeFile() {
  background_.stop();
  begin_ = SqliteStatement();
  commit_ = SqliteStatement();
  rollback_ = SqliteStatement();
  bump_ = SqliteStatement();
  upsert_ = SqliteStatement();
  db_.close();
  path_.clear();
  walPages_ = 0;
}

}  // namespace fw
