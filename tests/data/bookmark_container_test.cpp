// The bookmark container on a memory data set of four records: adding, going to and deleting bookmarks, the
// current index, unique bookmarks, and a data set that is closed or gone.
#include <zyk/data/bookmarks/bookmark_container.h>
#include <zyk/platform/rtl/streams/form_text.h>

#include "data_fixture.h"

namespace zyk::testing_data {
namespace {

// Bookmarks records of a four-record memory data set and checks how the container's list, its
// current index and its three events respond. The fixture adds three named records to the base
// one, ties the container to the shared data source and logs each event as a word in one string,
// so one comparison covers both the number and the order of events. Tests call Mark to move
// through the data and add bookmarks, then choose an index with SetGotoBook, which GotoBookmark
// and DeleteBookmark act on.
class Bookmarks : public DataForm {
 protected:
  void SetUp() override {
    DataForm::SetUp();
    for (const char* name : {"Cid", "Dee", "Eve"}) {
      data->Append();
      F("Name")->SetAsString(name);
      data->Post();
    }
    data->First();
    marks = New<TZYKBookmarkCont>(form);
    marks->SetDataSource(source);
    marks->OnAfterAdd = [this](TObject*) { events += "add "; };
    marks->OnAfterGoto = [this](TObject*) { events += "goto "; };
    marks->OnAfterDelete = [this](TObject*) { events += "delete "; };
  }
  // Bookmarks the records with these names, in this order.
  void Mark(std::initializer_list<const char*> names) {
    // Each search restarts at the first record, so names may repeat or come in any order. A record
    // with the name must exist, because the inner loop has no other end.
    for (const char* name : names) {
      data->First();
      while (Name() != name) data->Next();
      marks->AddBookmark();
    }
  }
  std::string Name() { return F("Name")->AsString(); }
  TZYKBookmarkCont* marks = nullptr;
  std::string events;
};

TEST_F(Bookmarks, ANewContainerHoldsNothingAndItsIndexIsNotStored) {
  EXPECT_EQ(marks->Count(), 0);
  EXPECT_EQ(marks->Bookmark(), -1);
  EXPECT_TRUE(marks->UniqueBookmarks());
  // With the index at -1 neither call has a bookmark to act on, so no event may fire.
  marks->GotoBookmark();
  marks->DeleteBookmark();
  EXPECT_EQ(events, "");
  marks->SetName("Marks");
  const std::string text = ComponentToText(form);
  // The leading space pins the whole property name, so a longer name that ends in Bookmark would
  // not match.
  EXPECT_EQ(text.find(" Bookmark ="), std::string::npos) << text;
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  EXPECT_EQ(Cast<TZYKBookmarkCont>(copy->FindComponent("Marks"))->Bookmark(), -1);
  copy->Free();
}

TEST_F(Bookmarks, AddingLeavesTheIndexAloneAndTheSetterClampsIt) {
  Mark({"Cid", "Dee", "Eve"});
  EXPECT_EQ(marks->Count(), 3);
  EXPECT_EQ(marks->Bookmark(), -1);
  marks->GotoBookmark();  // no bookmark chosen yet
  EXPECT_EQ(Name(), "Eve");
  // With three bookmarks the valid range is 0 to 2, so 10 becomes 2 and -5 becomes 0. Even -1
  // becomes 0: once bookmarks exist, the setter does not go back to none chosen. The last pair
  // leaves index 1, which the later go-to uses to reach Dee.
  const std::pair<int, int> cases[] = {{10, 2}, {-5, 0}, {-1, 0}, {1, 1}};
  for (const auto& [set, stored] : cases) {
    marks->SetGotoBook(set);
    EXPECT_EQ(marks->Bookmark(), stored) << set;
  }
  EXPECT_EQ(Name(), "Eve");  // choosing does not move the data set
  marks->GotoBookmark();
  EXPECT_EQ(Name(), "Dee");
  EXPECT_EQ(events, "add add add goto ");
}

TEST_F(Bookmarks, UniqueBookmarksRefuseCopiesAndTurningThemOnDropsLaterCopies) {
  Mark({"Cid", "Cid"});
  EXPECT_EQ(marks->Count(), 1);
  EXPECT_EQ(events, "add ");
  marks->SetUniqueBookmarks(false);
  // Cid is held already, so the list becomes Cid, Dee, Cid, Dee, Dee. Switching uniqueness on
  // keeps the first of each, leaving Cid at 0 and Dee at 1.
  Mark({"Dee", "Cid", "Dee", "Dee"});
  EXPECT_EQ(marks->Count(), 5);
  marks->SetUniqueBookmarks(true);
  ASSERT_EQ(marks->Count(), 2);
  marks->SetGotoBook(0);
  marks->GotoBookmark();
  EXPECT_EQ(Name(), "Cid");
  marks->SetGotoBook(1);
  marks->GotoBookmark();
  EXPECT_EQ(Name(), "Dee");
  EXPECT_TRUE(marks->IsBookmarked());
  data->Last();
  EXPECT_FALSE(marks->IsBookmarked());
}

TEST_F(Bookmarks, DeletingKeepsTheIndexInTheList) {
  Mark({"Cid", "Dee", "Eve"});
  marks->SetGotoBook(2);
  // Removing index 2 of three leaves 0 and 1 as valid, so the index drops to 1. The two deletions
  // after it take it to 0 and then to -1.
  marks->DeleteBookmark();
  EXPECT_EQ(marks->Count(), 2);
  EXPECT_EQ(marks->Bookmark(), 1);
  marks->DeleteBookmark();
  marks->DeleteBookmark();
  EXPECT_EQ(marks->Count(), 0);
  EXPECT_EQ(marks->Bookmark(), -1);
  EXPECT_EQ(events, "add add add delete delete delete ");
}

TEST_F(Bookmarks, BookmarksSurviveInsertsAndADeletedRecordsOneIsDroppedOnGoTo) {
  Mark({"Dee", "Eve"});
  data->First();
  // The new record goes in before the first and shifts the others by one, so a bookmark that
  // merely held a position would now lead to the wrong record.
  data->Insert();
  F("Name")->SetAsString("Abe");
  data->Post();
  marks->SetGotoBook(0);
  marks->GotoBookmark();
  EXPECT_EQ(Name(), "Dee");
  data->Delete();
  events.clear();
  // Going to the deleted Dee drops its bookmark first, then still reports a go-to. Eve's bookmark
  // slides to index 0, so the next go-to reaches Eve.
  marks->GotoBookmark();
  EXPECT_EQ(events, "delete goto ");
  EXPECT_EQ(marks->Count(), 1);
  EXPECT_EQ(data->RecordCount(), 4);  // no record is lost
  marks->GotoBookmark();
  EXPECT_EQ(Name(), "Eve");
}

TEST_F(Bookmarks, AClosedOrFreedDataSetIsNeverTouchedYetDeletingStillReleases) {
  Mark({"Cid", "Dee"});
  data->Close();
  events.clear();
  marks->SetGotoBook(0);
  marks->AddBookmark();
  marks->GotoBookmark();
  EXPECT_FALSE(marks->IsBookmarked());
  // Turning uniqueness off and on again while the data set is closed must leave both entries in
  // place.
  marks->SetUniqueBookmarks(false);
  marks->SetUniqueBookmarks(true);
  EXPECT_EQ(marks->Count(), 2);
  EXPECT_EQ(events, "");
  // Index 0 was chosen while the data set was closed, and deleting there needs no open data set.
  marks->DeleteBookmark();
  EXPECT_EQ(marks->Count(), 1);
  EXPECT_EQ(events, "delete ");

  data->Open();
  data->Free();
  data = nullptr;
  marks->AddBookmark();
  marks->GotoBookmark();
  EXPECT_FALSE(marks->IsBookmarked());
  marks->DeleteBookmark();
  EXPECT_EQ(marks->Count(), 0);
  // Without a data source nothing is counted, and the source going away clears it.
  source->Free();
  source = nullptr;
  EXPECT_EQ(marks->DataSource(), nullptr);
  marks->Free();  // releases what is left, touching nothing
}

}  // namespace
}  // namespace zyk::testing_data
