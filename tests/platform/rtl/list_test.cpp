// The pointer list and the bit array.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/lists/bits.h>
#include <zyk/platform/rtl/lists/list.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {
namespace {

// The list stores bare pointers and these are just integers in disguise, so they must never be
// dereferenced.
void* P(intptr_t v) { return reinterpret_cast<void*>(v); }
intptr_t V(void* p) { return reinterpret_cast<intptr_t>(p); }

std::vector<intptr_t> Items(const TList& list) {
  std::vector<intptr_t> out;
  for (void* p : list.List()) out.push_back(V(p));
  return out;
}

// Records what the list tells a descendant.
class TJournalList : public TList {
  ZYK_LOCAL_CLASS(TJournalList, TList)

 public:
  std::vector<std::string> journal;

 protected:
  void Notify(void* item, TListNotification action) override {
    // Indexed by the action value, so the names must stay in the order of the TListNotification
    // enumerators.
    static const char* kNames[] = {"added", "extracted", "deleted"};
    journal.push_back(std::string(kNames[action]) + " " + std::to_string(V(item)));
  }
};
void TJournalList::Describe(ClassBuilder<TJournalList>&) {}

TEST(List, EditsAndPlainIntegerItems) {
  Owned<TList> list(New<TList>());
  for (intptr_t v : {10, 20, 30}) list->Add(P(v));
  list->Insert(0, P(5));
  // Index 4 equals the count at this point, which is allowed and appends.
  list->Insert(4, P(40));
  EXPECT_EQ(Items(*list), (std::vector<intptr_t>{5, 10, 20, 30, 40}));
  // The target index applies after the item is taken out: 5 leaves the front and ends up at index
  // 3, behind 30.
  list->Move(0, 3);
  EXPECT_EQ(Items(*list), (std::vector<intptr_t>{10, 20, 30, 5, 40}));
  list->Exchange(0, 4);
  EXPECT_EQ(Items(*list), (std::vector<intptr_t>{40, 20, 30, 5, 10}));
  // Remove returns the index the item had, or -1 if it was absent.
  EXPECT_EQ(list->Remove(P(30)), 2);
  EXPECT_EQ(list->Remove(P(99)), -1);
  list->Delete(0);
  EXPECT_EQ(list->IndexOf(P(10)), 2);
  EXPECT_EQ(V(list->First()), 20);
  EXPECT_EQ(V(list->Last()), 10);
  EXPECT_EQ(V(list->Extract(P(5))), 5);
  // The first call already took the item out, so the second finds nothing and returns null.
  EXPECT_EQ(list->Extract(P(5)), nullptr);
  list->Add(nullptr);
  list->Add(P(-3));
  list->Add(nullptr);
  // Drops the two null entries and closes the gaps without changing the order of the rest.
  list->Pack();
  EXPECT_EQ(Items(*list), (std::vector<intptr_t>{20, 10, -3}));
  // The comparison yields -1, 0 or 1. Subtracting the values instead could overflow.
  list->Sort([](void* a, void* b) { return V(a) < V(b) ? -1 : V(a) > V(b); });
  EXPECT_EQ(Items(*list), (std::vector<intptr_t>{-3, 10, 20}));
  EXPECT_GE(list->Capacity(), list->Count());
  list->Clear();
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(list->Capacity(), 0);
}

TEST(List, BadIndexesRaiseTheListError) {
  Owned<TList> list(New<TList>());
  list->Add(P(1));
  try {
    list->Delete(3);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (3)");
  }
  EXPECT_THROW(list->Items(-1), EListError);
  // With one item, Insert accepts index 0 or 1, whereas Move and Exchange need positions that
  // already hold an item.
  EXPECT_THROW(list->Insert(2, nullptr), EListError);
  EXPECT_THROW(list->Move(0, 1), EListError);
  EXPECT_THROW(list->Exchange(0, 1), EListError);
  // The capacity may not fall below the count, which is 1 here.
  EXPECT_THROW(list->SetCapacity(0), EListError);
  list->Clear();
  EXPECT_THROW(list->First(), EListError);
  EXPECT_EQ(list->Count(), 0);
}

TEST(List, ADescendantIsToldOfItemsComingAndGoing) {
  Owned<TJournalList> list(New<TJournalList>());
  list->Add(P(1));
  list->Add(nullptr);  // nothing to tell
  list->Add(P(2));
  // Replacing an item reports the old one as deleted before the new one as added.
  list->SetItems(0, P(3));
  list->Extract(P(2));
  list->Remove(nullptr);
  list->Add(P(4));
  // The list holds 3 and 4 at this point, so shortening it to one item reports 4 as deleted.
  list->SetCount(1);
  EXPECT_EQ(list->journal, (std::vector<std::string>{"added 1", "added 2", "deleted 1", "added 3", "extracted 2",
                                                     "added 4", "deleted 4"}));
  list->journal.clear();
  TList* plain = list.Get();
  plain->Clear();  // through the base: still the override
  EXPECT_EQ(list->journal, (std::vector<std::string>{"deleted 3"}));
}

TEST(Bits, GrowsAndFindsTheFirstClearBit) {
  Owned<TBits> bits(New<TBits>());
  EXPECT_EQ(bits->OpenBit(), 0);
  // Setting a bit past the end grows the array to index + 1, so 70 gives a size of 71. Reading
  // past the end raises instead, as checked below.
  bits->SetBits(70, true);
  EXPECT_EQ(bits->Size(), 71);
  EXPECT_TRUE(bits->Bits(70));
  EXPECT_FALSE(bits->Bits(69));
  for (int i = 0; i < 70; ++i) bits->SetBits(i, true);
  EXPECT_EQ(bits->OpenBit(), 71);  // all set: the size
  bits->SetBits(64, false);
  EXPECT_EQ(bits->OpenBit(), 64);
  // Shrinking must discard the bits from 3 up. If they survived in storage, growing to 80 would
  // bring bit 70 back as set.
  bits->SetSize(3);
  bits->SetSize(80);
  EXPECT_FALSE(bits->Bits(70));  // cut off, then grown again: clear
  EXPECT_EQ(bits->OpenBit(), 3);
  EXPECT_THROW(bits->Bits(80), EListError);
  EXPECT_THROW(bits->Bits(-1), EListError);
  EXPECT_THROW(bits->SetSize(-1), EListError);
}

}  // namespace
}  // namespace zyk
