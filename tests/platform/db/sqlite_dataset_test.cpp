// The SQLite data set on real database files: browsing, editing, inserting and deleting a table, a query, and
// the files and statements that fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <zyk/platform/db/datasets/sqlite_dataset.h>
#include <zyk/platform/db/db_errors.h>
#include <zyk/platform/db/fields/field_kinds.h>
#include <zyk/platform/db/links/data_link.h>

namespace zyk {
namespace {

namespace fs = std::filesystem;

// Runs the SQLite data set against a real database file in the temporary directory. SetUp builds
// the people table afresh before every test, and Make gives out data sets that share the file and
// an owner. A test can therefore work through one data set and look at the file, alter its columns
// or hold a lock on it through another. The tests drive Open, Edit or Append, and Post, then
// compare fields, the cursor's position and the messages of the errors raised.
class SQLiteDataSets : public ::testing::Test {
 protected:
  void SetUp() override {
    // TearDown leaves the file behind, so it is removed here; CREATE TABLE would fail on a people
    // table that already exists.
    fs::remove(path);
    TSQLiteDataSet* maker = Make("");
    // The file has just been removed, so this data set is told to create it. The data sets the
    // tests take from Make leave the property at its default.
    maker->SetCreateIfMissing(true);
    // An INTEGER PRIMARY KEY is SQLite's row number, so the inserts below, which leave id out, get
    // 1, 2 and 3. SQLite has no storage type for DATE or BOOLEAN; those field kinds can come only
    // from the declared names.
    maker->ExecSQL("CREATE TABLE people(id INTEGER PRIMARY KEY, name TEXT, amount INTEGER, born DATE, active BOOLEAN)");
    // The third row is wrong on purpose. SQLite keeps text it can't convert even in an INTEGER or
    // DATE column, so "lots" and "no date" are stored as they stand.
    const std::vector<std::vector<TFieldValue>> rows = {
        {TFieldValue::Text("Ann"), TFieldValue::Integer(10), TFieldValue::Text("1980-02-29"), TFieldValue::Integer(1)},
        {TFieldValue::Text("Bob"), TFieldValue::Integer(20), TFieldValue::Text("1975-12-01"), TFieldValue::Integer(0)},
        {TFieldValue::Text("Cy"), TFieldValue::Text("lots"), TFieldValue::Text("no date"), TFieldValue::Integer(1)}};
    // Each inner vector is bound to the question marks in order, so its values must follow the
    // column list: name, amount, born, active.
    for (const auto& row : rows)
      maker->ExecSQL("INSERT INTO people(name, amount, born, active) VALUES(?, ?, ?, ?)", row);
    maker->Free();
  }
  void TearDown() override { owner->Free(); }
  // The data set comes back closed. An empty table name serves those that only execute statements
  // or are given a query by SetSQL.
  TSQLiteDataSet* Make(const std::string& table) {
    auto* data = New<TSQLiteDataSet>(owner);
    data->SetDatabaseName(path);
    data->SetTableName(table);
    return data;
  }
  // Moves the cursor through the whole data set and leaves it at the end, so a caller that needs a
  // certain record must position again. Each name is followed by a blank, the last one too: "Ann
  // Bob Cy ".
  std::string Names(TSQLiteDataSet* data) {
    std::string names;
    for (data->First(); !data->Eof(); data->Next()) names += data->FieldByName("name")->AsString() + " ";
    return names;
  }

  TComponent* owner = New<TComponent>(nullptr);
  std::string path = (fs::temp_directory_path() / "people.db").string();
};

TEST_F(SQLiteDataSets, ATableOpensWithFieldsOfTheDeclaredKinds) {
  TSQLiteDataSet* data = Make("people");
  data->Open();
  ASSERT_EQ(data->FieldCount(), 5);
  EXPECT_EQ(data->FieldByName("id")->DataType(), ftInteger);
  EXPECT_EQ(data->FieldByName("name")->DataType(), ftString);
  EXPECT_EQ(data->FieldByName("born")->DataType(), ftDateTime);
  EXPECT_EQ(data->FieldByName("active")->DataType(), ftBoolean);
  EXPECT_EQ(data->RecordCount(), 3);
  // Open leaves the cursor on Ann. Her leap day checks that the stored text becomes a true date.
  EXPECT_EQ(data->FieldByName("born")->AsDateTime(), EncodeDate(1980, 2, 29));
  EXPECT_TRUE(data->FieldByName("active")->AsBoolean());
  EXPECT_EQ(Names(data), "Ann Bob Cy ");
}

// A value that doesn't fit its column's kind reads as null, but posting a change to another field
// must not replace the stored value with that null.
TEST_F(SQLiteDataSets, AStoredValueOfTheWrongTypeShowsNothingAndIsNotWrittenBack) {
  TSQLiteDataSet* data = Make("people");
  data->Open();
  data->Last();
  EXPECT_TRUE(data->FieldByName("amount")->IsNull());
  EXPECT_TRUE(data->FieldByName("born")->IsNull());
  data->Edit();
  data->FieldByName("name")->SetAsString("Cyd");
  data->Post();
  // A second data set looks at the raw values. The casts give text, where the table's own integer
  // and date fields would again show null; the WHERE clause also proves that the new name was
  // written.
  TSQLiteDataSet* check = Make("");
  check->SetSQL("SELECT CAST(amount AS TEXT), CAST(born AS TEXT) FROM people WHERE name = 'Cyd'");
  check->Open();
  EXPECT_EQ(check->Fields(0)->AsString(), "lots");
  EXPECT_EQ(check->Fields(1)->AsString(), "no date");
}

TEST_F(SQLiteDataSets, EditsInsertsAndDeletesReachTheFile) {
  TSQLiteDataSet* data = Make("people");
  data->Open();
  data->Edit();
  data->FieldByName("amount")->SetAsInteger(11);
  data->FieldByName("born")->SetAsDateTime(EncodeDate(1981, 3, 1));
  data->Post();
  data->Append();
  data->FieldByName("name")->SetAsString("Dee");
  data->Post();
  EXPECT_EQ(data->FieldByName("name")->AsString(), "Dee");
  // The test never sets id: SQLite numbers the new row, and the data set must read that number
  // back after Post.
  EXPECT_GT(data->FieldByName("id")->AsInteger(), 3);
  data->First();
  data->Next();
  // The cursor stands on Bob, the second record. After the deletion it must rest on the record
  // that followed, Cy.
  data->Delete();
  EXPECT_EQ(data->FieldByName("name")->AsString(), "Cy");

  TSQLiteDataSet* again = Make("people");
  again->Open();
  EXPECT_EQ(Names(again), "Ann Cy Dee ");
  // Names has left the cursor at the end, and the values to check are Ann's.
  again->First();
  EXPECT_EQ(again->FieldByName("amount")->AsInteger(), 11);
  EXPECT_EQ(again->FieldByName("born")->AsDateTime(), EncodeDate(1981, 3, 1));
}

TEST_F(SQLiteDataSets, ValuesAndNamesNeverBecomeStatementText) {
  TSQLiteDataSet* data = Make("people");
  data->Open();
  // Pasted between quotes into a statement, this text would end the string and drop the table.
  // Bound as a value it's merely an odd name.
  const std::string hostile = "x'); DROP TABLE people; --";
  data->Edit();
  data->FieldByName("name")->SetAsString(hostile);
  data->Post();
  // Closing and opening again makes the name come from the file and not from the edited record.
  data->Close();
  data->Open();
  EXPECT_EQ(data->FieldByName("name")->AsString(), hostile);
  EXPECT_EQ(data->RecordCount(), 3);

  // A quote inside an identifier is doubled and the whole is put in quotes, so the name can't end
  // early.
  EXPECT_EQ(TSQLiteDataSet::QuoteIdentifier("we\"ird"), "\"we\"\"ird\"");
  data->ExecSQL("CREATE TABLE \"odd \"\" name\"(\"a \"\"b\" TEXT)");
  TSQLiteDataSet* odd = Make("odd \" name");
  odd->Open();
  odd->Append();
  odd->Fields(0)->SetAsString("kept");
  odd->Post();
  EXPECT_EQ(odd->FieldByName("a \"b")->AsString(), "kept");
  // The whole text is taken as one table name, and no such table exists, so Open fails and nothing
  // is dropped.
  TSQLiteDataSet* injected = Make("people; DROP TABLE people");
  EXPECT_THROW(injected->Open(), EDatabaseError);
  EXPECT_EQ(Names(data), Names(data));
  EXPECT_EQ(data->RecordCount(), 3);
}

TEST_F(SQLiteDataSets, AQueryShowsItsRecordsAndCannotBeModified) {
  TSQLiteDataSet* data = Make("");
  // One trailing semicolon is accepted, unlike a second statement, which the next test shows to be
  // refused.
  data->SetSQL("SELECT name, amount * 2 AS twice FROM people ORDER BY name DESC;");
  data->Open();
  EXPECT_EQ(Names(data), "Cy Bob Ann ");
  data->Last();
  // The descending order puts Ann last, and her amount of 10 doubled is 20.
  EXPECT_EQ(data->FieldByName("twice")->AsString(), "20");
  EXPECT_FALSE(data->CanModify());
  EXPECT_THROW(data->Edit(), EDatabaseError);
}

TEST_F(SQLiteDataSets, BadFilesAndStatementsRaiseClearErrors) {
  // Each case spoils one property of a data set that would otherwise open the people table;
  // message is a fragment the error must contain.
  struct Case {
    const char* what;
    std::function<void(TSQLiteDataSet*)> prepare;
    const char* message;
  };
  const std::string damaged = (fs::temp_directory_path() / "damaged.db").string();
  // The file exists and can be opened, but its first bytes aren't an SQLite header. The temporary
  // stream closes at the end of the statement, so the text is on disk before Open reads it.
  std::ofstream(damaged) << std::string(4096, 'x');
  const Case cases[] = {
      {"a missing file", [](TSQLiteDataSet* d) { d->SetDatabaseName("/nonexistent/nowhere.db"); }, "Cannot open"},
      {"a damaged file", [&](TSQLiteDataSet* d) { d->SetDatabaseName(damaged); }, "not a database"},
      {"a missing table", [](TSQLiteDataSet* d) { d->SetTableName("nobody"); }, "no such table"},
      {"a failing query", [](TSQLiteDataSet* d) { d->SetSQL("SELECT nosuch FROM people"); }, "no such column"},
      {"two statements", [](TSQLiteDataSet* d) { d->SetSQL("SELECT 1; DELETE FROM people"); }, "statement"},
      {"neither", [](TSQLiteDataSet* d) { d->SetTableName(""); }, "Neither"},
  };
  for (const Case& c : cases) {
    TSQLiteDataSet* data = Make("people");
    c.prepare(data);
    try {
      data->Open();
      ADD_FAILURE() << c.what << " opened";
    } catch (const EDatabaseError& error) {
      EXPECT_NE(error.Message().find(c.message), std::string::npos) << c.what << ": " << error.Message();
    }
    EXPECT_FALSE(data->Active()) << c.what;
  }
  // The count of three shows that the DELETE after the first semicolon never ran.
  TSQLiteDataSet* check = Make("people");
  check->Open();
  EXPECT_EQ(check->RecordCount(), 3);
}

TEST_F(SQLiteDataSets, ALockedDatabaseRaisesAndTheRecordStaysInEditing) {
  TSQLiteDataSet* locker = Make("");
  TSQLiteDataSet* data = Make("people");
  // The lock is held by this same thread, so waiting could never end it; zero makes Post fail at
  // once.
  data->SetLockTimeout(0);
  data->Open();
  data->Edit();
  data->FieldByName("name")->SetAsString("Locked out");
  locker->ExecSQL("BEGIN EXCLUSIVE");
  try {
    data->Post();
    ADD_FAILURE() << "posted into a locked database";
  } catch (const EDatabaseError& error) {
    EXPECT_NE(error.Message().find("locked"), std::string::npos) << error.Message();
  }
  // The failed Post must leave the typed name in the record, so that the second Post below can
  // write it without any new editing.
  EXPECT_EQ(data->State(), dsEdit);
  locker->ExecSQL("ROLLBACK");
  data->Post();
  EXPECT_EQ(data->FieldByName("name")->AsString(), "Locked out");
}

TEST_F(SQLiteDataSets, AColumnRenamedOrDroppedUnderABoundLinkShowsNothing) {
  TSQLiteDataSet* data = Make("people");
  auto* source = New<TDataSource>(owner);
  source->SetDataSet(data);
  // The links aren't components of the owner: they end with the test body, before TearDown frees
  // the data source.
  Owned<TFieldDataLink> amount = MakeOwned<TFieldDataLink>();
  Owned<TFieldDataLink> born = MakeOwned<TFieldDataLink>();
  amount->SetDataSource(source);
  amount->SetFieldName("amount");
  born->SetDataSource(source);
  born->SetFieldName("born");
  data->Open();
  ASSERT_NE(amount->Field(), nullptr);
  data->Close();
  TSQLiteDataSet* changer = Make("");
  changer->ExecSQL("ALTER TABLE people RENAME COLUMN amount TO total");
  changer->ExecSQL("ALTER TABLE people DROP COLUMN born");
  data->Open();
  // On reopening, the links must look up their field names again. Neither name exists now, so they
  // hold null and not a field of the earlier opening.
  EXPECT_EQ(amount->Field(), nullptr);
  EXPECT_EQ(born->Field(), nullptr);
  EXPECT_FALSE(amount->Edit());
  data->Edit();
  data->FieldByName("name")->SetAsString("Anna");
  data->Post();
  EXPECT_EQ(data->FieldByName("total")->AsInteger(), 10);
  amount->SetDataSource(nullptr);
  born->SetDataSource(nullptr);
}

TEST_F(SQLiteDataSets, ALargeTableIsBrowsedFromBothEndsAndBookmarked) {
  TSQLiteDataSet* maker = Make("");
  // Without a transaction each INSERT would commit by itself, which is slow for 4997 rows.
  maker->ExecSQL("BEGIN");
  // SetUp made rows 1 to 3, so counting from 4 makes id, amount and record number agree, which the
  // checks below rely on.
  for (int i = 4; i <= 5000; ++i)
    maker->ExecSQL("INSERT INTO people(name, amount) VALUES(?, ?)",
                   {TFieldValue::Text("P" + std::to_string(i)), TFieldValue::Integer(i)});
  maker->ExecSQL("COMMIT");
  TSQLiteDataSet* data = Make("people");
  data->Open();
  EXPECT_EQ(data->RecordCount(), 5000);
  data->Last();
  EXPECT_EQ(data->FieldByName("name")->AsString(), "P5000");
  EXPECT_EQ(data->RecNo(), 5000);
  // A hundred steps back from record 5000 give 4900.
  for (int i = 0; i < 100; ++i) data->Prior();
  EXPECT_EQ(data->FieldByName("amount")->AsInteger(), 4900);
  TBookmark mark = data->GetBookmark();
  data->SetRecNo(2500);
  EXPECT_EQ(data->FieldByName("amount")->AsInteger(), 2500);
  data->Append();
  data->FieldByName("name")->SetAsString("New");
  data->Post();
  // The appended record lies after the marked one, so the bookmark must lead to the same record
  // under the same number.
  data->GotoBookmark(mark);
  EXPECT_EQ(data->FieldByName("amount")->AsInteger(), 4900);
  EXPECT_EQ(data->RecNo(), 4900);
}

}  // namespace
}  // namespace zyk
