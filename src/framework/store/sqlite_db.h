// A thin owner of an SQLite connection and its prepared statements: closes what it opens and
// turns result codes into booleans with the last error at hand.
#pragma once

#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace fw {

class SqliteStatement {
 public:
  SqliteStatement() = default;
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Takes over a statement prepared on a connection that no SqliteDb owns.
  static SqliteStatement adopt(sqlite3_stmt* stmt) { return SqliteStatement(stmt); }

  explicit operator bool() const { return stmt_ != nullptr; }

  // Parameters are numbered from 1.
  void bindInt(int index, long long value);
  void bindDouble(int index, double value);
  void bindText(int index, const std::string& value);

  // One step: SQLITE_ROW, SQLITE_DONE or an error code.
  int step();
  // Runs to completion and resets: true when it ended with SQLITE_DONE.
  bool run();
  void reset();

  // Columns are numbered from 0.
  int columnType(int column) const;
  long long columnInt(int column) const;
  double columnDouble(int column) const;
  std::string columnText(int column) const;

 private:
  friend class SqliteDb;
  explicit SqliteStatement(sqlite3_stmt* stmt) : stmt_(stmt) {}
  sqlite3_stmt* stmt_ = nullptr;
};

class SqliteDb {
 public:
  SqliteDb() = default;
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  // Opens (or creates) the database file through the named VFS (null: the default one). False
  // when SQLite refuses; lastCode() says why.
  bool open(const std::string& path, const char* vfs = nullptr);
  void close();
  bool isOpen() const { return db_ != nullptr; }

  // Runs one or more statements that return no rows of interest.
  bool exec(const std::string& sql);
  // An empty statement when the SQL does not compile.
  SqliteStatement prepare(const std::string& sql);

  // The primary result code and message of the last failure.
  int lastCode() const;
  std::string lastMessage() const;
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
  int openCode_ = 0;
};

}  // namespace fw
