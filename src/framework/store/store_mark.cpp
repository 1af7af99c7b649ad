#include "framework/store/store_mark.h"

#include <sqlite3.h>

#include <cstdio>
#include <random>

namespace fw {
namespace {

// A path as an SQLite file URI: everything but unreserved characters and '/' percent-encoded.
std::string fileUri(const std::string& path) {
  std::string uri = "file:";
  for (unsigned char c : path) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "?immutable=1";
}

// One integer from a query, or -1 when it returns no row or fails (*ok false on failure).
long long queryInt(sqlite3* db, const char* sql, bool* ok) {
  sqlite3_stmt* stmt = nullptr;
  long long value = -1;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    *ok = false;
    return value;
  }
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW)
    value = sqlite3_column_int64(stmt, 0);
  else if (rc != SQLITE_DONE)
    *ok = false;
  sqlite3_finalize(stmt);
  return value;
}

std::string randomId() {
  std::random_device device;
  std::string id;
  for (int i = 0; i < 4; ++i) {
    char part[9];
    std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
    id += part;
  }
  return id;
}

}  // namespace

StoreMark readStoreMark(sqlite3* db) {
  StoreMark mark;
  bool ok = true;
  const bool hasMark =
      queryInt(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'store_mark'", &ok) >
      0;
  mark.hasSettings =
      queryInt(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'settings'", &ok) > 0;
  if (ok && mark.hasSettings) mark.hasRows = queryInt(db, "SELECT EXISTS(SELECT 1 FROM settings)", &ok) == 1;
  if (ok && hasMark) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT id, changes FROM store_mark WHERE one = 1", -1, &stmt, nullptr) !=
        SQLITE_OK) {
      ok = false;
    } else {
      const int rc = sqlite3_step(stmt);
      if (rc == SQLITE_ROW && sqlite3_column_type(stmt, 0) == SQLITE_TEXT) {
        mark.present = true;
        mark.id = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        mark.changes = sqlite3_column_int64(stmt, 1);
      } else if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        ok = false;
      }
      sqlite3_finalize(stmt);
    }
  }
  mark.readable = ok;
  return mark;
}

sqlite3* openFileAlone(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(fileUri(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
      SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

StoreMark readFileMark(const std::string& path) {
  sqlite3* db = openFileAlone(path);
  if (!db) return {};
  StoreMark mark = readStoreMark(db);
  sqlite3_close(db);
  return mark;
}

bool logIsOwn(const StoreMark& file, const StoreMark& seen) {
  // A file that cannot be read alone (a checkpoint cut short leaves it half copied) cannot judge
  // the log; the checks of the whole store that follow still find real damage.
  if (!file.readable) return true;
  if (file.present) return seen.present && seen.id == file.id && seen.changes >= file.changes;
  // A file from before the mark: a log that brings a mark belongs to another store, unless the
  // file holds no progress that it could replace; a log that takes the settings table away is
  // another database's.
  if (seen.present && file.hasRows) return false;
  return !(file.hasSettings && !seen.hasSettings);
}

bool ensureStoreMark(sqlite3* db) {
  if (sqlite3_exec(db, kMarkTableSql, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  bool ok = true;
  if (queryInt(db, "SELECT count(*) FROM store_mark", &ok) > 0) return ok;
  const std::string insert = "INSERT INTO store_mark(one, id, changes) VALUES(1, '" + randomId() + "', 0)";
  return ok && sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace fw
