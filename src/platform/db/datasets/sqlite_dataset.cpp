/*
 * Reads and writes a SQLite table or query as numbered records, holding one page of them at a
 * time. Opening probes the columns and makes the fields; reading an index outside the page then
 * loads another by one of three routes. A table's records are named by rowid and can be written,
 * while a query's are named by position and are read-only. Successful writes end by forgetting the
 * page, count and stream, which may be stale by then. The connection opens on first use and
 * outlives closing the data set.
 */
#include <zyk/platform/db/datasets/sqlite_dataset.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include <zyk/platform/db/db_errors.h>
#include <zyk/platform/db/detail/sqlite_connection.h>
#include <zyk/platform/rtl/datetime/datetime.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

namespace detail {

struct SQLiteRow {
  std::vector<TFieldValue> values;
  int64_t key = -1;
};

struct SQLiteState {
  // Declared first so that it is destroyed last: members go in reverse order, and the statements
  // below must be finalized before their connection closes.
  std::unique_ptr<SQLiteConnection> connection;
  bool table = false;
  std::string from;        ///< what the records are selected from: a quoted table or a parenthesised query
  std::string selectList;  ///< the key, then the columns
  std::vector<std::string> columns;
  std::vector<TFieldType> types;
  int count = -1;  ///< -1 until asked
  int pageStart = 0;
  std::vector<SQLiteRow> page;
  SQLiteStatement stream;  ///< reads forward from streamPos
  int streamPos = -1;
  std::string lastSql;
  SQLiteStatement lastStatement;  ///< ExecSQL keeps its last statement prepared for the next same one

  // pageStart may keep its old value because an empty page matches no index. The connection and
  // lastStatement stay, so ExecSQL can still reuse its statement.
  void Forget() {
    count = -1;
    page.clear();
    stream = {};
    streamPos = -1;
  }
};

}  // namespace detail

namespace {

using detail::SQLiteRow;
using detail::SQLiteState;
using detail::SQLiteStatement;

constexpr int kPageSize = 64;
/// The Julian day of 30 December 1899, the zero of TDateTime.
constexpr double kJulianDelta = 2415018.5;

// The tests run in order, so a declaration with several parts takes the first match: DATETIME TEXT
// is a date-time. An expression in a query has no declared type; the null becomes an empty text
// and ends as a string.
TFieldType TypeOfDeclaration(const char* declared) {
  const std::string type = UpperCase(declared ? declared : "");
  auto has = [&](const char* part) { return type.find(part) != std::string::npos; };
  if (has("BOOL")) return ftBoolean;
  if (has("DATE") || has("TIME")) return ftDateTime;
  if (has("INT")) return ftInteger;
  if (has("CHAR") || has("CLOB") || has("TEXT")) return ftString;
  if (has("BLOB")) return ftBlob;
  if (has("REAL") || has("FLOA") || has("DOUB") || has("NUM") || has("DEC")) return ftFloat;
  return ftString;
}

bool ParseIsoDateTime(const std::string& text, TDateTime& value) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  double second = 0;
  char separator = ' ';
  // The count tells the forms apart: 3 is a date alone, 6 adds hour and minute, 7 the seconds. The
  // text 2024-05-01 10 stops at 5 and is refused, as is a separator other than a space or T.
  const int read =
      std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%lf", &year, &month, &day, &separator, &hour, &minute, &second);
  if (read < 3 || (read > 3 && read < 6) || (read > 3 && separator != ' ' && separator != 'T')) return false;
  TDateTime date = 0;
  if (!TryEncodeDate(year, month, day, date)) return false;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second >= 60) return false;
  const double time = (hour * 3600 + minute * 60 + second) / SecsPerDay;
  // Before day 0 the time still counts away from zero: 29 December 1899 06:00 is day -1 with 0.25,
  // giving -1.25 and not -0.75.
  value = date >= 0 ? date + time : date - time;
  return true;
}

std::string IsoDateTime(TDateTime value) {
  int year, month, day, hour, minute, second, msec;
  DecodeDateTime(value, year, month, day, hour, minute, second, msec);
  char text[32];
  if (hour == 0 && minute == 0 && second == 0 && msec == 0) {
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  } else {
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  }
  return text;
}

// A stored value in the form its field takes. One that does not fit (text in a number column) shows as null and
// is written back only if the user gives the field a new value.
TFieldValue Coerce(TFieldValue value, TFieldType type) {
  switch (type) {
    case ftInteger:
    case ftBoolean:
      if (value.kind == TValueKind::Text) {
        int64_t number = 0;
        char* end = nullptr;
        number = std::strtoll(value.bytes.c_str(), &end, 10);
        // The whole text must be a number: 12 passes, while 12a stops at the letter and becomes
        // null. Empty text needs its own test, since there too `end` points at the terminator.
        if (end && *end == '\0' && !value.bytes.empty()) return TFieldValue::Integer(number);
        if (type == ftBoolean && (SameText(value.bytes, "true") || SameText(value.bytes, "false")))
          return TFieldValue::Integer(SameText(value.bytes, "true") ? 1 : 0);
        return {};
      }
      return value.kind == TValueKind::Blob ? TFieldValue{} : value;
    case ftFloat:
      if (value.kind == TValueKind::Integer) return TFieldValue::Float(static_cast<double>(value.integer));
      if (value.kind == TValueKind::Text) {
        char* end = nullptr;
        const double number = std::strtod(value.bytes.c_str(), &end);
        if (end && *end == '\0' && !value.bytes.empty() && std::isfinite(number)) return TFieldValue::Float(number);
        return {};
      }
      return value.kind == TValueKind::Blob ? TFieldValue{} : value;
    // SQLite dates may be ISO text, a Julian day or Unix seconds. Julian day 2415019.5 less the
    // delta is 1.0, 31 December 1899; the integer 0 gives 25569, 1 January 1970.
    case ftDateTime: {
      TDateTime date = 0;
      if (value.kind == TValueKind::Text)
        return ParseIsoDateTime(value.bytes, date) ? TFieldValue::Float(date) : TFieldValue{};
      if (value.kind == TValueKind::Float) return TFieldValue::Float(value.number - kJulianDelta);
      if (value.kind == TValueKind::Integer)
        return TFieldValue::Float(static_cast<double>(value.integer) / SecsPerDay + 25569.0);
      return {};
    }
    case ftBlob:
      if (value.kind == TValueKind::Text) return TFieldValue::Blob(std::move(value.bytes));
      return value.kind == TValueKind::Blob ? value : TFieldValue{};
    default:
      if (value.kind == TValueKind::Integer) return TFieldValue::Text(std::to_string(value.integer));
      if (value.kind == TValueKind::Float) {
        char text[40];
        // Fifteen digits show 0.1 as 0.1; seventeen would bring out the binary rounding as
        // 0.10000000000000001.
        std::snprintf(text, sizeof text, "%.15g", value.number);
        return TFieldValue::Text(text);
      }
      if (value.kind == TValueKind::Blob) return TFieldValue::Text(std::move(value.bytes));
      return value;
  }
}

// A value as it is stored: date-times as ISO text.
TFieldValue Stored(const TFieldValue& value, TFieldType type) {
  if (type == ftDateTime && value.kind == TValueKind::Float) return TFieldValue::Text(IsoDateTime(value.number));
  return value;
}

}  // namespace

ZYK_CLASS_DEFINITION(TSQLiteDataSet)
void TSQLiteDataSet::Describe(ClassBuilder<TSQLiteDataSet>& c) {
  using S = TSQLiteDataSet;
  c.Published("CreateIfMissing", &S::CreateIfMissing, &S::SetCreateIfMissing).Default(false);
  c.Published("DatabaseName", &S::DatabaseName, &S::SetDatabaseName);
  c.Published("LockTimeout", &S::LockTimeout, &S::SetLockTimeout).Default(1000);
  c.Published("ReadOnly", &S::ReadOnly, &S::SetReadOnly).Default(false);
  c.Published("SQL", &S::SQL, &S::SetSQL);
  c.Published("TableName", &S::TableName, &S::SetTableName);
  c.Publish({"Active", "Filtered", "OnFilterRecord"});
}

void TSQLiteDataSet::Destroy() {
  Inherited::Destroy();
  state_.Reset();
}

// Connects on first need. A failed connection throws and leaves the pointer null, so the next call
// tries again with the properties as they are then.
detail::SQLiteState& TSQLiteDataSet::Sqlite() {
  if (!state_) state_ = MakeBox<SQLiteState>();
  if (!state_->connection)
    state_->connection = std::make_unique<detail::SQLiteConnection>(databaseName_, createIfMissing_, lockTimeout_);
  return *state_;
}

// An equal name passes even while open. A different one needs a closed data set and drops the
// connection; the next call to Sqlite connects under the new name.
void TSQLiteDataSet::SetDatabaseName(const std::string& value) {
  if (value == databaseName_) return;
  CheckInactive();
  Disconnect();
  databaseName_ = value;
}

void TSQLiteDataSet::SetTableName(const std::string& value) {
  CheckInactive();
  tableName_ = value;
}

void TSQLiteDataSet::SetSQL(const std::string& value) {
  CheckInactive();
  sql_ = value;
}

void TSQLiteDataSet::SetLockTimeout(int value) {
  lockTimeout_ = std::max(0, value);
  if (state_ && state_->connection) state_->connection->SetLockTimeout(lockTimeout_);
}

void TSQLiteDataSet::Disconnect() {
  Close();
  state_.Reset();
}

// Doubling an inner quote keeps the name one identifier: a"b becomes "a""b".
std::string TSQLiteDataSet::QuoteIdentifier(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// Runs the statement to its end, discarding any rows, and empties the cache. The links are not
// told here.
int TSQLiteDataSet::ExecSQL(const std::string& sql, const std::vector<TFieldValue>& params) {
  SQLiteState& state = Sqlite();
  sqlite3* db = state.connection->Get();
  state.stream = {};
  if (sql != state.lastSql || !state.lastStatement) {
    // Emptied first: if preparing the new text throws, lastStatement is null, so a repeat of the
    // old text is prepared anew although it still equals lastSql.
    state.lastStatement = {};
    state.lastStatement = SQLiteStatement(db, sql);
    state.lastSql = sql;
  }
  SQLiteStatement& statement = state.lastStatement;
  // A run cut short by an exception can leave the statement midway, and SQLite refuses to bind
  // until it is reset.
  statement.Reset();
  statement.Bind(params);
  while (statement.Step()) {
  }
  statement.Reset();
  state.Forget();
  return sqlite3_changes(db);
}

void TSQLiteDataSet::InternalOpen() {
  // The query goes into parentheses below, where a closing semicolon would be a syntax error;
  // SELECT 1;; becomes SELECT 1.
  std::string query = Trim(sql_);
  while (!query.empty() && query.back() == ';') query = TrimRight(query.substr(0, query.size() - 1));
  if (query.empty() && tableName_.empty()) DatabaseError("Neither a table nor a query is given", Name());
  SQLiteState& state = Sqlite();
  state.Forget();
  state.table = query.empty();
  state.from = state.table ? QuoteIdentifier(tableName_) : "(" + query + ")";
  // The columns, as the statement declares them.
  SQLiteStatement probe(state.connection->Get(), "SELECT * FROM " + state.from + " LIMIT 0");
  // Stepped, so that a table changed by another connection since this one last read is seen as it is now.
  probe.Step();
  state.columns.clear();
  state.types.clear();
  state.selectList = state.table ? "rowid" : "0";
  for (int i = 0; i < probe.Columns(); ++i) {
    const char* name = sqlite3_column_name(probe.Get(), i);
    state.columns.emplace_back(name ? name : "");
    state.types.push_back(TypeOfDeclaration(sqlite3_column_decltype(probe.Get(), i)));
    state.selectList += ", " + QuoteIdentifier(state.columns.back());
  }
  // A query has no key column, so its values begin at column 0; ReadRows makes the same
  // distinction with `first`.
  if (!state.table) state.selectList = "*";
  for (std::size_t i = 0; i < state.columns.size(); ++i) AddField(state.columns[i], state.types[i]);
}

void TSQLiteDataSet::InternalClose() {
  if (state_) state_->Forget();
}

bool TSQLiteDataSet::InternalCanModify() const { return !readOnly_ && state_ && state_->table; }

void TSQLiteDataSet::InternalRefresh() {
  if (state_) state_->Forget();
}

// Counting can cost a full scan, so the answer is kept until Forget sets it back to -1.
int TSQLiteDataSet::InternalRecordCount() {
  SQLiteState& state = Sqlite();
  if (state.count < 0) {
    SQLiteStatement count(state.connection->Get(), "SELECT count(*) FROM " + state.from);
    count.Step();
    state.count = static_cast<int>(count.Integer(0));
  }
  return state.count;
}

namespace {

// For a query the key is the record's index: a page read from 64 gets keys 64, 65 and on, which
// needs `rows` to come in empty. A table takes the rowid instead and ignores keyedFrom, so the
// backward reads pass 0.
void ReadRows(SQLiteStatement& statement, const SQLiteState& state, int limit, std::vector<SQLiteRow>& rows,
              int keyedFrom) {
  const int columns = static_cast<int>(state.columns.size());
  const int first = state.table ? 1 : 0;
  while (static_cast<int>(rows.size()) < limit && statement.Step()) {
    SQLiteRow row;
    row.key = state.table ? statement.Integer(0) : keyedFrom + static_cast<int64_t>(rows.size());
    row.values.reserve(columns);
    for (int c = 0; c < columns; ++c) row.values.push_back(Coerce(statement.Column(c + first), state.types[c]));
    rows.push_back(std::move(row));
  }
}

}  // namespace

void TSQLiteDataSet::InternalReadRecord(int index, TRecordData& record) {
  SQLiteState& state = Sqlite();
  sqlite3* db = state.connection->Get();
  const int count = state.count;  // -1 while nothing asked for it
  if (index < 0 || (count >= 0 && index >= count))
    DatabaseError("Record " + std::to_string(index + 1) + " does not exist", Name());
  const bool cached = index >= state.pageStart && index < state.pageStart + static_cast<int>(state.page.size());
  if (!cached) {
    std::vector<SQLiteRow> rows;
    const std::string select = "SELECT " + state.selectList + " FROM " + state.from;
    // With 200 records, index 150 lies within the last 64: fifty rows are read in descending order
    // and reversed, and the page covers 150 to 199. An unknown count is -1 and rules this route
    // out.
    if (state.table && count >= 0 && index >= count - kPageSize) {
      // The last page, read backwards by the key: no walk through the records before it.
      SQLiteStatement last(db, select + " ORDER BY rowid DESC LIMIT ?");
      last.Bind(1, TFieldValue::Integer(count - index));
      ReadRows(last, state, count - index, rows, 0);
      std::reverse(rows.begin(), rows.end());
      state.pageStart = index;
    } else if (state.table && !state.page.empty() && index == state.pageStart - 1) {
      SQLiteStatement before(db, select + " WHERE rowid < ? ORDER BY rowid DESC LIMIT ?");
      // This is a step back over the page's edge. From a page starting at 100, index 99 gives
      // start 36 and reads 64 rows with keys below the first cached one; index 9 gives start 0 and
      // ten rows.
      const int start = std::max(0, index - kPageSize + 1);
      before.Bind(1, TFieldValue::Integer(state.page.front().key));
      before.Bind(2, TFieldValue::Integer(index - start + 1));
      ReadRows(before, state, index - start + 1, rows, 0);
      std::reverse(rows.begin(), rows.end());
      state.pageStart = start;
    } else {
      // Scrolling forward goes on with the open statement: after reading 0 to 63 streamPos is 64,
      // so index 64 needs no new query. Another index starts one at that offset; LIMIT -1 is
      // SQLite's way to write an offset without a limit.
      if (!state.stream || state.streamPos != index) {
        state.stream = SQLiteStatement(db, select + (state.table ? " ORDER BY rowid" : "") + " LIMIT -1 OFFSET ?");
        state.stream.Bind(1, TFieldValue::Integer(index));
        state.streamPos = index;
      }
      ReadRows(state.stream, state, kPageSize, rows, index);
      state.pageStart = index;
      state.streamPos = index + static_cast<int>(rows.size());
    }
    state.page = std::move(rows);
    // Fewer rows than expected can come back when another connection has deleted some.
    if (index - state.pageStart >= static_cast<int>(state.page.size()))
      DatabaseError("Record " + std::to_string(index + 1) + " is gone", Name());
  }
  const SQLiteRow& row = state.page[index - state.pageStart];
  record.values = row.values;
  record.key = row.key;
}

// Avoids the count unless it is already known: one page from the start answers the question and
// stays cached for the reads that follow.
bool TSQLiteDataSet::InternalHasRecords() {
  SQLiteState& state = Sqlite();
  if (state.count >= 0) return state.count > 0;
  if (state.page.empty() || state.pageStart != 0) {
    // The first page, read as the stream that the next pages continue.
    const std::string order = state.table ? " ORDER BY rowid" : "";
    state.stream = SQLiteStatement(state.connection->Get(),
                                   "SELECT " + state.selectList + " FROM " + state.from + order + " LIMIT -1 OFFSET ?");
    state.stream.Bind(1, TFieldValue::Integer(0));
    std::vector<SQLiteRow> rows;
    ReadRows(state.stream, state, kPageSize, rows, 0);
    state.pageStart = 0;
    state.streamPos = static_cast<int>(rows.size());
    state.page = std::move(rows);
  }
  return !state.page.empty();
}

// In rowid order the index is the number of smaller keys: among 3, 7 and 9, key 7 has one before
// it and is at 1. The cached page is tried first to spare both queries. The existence test is
// needed because that number alone would also give a deleted key a place.
int TSQLiteDataSet::InternalIndexOfKey(int64_t key) {
  SQLiteState& state = Sqlite();
  if (!state.table) return key >= 0 && key < InternalRecordCount() ? static_cast<int>(key) : -1;
  for (std::size_t i = 0; i < state.page.size(); ++i)
    if (state.page[i].key == key) return state.pageStart + static_cast<int>(i);
  sqlite3* db = state.connection->Get();
  SQLiteStatement exists(db, "SELECT count(*) FROM " + state.from + " WHERE rowid = ?");
  exists.Bind(1, TFieldValue::Integer(key));
  exists.Step();
  if (exists.Integer(0) == 0) return -1;
  SQLiteStatement before(db, "SELECT count(*) FROM " + state.from + " WHERE rowid < ?");
  before.Bind(1, TFieldValue::Integer(key));
  before.Step();
  return static_cast<int>(before.Integer(0));
}

// Only changed columns are named, so an insert leaves the rest to the table's defaults and an
// update does not overwrite what others wrote in them. With name and age changed, the update says
// SET "name" = ?, "age" = ?.
void TSQLiteDataSet::InternalPost(TRecordData& record, const std::vector<bool>& changed, bool inserting, int) {
  SQLiteState& state = Sqlite();
  if (!state.table) DatabaseError("Cannot modify a read-only dataset", Name());
  std::string columns;
  std::string values;
  std::vector<TFieldValue> bound;
  for (std::size_t i = 0; i < state.columns.size() && i < record.values.size(); ++i) {
    if (i >= changed.size() || !changed[i]) continue;
    if (!columns.empty()) {
      columns += ", ";
      values += ", ";
    }
    columns += QuoteIdentifier(state.columns[i]) + (inserting ? "" : " = ?");
    values += "?";
    bound.push_back(Stored(record.values[i], state.types[i]));
  }
  sqlite3* db = state.connection->Get();
  // A half-read SELECT keeps a read transaction open on the connection, so it is dropped before
  // writing.
  state.stream = {};
  if (inserting) {
    const std::string sql = columns.empty()
                                ? "INSERT INTO " + state.from + " DEFAULT VALUES"
                                : "INSERT INTO " + state.from + " (" + columns + ") VALUES (" + values + ")";
    state.connection->Execute(sql, bound);
    record.key = state.connection->LastInsertRowid();
  } else if (!bound.empty()) {
    bound.push_back(TFieldValue::Integer(record.key));
    state.connection->Execute("UPDATE " + state.from + " SET " + columns + " WHERE rowid = ?", bound);
    if (sqlite3_changes(db) == 0) DatabaseError("The record was deleted by another user", Name());
  }
  state.Forget();
}

// The index is ignored: other connections may have shifted the positions, while the rowid does not
// depend on them.
void TSQLiteDataSet::InternalDelete(int, int64_t key) {
  SQLiteState& state = Sqlite();
  if (!state.table) DatabaseError("Cannot modify a read-only dataset", Name());
  state.stream = {};
  state.connection->Execute("DELETE FROM " + state.from + " WHERE rowid = ?", {TFieldValue::Integer(key)});
  state.Forget();
}

}  // namespace zyk
