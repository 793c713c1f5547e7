// The SQLite connection and statements behind TSQLiteDataSet: the only code that knows SQLite.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include <zyk/platform/db/fields/field_value.h>

namespace zyk::detail {

/// A prepared statement, finalised when it goes.
class SQLiteStatement {
 public:
  SQLiteStatement() = default;
  SQLiteStatement(sqlite3* db, const std::string& sql);
  SQLiteStatement(SQLiteStatement&& other) noexcept;
  SQLiteStatement& operator=(SQLiteStatement&& other) noexcept;
  ~SQLiteStatement();

  explicit operator bool() const { return statement_ != nullptr; }
  sqlite3_stmt* Get() const { return statement_; }
  /// Binds the values to the parameters from the first on.
  void Bind(const std::vector<TFieldValue>& values);
  void Bind(int parameter, const TFieldValue& value);
  /// True while it yields a row; raises EDatabaseError for a failure.
  bool Step();
  void Reset();
  int Columns() const;
  TFieldValue Column(int column) const;
  int64_t Integer(int column) const;

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
};

/// An open database file.
class SQLiteConnection {
 public:
  /// Raises EDatabaseError for a file that is missing (unless `create`) or cannot be opened.
  SQLiteConnection(const std::string& path, bool create, int lockTimeout);
  SQLiteConnection(const SQLiteConnection&) = delete;
  SQLiteConnection& operator=(const SQLiteConnection&) = delete;
  ~SQLiteConnection();

  sqlite3* Get() const { return db_; }
  const std::string& Path() const { return path_; }
  void SetLockTimeout(int ms);
  /// Runs one statement with bound values; answers the rows changed.
  int Execute(const std::string& sql, const std::vector<TFieldValue>& values);
  int64_t LastInsertRowid() const;

 private:
  sqlite3* db_ = nullptr;
  std::string path_;
};

/// Raises EDatabaseError with the connection's last error.
[[noreturn]] void SQLiteError(sqlite3* db, const std::string& doing);

}  // namespace zyk::detail
