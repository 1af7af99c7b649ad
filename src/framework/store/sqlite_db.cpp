// SQLite connection and statement wrappers.
#include "framework/store/sqlite_db.h"

#include <sqlite3.h>

#include <utility>

namespace fw {

// Wraps a SQLite connection and its prepared statements so that each handle has one owner.
// SqliteDb::prepare hands out a statement, which is bound, then run to its end or stepped and read
// by column, and finalized on destruction or when another is moved in. Failures come back as
// codes, false or an empty statement, with the reason left in lastCode and lastMessage.
SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(stmt_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  // Without this test a self-move would finalize the statement and then keep the dead pointer.
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

void SqliteStatement::bindInt(int index, long long value) {
  sqlite3_bind_int64(stmt_, index, value);
}

void SqliteStatement::bindDouble(int index, double value) {
  sqlite3_bind_double(stmt_, index, value);
}

void SqliteStatement::bindText(int index, const std::string& value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so value may go away before the step.
  sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

int SqliteStatement::step() {
  return sqlite3_step(stmt_);
}

bool SqliteStatement::run() {
  int rc = SQLITE_ROW;
  while (rc == SQLITE_ROW) rc = sqlite3_step(stmt_);
  // The reset readies the statement for its next run but keeps its bindings; rc already holds the
  // step's result.
  sqlite3_reset(stmt_);
  return rc == SQLITE_DONE;
}

void SqliteStatement::reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::columnType(int column) const {
  // Ask before reading the column as another type, since a conversion leaves the reported type
  // undefined.
  return sqlite3_column_type(stmt_, column);
}

long long SqliteStatement::columnInt(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

double SqliteStatement::columnDouble(int column) const {
  return sqlite3_column_double(stmt_, column);
}

std::string SqliteStatement::columnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // Taken after the text call, so it counts the bytes of the UTF-8 form.
  int bytes = sqlite3_column_bytes(stmt_, column);
  return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

SqliteDb::~SqliteDb() {
  close();
}

bool SqliteDb::open(const std::string& path, const char* vfs) {
  close();
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  openCode_ = sqlite3_open_v2(path.c_str(), &db_, flags, vfs);
  if (openCode_ != SQLITE_OK) {
    // A failed open usually still yields a handle that must be closed; openCode_ keeps the reason
    // for lastCode.
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
  }
  sqlite3_extended_result_codes(db_, 0);
  return true;
}

void SqliteDb::close() {
  // Statements must be finalized by their owners first; close_v2 defers the close until then.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteDb::exec(const std::string& sql) {
  return db_ && sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteStatement SqliteDb::prepare(const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  if (!db_ || sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return SqliteStatement();
  }
  return SqliteStatement(stmt);
}

int SqliteDb::lastCode() const {
  // The mask leaves the primary code: 267 becomes 11, SQLITE_CORRUPT.
  return db_ ? (sqlite3_errcode(db_) & 0xff) : (openCode_ & 0xff);
}

std::string SqliteDb::lastMessage() const {
  return db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(openCode_);
}

}  // namespace fw
