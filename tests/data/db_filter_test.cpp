// The data set filter on a memory data set of ten records: switched on and off, also while the data set is closed
// and from inside a link's notification; opening, closing, a new handler and a new data source switch it off;
// the designer never switches it on; a freed data source is let go.
#include <zyk/data/filter/db_filter.h>
#include <zyk/platform/rtl/streams/form_text.h>

#include "data_fixture.h"

namespace zyk::testing_data {
namespace {

class Filter : public DataForm {
 protected:
  void SetUp() override {
    DataForm::SetUp();
    Set("Amount", TFieldValue::Integer(1));
    for (int amount = 2; amount <= 10; ++amount) {
      data->Append();
      F("Amount")->SetAsInteger(amount);
      data->Post();
    }
    data->First();
    filter = New<TZYKDBFilter>(form);
    filter->SetOnFiltered(EvenAmounts());
    filter->SetDataSource(source);
  }
  static TFilterRecordEvent EvenAmounts() {
    return [](TDataSet* set, bool& accept) { accept = set->FieldByName("Amount")->AsInteger() % 2 == 0; };
  }
  TZYKDBFilter* filter = nullptr;
};

TEST_F(Filter, SwitchingOnInstallsTheHandlerAndSwitchingOffKeepsIt) {
  EXPECT_FALSE(filter->Filtered());
  filter->SetFiltered(true);
  EXPECT_TRUE(filter->Filtered());
  EXPECT_TRUE(data->Filtered());
  EXPECT_EQ(data->RecordCount(), 5);
  EXPECT_EQ(F("Amount")->AsInteger(), 2);

  // A link that the switch tells finds the filter off already.
  Owned<TFieldDataLink> link = MakeOwned<TFieldDataLink>();
  link->SetDataSource(source);
  bool seenOn = true;
  link->OnDataChange = [&](TObject*) { seenOn = filter->Filtered(); };
  filter->SetFiltered(false);
  EXPECT_FALSE(seenOn);
  link->SetDataSource(nullptr);
  EXPECT_FALSE(filter->Filtered());
  EXPECT_FALSE(data->Filtered());
  EXPECT_EQ(data->RecordCount(), 10);
  EXPECT_TRUE(static_cast<bool>(data->OnFilterRecord)) << "the data set keeps the handler";
  EXPECT_TRUE(data->FindFirst());
  EXPECT_EQ(F("Amount")->AsInteger(), 2);
}

TEST_F(Filter, OpeningOrClosingTheDataSetSwitchesItOff) {
  filter->SetFiltered(true);
  data->Close();
  EXPECT_FALSE(filter->Filtered());
  EXPECT_FALSE(data->Filtered());
  filter->SetFiltered(true);  // while closed: the data set takes it, and opening drops it again
  EXPECT_TRUE(data->Filtered());
  data->Open();
  EXPECT_FALSE(filter->Filtered());
  EXPECT_FALSE(data->Filtered());
  EXPECT_EQ(data->RecordCount(), 10) << "no record is lost";
}

TEST_F(Filter, ALinksNotificationMaySwitchItOnAndOff) {
  auto* watcher = New<TDataSource>(form);
  watcher->SetDataSet(data);
  Owned<TFieldDataLink> link = MakeOwned<TFieldDataLink>();
  link->SetDataSource(watcher);
  // Told after the filter's own link: the filter that opening switched off comes on again.
  link->OnActiveChange = [this](TObject*) {
    if (data->Active()) filter->SetFiltered(true);
  };
  data->Close();
  data->Open();
  EXPECT_TRUE(filter->Filtered());
  EXPECT_EQ(data->RecordCount(), 5);
  EXPECT_EQ(F("Amount")->AsInteger(), 2);
  // Moving tells the link, which switches the filter off in the middle of the notice.
  link->OnDataChange = [this](TObject*) { filter->SetFiltered(false); };
  data->Next();
  EXPECT_FALSE(filter->Filtered());
  EXPECT_EQ(data->RecordCount(), 10);
  EXPECT_TRUE(errors.empty());
  link->SetDataSource(nullptr);
}

TEST_F(Filter, ANewHandlerSwitchesItOffAndReachesTheDataSet) {
  filter->SetFiltered(true);
  filter->SetOnFiltered([](TDataSet* set, bool& accept) { accept = set->FieldByName("Amount")->AsInteger() > 7; });
  EXPECT_FALSE(filter->Filtered());
  EXPECT_FALSE(data->Filtered());
  filter->SetFiltered(true);
  EXPECT_EQ(data->RecordCount(), 3);
}

TEST_F(Filter, ANewDataSourceSwitchesItOffOnTheOldDataSet) {
  filter->SetFiltered(true);
  auto* other = New<TDataSource>(form);
  filter->SetDataSource(other);
  EXPECT_FALSE(filter->Filtered());
  EXPECT_FALSE(data->Filtered());
  // A data source without a data set: on does nothing, off only clears the state.
  filter->SetFiltered(true);
  EXPECT_FALSE(filter->Filtered());
  filter->SetFiltered(false);
  EXPECT_FALSE(filter->Filtered());
  other->Free();
  EXPECT_EQ(filter->DataSource(), nullptr);
}

TEST_F(Filter, WithoutADataSourceNothingHappens) {
  auto* alone = New<TZYKDBFilter>(form);
  alone->SetOnFiltered(EvenAmounts());
  alone->SetFiltered(true);
  EXPECT_FALSE(alone->Filtered());
  EXPECT_FALSE(data->Filtered());
}

TEST_F(Filter, TheDesignerNeverSwitchesItOnAndFormFilesNeverStoreIt) {
  filter->SetFiltered(true);
  filter->SetName("Evens");
  source->SetName("PeopleSource");
  const std::string text = ComponentToText(form);
  const std::string block = text.substr(text.find("object Evens"));
  EXPECT_EQ(block.find("Filtered"), std::string::npos) << block;
  EXPECT_NE(block.find("DataSource = PeopleSource"), std::string::npos) << block;

  auto* designed = New<TZYKDBFilter>(nullptr);
  designed->SetDesigning(true);
  designed->SetDataSource(source);
  designed->SetOnFiltered(EvenAmounts());
  designed->SetFiltered(true);
  EXPECT_FALSE(designed->Filtered());
  designed->Free();
}

TEST_F(Filter, FreeingTheDataSourceLetsItGo) {
  filter->SetFiltered(true);
  source->Free();
  source = nullptr;
  EXPECT_EQ(filter->DataSource(), nullptr);
  EXPECT_FALSE(filter->Filtered());
}

TEST_F(Filter, AnswersTheDataLinkMessage) {
  TMessage message{CM_GETDATALINK, 0, 0, 0};
  filter->Dispatch(message);
  EXPECT_EQ(reinterpret_cast<TDataLink*>(message.Result), &filter->DataLink());
}

}  // namespace
}  // namespace zyk::testing_data
