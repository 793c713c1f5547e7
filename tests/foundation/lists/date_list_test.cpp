/*
 * Checks a list of date records that are copied in by AddDate and PutDate and copied out by
 * GetDate. The fixture gives each test a fresh list. Indexes are zero-based, and a bad one is
 * either ignored or raises EListError, depending on the method and on which end it lies beyond.
 */
#include <zyk/foundation/lists/date_list.h>

#include <gtest/gtest.h>

namespace zyk {
namespace {

TZYKDateRecord Record(TDateTime date, std::string text, uint8_t flag1 = 0, uint8_t flag2 = 0) {
  return {date, std::move(text), flag1, flag2};
}

class DateListTest : public ::testing::Test {
 protected:
  Owned<TZYKDateList> list{New<TZYKDateList>()};
};

TEST_F(DateListTest, EntriesAreCopiesOwnedByTheList) {
  TZYKDateRecord rec = Record(45000.5, "Meeting", 1, 2);
  list->AddDate(rec);
  // Changes the caller's record after adding it; the stored one must not follow.
  rec.Text = "changed";
  TZYKDateRecord out;
  list->GetDate(0, out);
  EXPECT_EQ(out.Date, 45000.5);
  EXPECT_EQ(out.Text, "Meeting");
  EXPECT_EQ(out.Flag1, 1);
  EXPECT_EQ(out.Flag2, 2);
  list->PutDate(0, Record(1, "replaced", 7, 8));
  list->GetDate(0, out);
  EXPECT_EQ(out.Text, "replaced");
  EXPECT_EQ(out.Flag2, 8);
}

TEST_F(DateListTest, TextsKeepFortyCharacters) {
  const std::string forty(40, 'x');
  list->AddDate(Record(1, forty));
  list->AddDate(Record(2, forty + "cut"));
  // The limit counts characters, not bytes: 39 letters and two accented ones of two bytes each
  // make 41 characters, so one accented letter stays and the text is 41 bytes long.
  list->AddDate(Record(3, std::string(39, 'y') + "\xC3\xA9\xC3\xA9"));  // never half a character
  TZYKDateRecord out;
  list->GetDate(0, out);
  EXPECT_EQ(out.Text, forty);
  list->GetDate(1, out);
  EXPECT_EQ(out.Text, forty);
  list->GetDate(2, out);
  EXPECT_EQ(out.Text, std::string(39, 'y') + "\xC3\xA9");
}

TEST_F(DateListTest, IndexesOutsideTheList) {
  list->AddDate(Record(1, "one"));
  TZYKDateRecord out = Record(9, "mine");
  list->GetDate(1, out);
  EXPECT_EQ(out.Text, "mine") << "an index past the end leaves the record as it was";
  // A negative index throws in GetDate and PutDate, while one past the end is ignored.
  EXPECT_THROW(list->GetDate(-1, out), EListError);
  list->PutDate(1, Record(2, "past the end"));
  EXPECT_THROW(list->PutDate(-1, Record(2, "negative")), EListError);
  // DeleteDate differs from them: it ignores a negative index as well.
  list->DeleteDate(-1);
  list->DeleteDate(1);
  ASSERT_EQ(list->Count(), 1);
  list->DeleteDate(0);
  EXPECT_EQ(list->Count(), 0);
}

TEST_F(DateListTest, SortDatesKeepsTheOrderAdded) {
  for (TDateTime date : {3.0, 1.0, 2.0}) list->AddDate(Record(date, ""));
  list->SortDates();
  TZYKDateRecord out;
  list->GetDate(0, out);
  EXPECT_EQ(out.Date, 3.0);
  list->GetDate(2, out);
  EXPECT_EQ(out.Date, 2.0);
  // Comp works on the stored items and orders them by date. The list is still 3, 1, 2, so items 1
  // and 2 compare as 1.0 before 2.0.
  EXPECT_EQ(TZYKDateList::Comp(list->Items(1), list->Items(2)), -1);
  EXPECT_EQ(TZYKDateList::Comp(list->Items(0), list->Items(1)), 1);
  EXPECT_EQ(TZYKDateList::Comp(list->Items(1), list->Items(1)), 0);
}

}  // namespace
}  // namespace zyk
