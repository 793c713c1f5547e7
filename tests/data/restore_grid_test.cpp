// The field layout store: what it writes, what it restores, and the layouts it must not wipe or mix up.
#include <gtest/gtest.h>

#include <filesystem>

#include <zyk/data/layout/db_restore_grid.h>
#include <zyk/platform/db/datasets/memory_dataset.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {
namespace {

// The form owns the data set, the source, the ini control and the grid, so the pointers here are
// plain references that end with the form.
class RestoreGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    InitApplication();
    form = New<TForm>(Application);
    form->SetName("Form1");
    data = New<TMemoryDataSet>(form);
    data->SetName("Customers");
    source = New<TDataSource>(form);
    source->SetDataSet(data);
    ini = New<TZYKIniCtrl>(form);
    ini->SetTarget(itIniFile);
    ini->SetIniFile("layout.ini");
    // Removes what an earlier test stored. The name can be asked for only after the target and the
    // file have been set.
    std::filesystem::remove(ini->GetIniName());
    // Made after the data source and never given one here, since the first test expects the grid
    // to have found it on the form.
    grid = New<TZYKDBRestoreGrid>(form);
    grid->SetIniUse(ioUseLink);
    grid->SetIniLink(ini);
  }
  void TearDown() override {
    // The form belongs to Application, so it is freed while Application still exists.
    form->Free();
    DoneApplication();
  }
  // The definitions come before Open, because the data set builds its fields from them when it
  // opens.
  void Fields(std::initializer_list<const char*> names) {
    for (const char* name : names) data->FieldDefs().Add(name, ftInteger);
    data->Open();
  }
  // Reads the raw lines past the grid's own reading code, from whatever section the grid names at
  // that moment.
  std::vector<std::string> Stored() {
    Owned<TStringList> lines = MakeOwned<TStringList>();
    ini->ReadSectionValues(grid->GetSection(), *lines);
    std::vector<std::string> out;
    for (int i = 0; i < lines->Count(); ++i) out.push_back(lines->Strings(i));
    return out;
  }
  std::string Order() {
    std::string order;
    for (int i = 0; i < data->FieldCount(); ++i) order += data->Fields(i)->FieldName();
    return order;
  }

  TForm* form = nullptr;
  TMemoryDataSet* data = nullptr;
  TDataSource* source = nullptr;
  TZYKIniCtrl* ini = nullptr;
  TZYKDBRestoreGrid* grid = nullptr;
};

TEST_F(RestoreGrid, TakesTheFormsOnlySourceAndNamesItsSectionByIt) {
  EXPECT_EQ(grid->DataSource(), source);
  EXPECT_EQ(grid->GetSection(), "Form1.DBRestoreGrid");
  grid->SetSection("");
  // An emptied section is made up anew, now with the data set's name in it. Taking the source away
  // later replaces even the typed name, and the data set's part drops out.
  EXPECT_EQ(grid->GetSection(), "Form1.Customers.DBRestoreGrid");
  grid->SetSection("Typed");
  grid->SetDataSource(nullptr);
  EXPECT_EQ(grid->GetSection(), "Form1.DBRestoreGrid");
}

TEST_F(RestoreGrid, SavesEveryFieldAndRestoresOrderWidthsAndVisibility) {
  Fields({"A", "B", "C"});
  const int widths[] = {10, 20, 5};
  for (int i = 0; i < 3; ++i) data->Fields(i)->SetDisplayWidth(widths[i]);
  data->FieldByName("B")->SetVisible(false);
  grid->WriteData();
  // Each line is a numbered entry with field name, display width and 1 or 0 for visible. The
  // hidden B is stored as well, or it could not be put back in its place.
  EXPECT_EQ(Stored(), (std::vector<std::string>{"E0=A,10,1", "E1=B,20,0", "E2=C,5,1"}));

  data->FieldByName("C")->SetIndex(0);
  for (int i = 0; i < 3; ++i) data->Fields(i)->SetDisplayWidth(1);
  data->FieldByName("B")->SetVisible(true);
  EXPECT_EQ(Order(), "CAB");
  // With the width option alone, order and visibility must stay as the test has just changed them,
  // while A goes from 1 back to 10.
  grid->SetOptions({rgWidth});
  grid->ReadData();
  EXPECT_EQ(Order(), "CAB");
  EXPECT_EQ(data->FieldByName("A")->DisplayWidth(), 10);
  EXPECT_TRUE(data->FieldByName("B")->Visible());
  grid->SetOptions({rgIndex, rgVisible, rgWidth});
  grid->ReadData();
  EXPECT_EQ(Order(), "ABC");
  EXPECT_FALSE(data->FieldByName("B")->Visible());
  EXPECT_EQ(data->FieldByName("C")->DisplayWidth(), 5);
}

TEST_F(RestoreGrid, AClosedDataSetLeavesTheStoredLayoutAlone) {
  Fields({"A", "B"});
  grid->WriteData();
  data->Close();
  grid->WriteData();
  // Two lines are still there: a closed data set has no fields to write, and an empty layout must
  // not replace the stored one.
  EXPECT_EQ(Stored().size(), 2u);
}

TEST_F(RestoreGrid, LetterNamesStopBeforeTheyReadAsTheFirstOnesAgain) {
  ini->SetAlphaCounter(true);
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) names.push_back("F" + std::to_string(i));
  for (const std::string& name : names) data->FieldDefs().Add(name, ftInteger);
  data->Open();
  grid->WriteData();
  const std::vector<std::string> stored = Stored();
  // Forty lines mean that no two entries shared a name. The first is named by a letter, while
  // entry 32 already carries its number.
  ASSERT_EQ(stored.size(), 40u);
  EXPECT_EQ(stored[0], "EA=F0,11,1");
  EXPECT_EQ(stored[32], "E32=F32,11,1");
  // Moves the first field to the end. If a later entry read as the first one again, the order
  // would not come back complete.
  data->FieldByName("F0")->SetIndex(39);
  grid->ReadData();
  for (int i = 0; i < 40; ++i) EXPECT_EQ(data->Fields(i)->FieldName(), names[i]);
}

TEST_F(RestoreGrid, WithoutAStoreNothingIsWritten) {
  Fields({"A"});
  grid->SetIniUse(ioNone);
  grid->WriteData();
  // The link returns only after the write, so an empty section shows that the write itself stored
  // nothing.
  grid->SetIniUse(ioUseLink);
  EXPECT_TRUE(Stored().empty());
}

}  // namespace
}  // namespace zyk
