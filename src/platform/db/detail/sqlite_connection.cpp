/*
 * Wraps SQLite handles in owning objects and turns failing result codes into EDatabaseError. A
 * connection is opened and probed first; statements are then prepared on it, bound, stepped row by
 * row and read by column, and may be reset for another run. A statement keeps the connection's raw
 * handle for its error texts, so it must be destroyed before the connection.
 */
#include <zyk/platform/db/detail/sqlite_connection.h>

#include <utility>

#include <zyk/platform/db/db_errors.h>

namespace zyk::detail {

// The message belongs to the latest failed call on the connection, so call this before any other
// SQLite call. A null handle means that SQLite could not even allocate the connection.
void SQLiteError(sqlite3* db, const std::string& doing) {
  const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
  DatabaseError(doing + ": " + reason);
}

SQLiteStatement::SQLiteStatement(sqlite3* db, const std::string& sql) : db_(db) {
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement_, &tail) != SQLITE_OK)
    SQLiteError(db, "Cannot prepare the statement");
  // SQLite reports success but gives no statement for text that is blank or only a comment.
  if (!statement_) DatabaseError("The statement is empty");
  // SQLite compiles just the first statement and points tail at the rest. "SELECT 1; " passes,
  // while "SELECT 1; SELECT 2" is refused, and so is a comment after the semicolon.
  for (; tail && *tail; ++tail) {
    if (*tail == ' ' || *tail == '\n' || *tail == '\r' || *tail == '\t' || *tail == ';') continue;
    // The destructor does not run when a constructor throws, so the handle is released here by
    // hand.
    sqlite3_finalize(std::exchange(statement_, nullptr));
    DatabaseError("Only one statement may be given");
  }
}

SQLiteStatement::SQLiteStatement(SQLiteStatement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}

// The statement held so far is finalised before the other's handle is taken; without the self
// test, that would destroy the very handle to be kept.
SQLiteStatement& SQLiteStatement::operator=(SQLiteStatement&& other) noexcept {
  if (this != &other) {
    if (statement_) sqlite3_finalize(statement_);
    db_ = other.db_;
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

SQLiteStatement::~SQLiteStatement() {
  if (statement_) sqlite3_finalize(statement_);
}

// The count must match exactly, because SQLite would silently treat a parameter left unbound as
// NULL. SQLite numbers parameters from 1, so values[0] goes to parameter 1.
void SQLiteStatement::Bind(const std::vector<TFieldValue>& values) {
  if (static_cast<int>(values.size()) != sqlite3_bind_parameter_count(statement_))
    DatabaseError("The statement takes " + std::to_string(sqlite3_bind_parameter_count(statement_)) + " values, not " +
                  std::to_string(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) Bind(static_cast<int>(i) + 1, values[i]);
}

void SQLiteStatement::Bind(int parameter, const TFieldValue& value) {
  int result = SQLITE_OK;
  switch (value.kind) {
    case TValueKind::Null:
      result = sqlite3_bind_null(statement_, parameter);
      break;
    case TValueKind::Integer:
      result = sqlite3_bind_int64(statement_, parameter, value.integer);
      break;
    case TValueKind::Float:
      result = sqlite3_bind_double(statement_, parameter, value.number);
      break;
    case TValueKind::Text:
      // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the value may be gone
      // before the statement is stepped. The explicit length keeps zero bytes inside the text.
      result = sqlite3_bind_text64(statement_, parameter, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
      break;
    case TValueKind::Blob:
      result = sqlite3_bind_blob64(statement_, parameter, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT);
      break;
  }
  if (result != SQLITE_OK) SQLiteError(db_, "Cannot bind a value");
}

bool SQLiteStatement::Step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  // The text is copied before the reset, since a later SQLite call may overwrite it. The reset
  // ends the failed run, so that the statement holds no lock and can be run again.
  const std::string reason = sqlite3_errmsg(db_);
  sqlite3_reset(statement_);
  DatabaseError("The statement failed: " + reason);
}

// sqlite3_reset alone keeps the old bindings; clearing them as well stops a value of one run from
// slipping into the next.
void SQLiteStatement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

int SQLiteStatement::Columns() const { return sqlite3_column_count(statement_); }

// Chooses by the type of the stored value in the current row, not by the declared column type,
// since SQLite lets these differ from row to row. Valid only after Step has returned true.
TFieldValue SQLiteStatement::Column(int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
      return TFieldValue::Integer(sqlite3_column_int64(statement_, column));
    case SQLITE_FLOAT:
      return TFieldValue::Float(sqlite3_column_double(statement_, column));
    case SQLITE_TEXT: {
      // The text is fetched before its length, because fetching may convert it to UTF-8 and so
      // change the byte count.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
      return TFieldValue::Text(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))));
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
      const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_, column));
      // SQLite gives a null pointer for a blob of length zero; it becomes an empty blob, not a
      // null value.
      return TFieldValue::Blob(bytes ? std::string(bytes, size) : std::string());
    }
    default:
      return {};
  }
}

int64_t SQLiteStatement::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

SQLiteConnection::SQLiteConnection(const std::string& path, bool create, int lockTimeout) : path_(path) {
  // SQLite would take an empty name as a request for a temporary database of its own.
  if (path.empty()) DatabaseError("No database file is named");
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
    // SQLite usually hands out a connection even when opening fails, and it has to be closed too.
    sqlite3_close(db_);
    db_ = nullptr;
    DatabaseError("Cannot open the database '" + path + "': " + reason);
  }
  sqlite3_extended_result_codes(db_, 1);
  // Set before the check below, so that the check also waits for a locked database.
  SetLockTimeout(lockTimeout);
  // A file that is no database is told now, not at the first read.
  try {
    SQLiteStatement check(db_, "SELECT count(*) FROM sqlite_schema");
    check.Step();
  } catch (const EDatabaseError& error) {
    // The check statement is already finalised by the unwinding here; sqlite3_close refuses a
    // connection that still has statements.
    sqlite3_close(db_);
    db_ = nullptr;
    DatabaseError("Cannot open the database '" + path + "': " + error.Message());
  }
}

SQLiteConnection::~SQLiteConnection() { sqlite3_close(db_); }

void SQLiteConnection::SetLockTimeout(int ms) { sqlite3_busy_timeout(db_, ms); }

int SQLiteConnection::Execute(const std::string& sql, const std::vector<TFieldValue>& values) {
  SQLiteStatement statement(db_, sql);
  statement.Bind(values);
  // Rows are stepped over and dropped, because a statement that yields rows is complete only after
  // its last one.
  while (statement.Step()) {
  }
  return sqlite3_changes(db_);
}

int64_t SQLiteConnection::LastInsertRowid() const { return sqlite3_last_insert_rowid(db_); }

}  // namespace zyk::detail
