// Both data sets that users pick, driven through bound controls as a person drives them: browse, edit and post,
// cancel, insert, delete, a read-only data set and a field that rejects a value.
#include <gtest/gtest.h>

#include <filesystem>

#include <zyk/data/data_classes.h>
#include <zyk/data/zykdbcta.h>
#include <zyk/data/zykdbctr.h>
#include <zyk/platform/db/datasets/memory_dataset.h>
#include <zyk/platform/db/datasets/sqlite_dataset.h>
#include <zyk/platform/db/db_errors.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

// Runs the same user-like scenarios against a memory data set and an SQLite table, so both must
// behave alike behind bound controls. MakeData builds either kind with the same three people and
// returns it on the first one. The fixture binds a label and a spin edit to it, and its tests are
// repeated for each kind. Typed values reach the field when the focus moves to a spare edit, after
// which a test posts or cancels.
enum class Kind { Memory, SQLite };

// A data set of three people, of the kind asked for: name (text) and amount (integer).
TDataSet* MakeData(Kind kind, TComponent* owner) {
  if (kind == Kind::Memory) {
    auto* data = New<TMemoryDataSet>(owner);
    data->FieldDefs().Add("name", ftString, 20);
    data->FieldDefs().Add("amount", ftInteger);
    data->Open();
    for (const auto& [name, amount] : {std::pair{"Ann", 10}, std::pair{"Bob", 20}, std::pair{"Cy", 30}}) {
      data->Append();
      data->FieldByName("name")->SetAsString(name);
      data->FieldByName("amount")->SetAsInteger(amount);
      data->Post();
    }
    // Appending leaves the data set on Cy, so it goes back to Ann to start where the freshly
    // opened SQLite table does.
    data->First();
    return data;
  }
  const std::string path = (std::filesystem::temp_directory_path() / "through.db").string();
  // A database left by an earlier run would make CREATE TABLE fail, so it is removed first.
  std::filesystem::remove(path);
  auto* data = New<TSQLiteDataSet>(owner);
  data->SetDatabaseName(path);
  // The file was just removed, so permission to create it must be given before the first statement
  // runs.
  data->SetCreateIfMissing(true);
  data->ExecSQL("CREATE TABLE people(name TEXT, amount INTEGER)");
  data->ExecSQL("INSERT INTO people VALUES('Ann', 10), ('Bob', 20), ('Cy', 30)");
  data->SetTableName("people");
  data->Open();
  return data;
}

// Holds the form, the bound controls and the errors that reached the application. The parameter
// decides which kind of data set is made.
class ThroughControls : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    InitializeUnit(DataClassesUnit);
    Application->OnException = [this](TObject*, const std::exception& error) { errors.push_back(error.what()); };
    form = New<TForm>(Application);
    form->SetBounds(0, 0, 300, 200);
    data = MakeData(GetParam(), form);
    auto* source = New<TDataSource>(form);
    source->SetDataSet(data);
    name = New<TZYKDBLabel>(form);
    name->SetParent(form);
    name->SetBounds(10, 10, 200, 20);
    name->SetDataSource(source);
    name->SetDataField("name");
    amount = New<TZYKDBSpinEdit>(form);
    amount->SetParent(form);
    amount->SetBounds(10, 40, 120, 24);
    amount->SetMaxValue(1000);
    amount->SetDataSource(source);
    amount->SetDataField("amount");
    other = New<TEdit>(form);
    other->SetParent(form);
    other->SetBounds(10, 80, 120, 22);
    ui.Show(form);
  }
  void TearDown() override {
    Application->OnException = {};
    form->Free();
  }
  void TypeAmount(const std::string& digits) {
    amount->SetFocus();
    // The caret goes to the end, so the digits extend the number shown: "5" typed after 20 makes
    // 205. Moving the focus away then hands the value to the field.
    ui.Key(win::VK_END);
    ui.Type(digits);
    other->SetFocus();
  }
  TestUi ui;
  TForm* form = nullptr;
  TDataSet* data = nullptr;
  TZYKDBLabel* name = nullptr;
  TZYKDBSpinEdit* amount = nullptr;
  TEdit* other = nullptr;
  std::vector<std::string> errors;
};

TEST_P(ThroughControls, BrowseEditPostAndCancel) {
  data->Next();
  EXPECT_EQ(name->Caption(), "Bob");
  EXPECT_EQ(amount->Text(), "20");
  TypeAmount("5");
  data->Post();
  // Rereading the data makes the 205 come from what was stored, not from the edit buffer.
  data->Refresh();
  EXPECT_EQ(data->FieldByName("amount")->AsInteger(), 205);
  TypeAmount("9");
  // The typed 2059 is dropped and the control shows the posted 205 again.
  data->Cancel();
  EXPECT_EQ(amount->Text(), "205");
  data->Close();
  data->Open();
  // Reopening starts at the first record, so one step is needed to get back to Bob.
  data->Next();
  EXPECT_EQ(amount->Text(), "205");
}

TEST_P(ThroughControls, InsertAndDelete) {
  data->Append();
  EXPECT_EQ(name->Caption(), "");
  data->FieldByName("name")->SetAsString("Dee");
  // The new record has no amount yet, so the typed digit is the whole number.
  TypeAmount("7");
  data->Post();
  EXPECT_EQ(data->RecordCount(), 4);
  EXPECT_EQ(name->Caption(), "Dee");
  EXPECT_EQ(data->FieldByName("amount")->AsInteger(), 7);
  data->First();
  // With Ann gone, the record after her becomes current.
  data->Delete();
  EXPECT_EQ(name->Caption(), "Bob");
  EXPECT_EQ(data->RecordCount(), 3);
}

TEST_P(ThroughControls, ReadOnlyDataAndRejectedValuesWriteNothing) {
  // The exception is thrown while the control hands over its value. It ends up in Application's
  // handler, which adds it to errors.
  data->FieldByName("amount")->OnValidate = [](TField* field) {
    if (field->AsInteger() > 500) throw EDatabaseError("Too much");
  };
  // Whether taken as typed or held to the spin edit's maximum of 1000, the value is over 500 and
  // is rejected.
  TypeAmount("99");  // 1099
  ASSERT_EQ(errors.size(), 1u);
  data->Cancel();
  EXPECT_EQ(data->FieldByName("amount")->AsInteger(), 10);

  // A read-only field keeps the data set from entering edit mode at all, so the typed digit has no
  // effect on the text.
  data->FieldByName("amount")->SetReadOnly(true);
  TypeAmount("1");
  EXPECT_EQ(data->State(), dsBrowse);
  EXPECT_EQ(amount->Text(), "10");
}

// The function turns the parameter into a readable suffix for the test names.
INSTANTIATE_TEST_SUITE_P(Data, ThroughControls, ::testing::Values(Kind::Memory, Kind::SQLite),
                         [](const auto& info) { return info.param == Kind::Memory ? "Memory" : "SQLite"; });

}  // namespace
}  // namespace zyk
