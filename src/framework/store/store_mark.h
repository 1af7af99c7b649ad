// The store's mark: a random id and a change counter in a one-row table, raised in the same
// transaction as every write (flushes and the row that starts the log over). A write-ahead log
// beside the file is the store's own when the view through it carries the file's id and a
// counter no lower than the file's; a log of another database (another id, another layout) or
// of an older copy of this one (a lower counter) is not, and is never taken into the store.
#pragma once

#include <string>

struct sqlite3;

namespace fw {

inline constexpr const char* kMarkTableSql =
    "CREATE TABLE IF NOT EXISTS store_mark(one INTEGER PRIMARY KEY CHECK(one = 1), id TEXT NOT NULL, "
    "changes INTEGER NOT NULL)";
// Raises the counter: part of every write transaction of the store.
inline constexpr const char* kMarkBumpSql = "UPDATE store_mark SET changes = changes + 1";

struct StoreMark {
  bool readable = false;  // the queries ran (false: the file could not be read this way)
  bool present = false;   // a mark row exists
  std::string id;
  long long changes = 0;
  bool hasSettings = false;  // a settings table exists
  bool hasRows = false;      // and holds at least one row
};

// The mark as a connection sees it (through its log, when it has one).
StoreMark readStoreMark(sqlite3* db);
// The mark of the file alone, its log left unread (SQLite's immutable open).
StoreMark readFileMark(const std::string& path);
// Whether the view through the log (seen) may replace the file alone (file).
bool logIsOwn(const StoreMark& file, const StoreMark& seen);
// Writes a mark with a fresh random id when the connection's store has none. False on failure.
bool ensureStoreMark(sqlite3* db);
// A read-only connection to the file alone, its log left unread (SQLite's immutable open); null
// when it cannot be opened. The caller closes it.
sqlite3* openFileAlone(const std::string& path);

}  // namespace fw
