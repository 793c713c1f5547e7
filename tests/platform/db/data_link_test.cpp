// Data sources and links as controls use them: the events a link fires, the modified mark, and what happens when
// a source, a data set or a link goes while the others are bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "people_fixture.h"

#include <zyk/platform/db/db_errors.h>
#include <zyk/platform/db/links/data_link.h>

namespace zyk {
namespace {

using testing_db::MakePeople;
using testing_db::NameAt;

// A field link that records its events, as a control would see them.
struct Watched {
  explicit Watched(TDataSource* source, const std::string& field = "Name") {
    link->OnDataChange = [this](TObject* sender) {
      EXPECT_EQ(sender, link.Get());
      events.push_back("data");
      shown = link->Field() ? link->Field()->AsString() : "";
      if (markInDataChange) link->Modified();
    };
    link->OnEditingChange = [this](TObject*) { events.push_back(link->Editing() ? "editing" : "browsing"); };
    link->OnActiveChange = [this](TObject*) { events.push_back(link->Active() ? "active" : "inactive"); };
    link->OnUpdateData = [this](TObject*) {
      events.push_back("update");
      if (reject) throw EDatabaseError("refused");
      link->Field()->SetAsString(typed);
    };
    link->SetDataSource(source);
    link->SetFieldName(field);
  }
  Owned<TFieldDataLink> link = MakeOwned<TFieldDataLink>();
  std::vector<std::string> events;
  std::string shown;
  std::string typed;
  bool markInDataChange = false;
  bool reject = false;
};

class DataLinks : public ::testing::Test {
 protected:
  void TearDown() override { owner->Free(); }
  TComponent* owner = New<TComponent>(nullptr);
  TMemoryDataSet* data = MakePeople(owner, {{"Ann", 31, true}, {"Bob", 42, false}});
  TDataSource* source = [this] {
    auto* s = New<TDataSource>(owner);
    s->SetDataSet(data);
    return s;
  }();
};

TEST_F(DataLinks, TheMarkIsClearedAfterOnDataChangeSoTabbingThroughWritesNothing) {
  Watched control(source);
  control.markInDataChange = true;  // as an edit that calls Modified when it takes a new text
  ASSERT_TRUE(control.link->Edit());
  EXPECT_FALSE(control.link->IsModified());
  control.typed = "Written";
  data->Post();  // the link is asked, but has nothing to write
  EXPECT_EQ(NameAt(*data), "Ann");
  EXPECT_EQ(std::count(control.events.begin(), control.events.end(), "update"), 0);
}

TEST_F(DataLinks, PostAsksEveryLinkToWriteItsValue) {
  Watched name(source, "Name");
  Watched age(source, "Age");
  age.link->OnUpdateData = [&](TObject*) { age.link->Field()->SetAsInteger(50); };
  name.link->Edit();
  name.typed = "Anna";
  name.link->Modified();
  age.link->Modified();
  name.events.clear();
  data->Post();
  EXPECT_EQ(NameAt(*data), "Anna");
  EXPECT_EQ(data->FieldByName("Age")->AsInteger(), 50);
  // The link does not hear its own write; it hears the post.
  EXPECT_EQ(name.events, (std::vector<std::string>{"update", "browsing", "data"}));
}

TEST_F(DataLinks, EditFiresEditingAndDataChangeBeforeItReturnsAndNothingWhenAlreadyEditing) {
  Watched control(source);
  control.events.clear();
  EXPECT_TRUE(control.link->Edit());
  EXPECT_EQ(control.events, (std::vector<std::string>{"editing", "data"}));
  control.events.clear();
  EXPECT_TRUE(control.link->Edit());
  EXPECT_TRUE(control.events.empty());
}

TEST_F(DataLinks, EditIsRefusedWithoutAutoEditAReadOnlyLinkOrAReadOnlyField) {
  Watched control(source);
  source->SetAutoEdit(false);
  EXPECT_FALSE(control.link->Edit());
  source->SetAutoEdit(true);
  control.link->SetReadOnly(true);
  EXPECT_FALSE(control.link->Edit());
  control.link->SetReadOnly(false);
  data->FieldByName("Name")->SetReadOnly(true);
  EXPECT_FALSE(control.link->Edit());
  EXPECT_EQ(data->State(), dsBrowse);
}

TEST_F(DataLinks, UpdateRecordKeepsTheMarkWhenTheWriteFails) {
  Watched control(source);
  control.link->Edit();
  control.link->Modified();
  control.reject = true;
  EXPECT_THROW(control.link->UpdateRecord(), EDatabaseError);
  EXPECT_TRUE(control.link->IsModified());
  EXPECT_THROW(data->Post(), EDatabaseError);
  EXPECT_EQ(data->State(), dsEdit);
  control.reject = false;
  control.typed = "Ann B";
  data->Post();
  EXPECT_EQ(NameAt(*data), "Ann B");
  control.link->Modified();
  control.link->Reset();
  EXPECT_FALSE(control.link->IsModified());
}

TEST_F(DataLinks, ALinkWithoutAFieldNameHearsScrollsEditsPostsAndOpenings) {
  Watched control(source, "");
  EXPECT_EQ(control.link->Field(), nullptr);
  control.events.clear();
  data->Next();
  data->Edit();
  data->Post();
  data->Close();
  data->Open();
  const std::vector<std::string> expected{"data", "data", "data", "data", "inactive", "data", "active"};
  EXPECT_EQ(control.events, expected);
}

TEST_F(DataLinks, RebindingOpeningAndClosingShowTheFieldAnew) {
  TMemoryDataSet* other = MakePeople(owner, {{"Zoe", 5, true}});
  auto* otherSource = New<TDataSource>(owner);
  otherSource->SetDataSet(other);
  Watched control(source);
  EXPECT_EQ(control.shown, "Ann");
  control.link->SetDataSource(otherSource);
  EXPECT_EQ(control.shown, "Zoe");
  control.link->SetFieldName("Age");
  EXPECT_EQ(control.shown, "5");
  other->Close();
  EXPECT_EQ(control.link->Field(), nullptr);
  EXPECT_EQ(control.shown, "");
}

TEST_F(DataLinks, AFieldRenamedUnderALinkShowsNothing) {
  Watched control(source);
  data->FieldByName("Name")->SetFieldName("FullName");
  EXPECT_EQ(control.link->Field(), nullptr);
  EXPECT_EQ(control.shown, "");
  EXPECT_FALSE(control.link->Edit());
}

TEST_F(DataLinks, AFreedSourceDetachesItsLinksBeforeTheFreeNotificationsGoOut) {
  Watched control(source);
  // A holder that has no notification of its own: it learns of the freeing through its link alone.
  bool linkLeftFirst = false;
  control.link->OnActiveChange = [&](TObject*) { linkLeftFirst = control.link->DataSource() == nullptr; };
  source->Free();
  EXPECT_TRUE(linkLeftFirst);
  EXPECT_EQ(control.link->DataSource(), nullptr);
  EXPECT_EQ(control.link->Field(), nullptr);
}

TEST_F(DataLinks, AFreedDataSetClearsTheSourceAndItsControlsShowNothing) {
  Watched control(source);
  data->Edit();
  data->FieldByName("Name")->SetAsString("Unposted");
  data->Free();
  EXPECT_EQ(source->DataSet(), nullptr);
  EXPECT_EQ(source->State(), dsInactive);
  EXPECT_EQ(control.link->Field(), nullptr);
  EXPECT_EQ(control.shown, "");
}

TEST_F(DataLinks, FreeingALinkCallsNothingBack) {
  auto* watched = new Watched(source);
  int calls = 0;
  watched->link->OnActiveChange = [&](TObject*) { ++calls; };
  watched->link->OnDataChange = [&](TObject*) { ++calls; };
  watched->link.Reset();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(source->DataLinkCount(), 0);
  delete watched;
}

TEST_F(DataLinks, ADisabledSourceHidesItsDataSet) {
  Watched control(source);
  source->SetEnabled(false);
  EXPECT_FALSE(control.link->Active());
  EXPECT_EQ(control.shown, "");
  source->SetEnabled(true);
  EXPECT_EQ(control.shown, "Ann");
}

}  // namespace
}  // namespace zyk
