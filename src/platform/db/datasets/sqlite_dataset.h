// A data set on a table or a query of an SQLite database file. Records are read a page at a time as they are
// shown, so opening a table of any size reads only its first records; a table is edited, inserted into and
// deleted from through prepared statements whose values are bound, never written into the statement's text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zyk/platform/db/datasets/dataset.h>
#include <zyk/platform/rtl/box.h>

namespace zyk {

namespace detail {
struct SQLiteState;
}

class TSQLiteDataSet : public TDataSet {
  ZYK_CLASS(TSQLiteDataSet, TDataSet)

 public:
  /// The database file. A missing file raises EDatabaseError on opening, unless CreateIfMissing.
  const std::string& DatabaseName() const { return databaseName_; }
  void SetDatabaseName(const std::string& value);
  /// A table to show and edit; its name is quoted as an identifier. Used when SQL is empty.
  const std::string& TableName() const { return tableName_; }
  void SetTableName(const std::string& value);
  /// One SELECT statement to show; its records cannot be modified.
  const std::string& SQL() const { return sql_; }
  void SetSQL(const std::string& value);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value) { readOnly_ = value; }
  bool CreateIfMissing() const { return createIfMissing_; }
  void SetCreateIfMissing(bool value) { createIfMissing_ = value; }
  /// Milliseconds to wait for a database that another connection has locked, before the error.
  int LockTimeout() const { return lockTimeout_; }
  void SetLockTimeout(int value);

  /// Runs one statement on the database (opened when needed) with the values bound to its parameters ("?")
  /// in order; answers how many rows it changed. The values never become part of the statement's text.
  int ExecSQL(const std::string& sql, const std::vector<TFieldValue>& params = {});
  /// Lets go of the database file (the data set closes first).
  void Disconnect();

  /// A name as an SQL identifier: in double quotes, with its own double quotes doubled.
  static std::string QuoteIdentifier(const std::string& name);

 protected:
  void Destroy() override;
  void InternalOpen() override;
  void InternalClose() override;
  int InternalRecordCount() override;
  bool InternalHasRecords() override;
  void InternalReadRecord(int index, TRecordData& record) override;
  int InternalIndexOfKey(int64_t key) override;
  void InternalPost(TRecordData& record, const std::vector<bool>& changed, bool inserting, int index) override;
  void InternalDelete(int index, int64_t key) override;
  bool InternalCanModify() const override;
  void InternalRefresh() override;

 private:
  detail::SQLiteState& Sqlite();

  std::string databaseName_;
  std::string tableName_;
  std::string sql_;
  bool readOnly_ = false;
  bool createIfMissing_ = false;
  int lockTimeout_ = 1000;
  Box<detail::SQLiteState> state_;
};

}  // namespace zyk
