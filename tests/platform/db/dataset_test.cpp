// Data sets as their users drive them: moving, editing, posting, filters and bookmarks, and the fields' values.
#include <gtest/gtest.h>

#include "people_fixture.h"

#include <zyk/platform/db/datasets/sqlite_dataset.h>
#include <zyk/platform/db/db_errors.h>
#include <zyk/platform/db/fields/field_kinds.h>
#include <zyk/platform/db/links/data_link.h>
#include <zyk/platform/rtl/streams/form_text.h>

namespace zyk {
namespace {

using testing_db::MakePeople;
using testing_db::NameAt;

class DataSets : public ::testing::Test {
 protected:
  void TearDown() override { owner->Free(); }
  TComponent* owner = New<TComponent>(nullptr);
  TMemoryDataSet* data = MakePeople(owner, {{"Ann", 31, true}, {"Bob", 42, false}, {"Cy", 7, true}});
};

TEST_F(DataSets, BofAndEofFollowTheMovesAndBothHoldWhenEmpty) {
  EXPECT_TRUE(data->Bof());
  EXPECT_FALSE(data->Eof());
  data->Prior();  // a failed move keeps the record
  EXPECT_TRUE(data->Bof());
  EXPECT_EQ(NameAt(*data), "Ann");
  data->Next();
  EXPECT_FALSE(data->Bof());
  EXPECT_EQ(data->RecNo(), 2);
  data->Last();
  EXPECT_TRUE(data->Eof());
  data->Next();
  EXPECT_TRUE(data->Eof());
  EXPECT_EQ(NameAt(*data), "Cy");
  EXPECT_EQ(data->RecordCount(), 3);

  data->EmptyDataSet();
  data->First();
  EXPECT_TRUE(data->Bof() && data->Eof() && data->IsEmpty());
  EXPECT_EQ(data->RecNo(), 0);
}

TEST_F(DataSets, MovingPostsAChangedRecordAndCancelsAnUnchangedOne) {
  data->Edit();
  data->FieldByName("Name")->SetAsString("Anne");
  data->Next();
  EXPECT_EQ(data->State(), dsBrowse);
  data->First();
  EXPECT_EQ(NameAt(*data), "Anne");

  data->Edit();
  data->Next();
  EXPECT_EQ(data->State(), dsBrowse);
  EXPECT_EQ(data->RecordCount(), 3);
}

TEST_F(DataSets, CancelAndCloseWriteNothing) {
  data->Edit();
  data->FieldByName("Name")->SetAsString("Changed");
  data->Cancel();
  EXPECT_EQ(NameAt(*data), "Ann");

  data->Insert();
  data->FieldByName("Name")->SetAsString("Never");
  data->Close();
  data->Open();
  EXPECT_EQ(data->RecordCount(), 3);
  EXPECT_EQ(NameAt(*data), "Ann");
}

TEST_F(DataSets, EditOnAnEmptyDataSetInsertsAndInsertGoesBeforeTheCurrentRecord) {
  data->Next();
  data->Insert();
  data->FieldByName("Name")->SetAsString("Ben");
  data->Post();
  EXPECT_EQ(NameAt(*data), "Ben");
  EXPECT_EQ(data->RecNo(), 2);
  data->Next();
  EXPECT_EQ(NameAt(*data), "Bob");

  data->EmptyDataSet();
  data->Edit();
  EXPECT_EQ(data->State(), dsInsert);
}

TEST_F(DataSets, DeleteLeavesTheNextRecordCurrentAndRefusesAnEmptyDataSet) {
  data->Next();
  data->Delete();
  EXPECT_EQ(NameAt(*data), "Cy");
  data->Delete();
  EXPECT_EQ(NameAt(*data), "Ann");
  data->Delete();
  EXPECT_TRUE(data->IsEmpty());
  EXPECT_THROW(data->Delete(), EDatabaseError);
}

TEST_F(DataSets, WritingOutsideEditingAndIntoReadOnlyFieldsOrDataSetsRaises) {
  TField* name = data->FieldByName("Name");
  EXPECT_THROW(name->SetAsString("X"), EDatabaseError);
  name->SetReadOnly(true);
  data->Edit();
  EXPECT_THROW(name->SetAsString("X"), EDatabaseError);
  data->Cancel();
  data->SetReadOnly(true);
  EXPECT_FALSE(data->CanModify());
  EXPECT_THROW(data->Edit(), EDatabaseError);
  EXPECT_THROW(data->Insert(), EDatabaseError);
  EXPECT_THROW(data->Delete(), EDatabaseError);
  EXPECT_EQ(data->RecordCount(), 3);
}

TEST_F(DataSets, AFieldThatRejectsAValueKeepsTheOldOne) {
  TField* age = data->FieldByName("Age");
  age->OnValidate = [](TField* field) {
    if (field->AsInteger() < 0) throw EDatabaseError("Age cannot be negative");
  };
  data->Edit();
  EXPECT_THROW(age->SetAsInteger(-1), EDatabaseError);
  EXPECT_EQ(age->AsInteger(), 31);
  EXPECT_FALSE(data->Modified());
  data->Post();
  EXPECT_EQ(age->AsInteger(), 31);
}

TEST_F(DataSets, TextThatParsesToNoValueRaisesAndLeavesTheField) {
  data->Edit();
  const std::pair<const char*, const char*> refused[] = {
      {"Age", "12a"}, {"Age", "99999999999"}, {"Active", "maybe"}, {"Born", "31/31/2000"}};
  for (const auto& [field, text] : refused) {
    const std::string before = data->FieldByName(field)->Text();
    EXPECT_THROW(data->FieldByName(field)->SetText(text), EConvertError) << field << " " << text;
    EXPECT_EQ(data->FieldByName(field)->Text(), before) << field;
  }
  data->FieldByName("Age")->SetText(" 12 ");
  data->FieldByName("Active")->SetText("f");
  EXPECT_EQ(data->FieldByName("Age")->AsInteger(), 12);
  EXPECT_FALSE(data->FieldByName("Active")->AsBoolean());
  data->FieldByName("Age")->SetText("");
  EXPECT_TRUE(data->FieldByName("Age")->IsNull());
  EXPECT_EQ(data->FieldByName("Born")->AsDateTime(), EncodeDate(1971, 8, 1));
  data->FieldByName("Born")->Clear();
  EXPECT_EQ(data->FieldByName("Born")->AsDateTime(), 0);
  data->Cancel();
  EXPECT_THROW(data->FieldByName("Name")->AsInteger(), EConvertError);
}

TEST_F(DataSets, DisplayTextFollowsTheDisplayFormatWhileTextStaysTheEditForm) {
  auto* born = Cast<TDateTimeField>(data->FieldByName("Born"));
  born->SetDisplayFormat("yyyy mmm d");
  EXPECT_EQ(born->DisplayText(), "1971 Aug 1");
  EXPECT_EQ(born->Text(), "8/1/1971");
  auto* age = Cast<TIntegerField>(data->FieldByName("Age"));
  age->SetDisplayFormat("000");
  EXPECT_EQ(age->DisplayText(), "031");
  EXPECT_EQ(age->Text(), "31");
  EXPECT_EQ(data->FieldByName("Active")->DisplayText(), "True");
}

TEST_F(DataSets, RequiredFieldsStopThePost) {
  data->FieldByName("Name")->SetRequired(true);
  data->Append();
  EXPECT_THROW(data->Post(), EDatabaseError);
  EXPECT_EQ(data->State(), dsInsert);
  data->Cancel();
  EXPECT_EQ(data->RecordCount(), 3);
}

TEST_F(DataSets, SettingAFieldsIndexMovesItAndShiftsTheOthers) {
  data->FieldByName("Born")->SetIndex(0);
  const char* order[] = {"Born", "Name", "Age", "Active"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(data->Fields(i)->FieldName(), order[i]);
  EXPECT_EQ(data->FieldByName("Name")->AsString(), "Ann");  // the values stay with their fields
}

TEST_F(DataSets, FieldsMadeOnOpeningVanishOnClosing) {
  data->Close();
  EXPECT_EQ(data->FieldCount(), 0);
  EXPECT_EQ(data->FindField("Name"), nullptr);
  EXPECT_EQ(data->RecordCount(), 0);
}

TEST_F(DataSets, BookmarksSurviveInsertsAndAreInvalidOnceTheRecordIsDeleted) {
  data->Next();
  TBookmark bob = data->GetBookmark();
  data->First();
  data->Insert();
  data->FieldByName("Name")->SetAsString("Ada");
  data->Post();
  data->GotoBookmark(bob);
  EXPECT_EQ(NameAt(*data), "Bob");
  EXPECT_EQ(data->RecNo(), 3);
  data->First();
  TBookmark ada = data->GetBookmark();
  EXPECT_EQ(data->CompareBookmarks(ada, bob), -1);
  EXPECT_EQ(data->CompareBookmarks(bob, bob), 0);
  data->GotoBookmark(bob);
  data->Delete();
  EXPECT_FALSE(data->BookmarkValid(bob));
  EXPECT_TRUE(data->BookmarkValid(ada));
  EXPECT_THROW(data->GotoBookmark(bob), EDatabaseError);
  data->Free();  // a bookmark needs no data set to be released
  TMemoryDataSet* other = MakePeople(owner, {});
  other->FreeBookmark(ada);
  EXPECT_TRUE(ada.IsNull());
}

TEST_F(DataSets, TheFilterLeavesRecordsOutAndFindsRecordsWhileOff) {
  data->OnFilterRecord = [](TDataSet* set, bool& accept) { accept = set->FieldByName("Active")->AsBoolean(); };
  EXPECT_TRUE(data->FindLast());
  EXPECT_EQ(NameAt(*data), "Cy");
  EXPECT_TRUE(data->FindPrior());
  EXPECT_EQ(NameAt(*data), "Ann");
  EXPECT_FALSE(data->FindPrior());
  EXPECT_EQ(data->RecordCount(), 3);

  data->SetFiltered(true);
  EXPECT_EQ(data->RecordCount(), 2);
  data->Next();
  EXPECT_EQ(NameAt(*data), "Cy");
  EXPECT_EQ(data->RecNo(), 2);
  data->Close();
  data->SetFiltered(false);  // allowed while closed
  data->Open();
  EXPECT_EQ(data->RecordCount(), 3);
}

TEST_F(DataSets, FilteredMaySwitchFromInsideALinksNotification) {
  auto* source = New<TDataSource>(owner);
  source->SetDataSet(data);
  Owned<TFieldDataLink> link = MakeOwned<TFieldDataLink>();
  link->SetDataSource(source);
  link->SetFieldName("Name");
  int changes = 0;
  data->OnFilterRecord = [](TDataSet* set, bool& accept) { accept = set->FieldByName("Age")->AsInteger() > 10; };
  link->OnDataChange = [&](TObject*) {
    ++changes;
    if (NameAt(*data) == "Bob" && !data->Filtered()) data->SetFiltered(true);
  };
  data->Next();
  EXPECT_TRUE(data->Filtered());
  EXPECT_EQ(data->RecordCount(), 2);
  EXPECT_EQ(NameAt(*data), "Ann");
  EXPECT_GE(changes, 2);  // the move, then the filter's data set change
  link->SetDataSource(nullptr);
}

TEST(DataSetFiles, BothDataSetsKeepTheirSettingsInAFormFile) {
  Owned<TMemoryDataSet> memory = MakeOwned<TMemoryDataSet>(nullptr);
  memory->SetName("Memory");
  memory->FieldDefs().Add("Name", ftString, 30, true);
  memory->FieldDefs().Add("When", ftDateTime);
  memory->SetReadOnly(true);
  Owned<TMemoryDataSet> memoryCopy = MakeOwned<TMemoryDataSet>(nullptr);
  TextToComponent(ComponentToText(memory.Get()), memoryCopy.Get());
  ASSERT_EQ(memoryCopy->FieldDefs().Count(), 2);
  EXPECT_EQ(memoryCopy->FieldDefs().Items(0)->Size(), 30);
  EXPECT_TRUE(memoryCopy->FieldDefs().Items(0)->Required());
  EXPECT_EQ(memoryCopy->FieldDefs().Items(1)->DataType(), ftDateTime);
  EXPECT_TRUE(memoryCopy->ReadOnly());

  Owned<TSQLiteDataSet> sqlite = MakeOwned<TSQLiteDataSet>(nullptr);
  sqlite->SetName("Lite");
  sqlite->SetDatabaseName("people.db");
  sqlite->SetTableName("people");
  sqlite->SetLockTimeout(250);
  Owned<TSQLiteDataSet> sqliteCopy = MakeOwned<TSQLiteDataSet>(nullptr);
  TextToComponent(ComponentToText(sqlite.Get()), sqliteCopy.Get());
  EXPECT_EQ(sqliteCopy->DatabaseName(), "people.db");
  EXPECT_EQ(sqliteCopy->TableName(), "people");
  EXPECT_EQ(sqliteCopy->LockTimeout(), 250);
}

}  // namespace
}  // namespace zyk
