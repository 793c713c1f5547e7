// The ring buffer of data blocks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <zyk/foundation/lists/buffer.h>
#include <zyk/platform/rtl/objects/memory.h>

namespace zyk {
namespace {

// Allocates with GetMem because an accepted block becomes the buffer's; after a refused Insert the
// caller must release it with FreeMem.
void* Block(char c) {
  auto* p = static_cast<char*>(GetMem(2));
  p[0] = c;
  p[1] = 0;
  return p;
}
// Gives '-' for null, so a missing entry fails a comparison instead of crashing the test.
char At(void* p) { return p ? *static_cast<char*>(p) : '-'; }

TEST(Buffer, ANewBufferTakesOneBlock) {
  Owned<TZYKBuffer> b(New<TZYKBuffer>());
  EXPECT_EQ(b->MaxEntries(), 1);
  EXPECT_TRUE(b->Insert(Block('A')));
  void* refused = Block('B');
  EXPECT_FALSE(b->Insert(refused));  // still the caller's
  FreeMem(refused);
  EXPECT_EQ(b->Count(), 1);
}

TEST(Buffer, LoweringTheLimitDeletesTheLastEntriesOfTheRing) {
  Owned<TZYKBuffer> b(New<TZYKBuffer>());
  // -1 means no limit.
  b->SetMaxEntries(-1);
  for (char c : std::string("ABCDE")) b->Insert(Block(c));
  EXPECT_EQ(b->Count(), 5);
  b->SetMaxEntries(2);  // E, D and C go, in that order
  EXPECT_EQ(b->Count(), 2);
  EXPECT_EQ(At(b->First()), 'A');
  // First returned A without moving the current entry, which is B after the trimming, so this step
  // wraps round to A.
  b->Next();
  EXPECT_EQ(At(b->Current()), 'A');  // the ring is A, B
  b->Next();
  EXPECT_EQ(At(b->Current()), 'B');
}

TEST(Buffer, MovingRoundARingOfTwo) {
  Owned<TZYKBuffer> b(New<TZYKBuffer>());
  b->SetMaxEntries(-1);
  b->Insert(Block('A'));
  b->Insert(Block('B'));
  // The block inserted last is the current one, so one step back from B reaches A.
  b->Prev();
  EXPECT_EQ(At(b->Current()), 'A');
  b->Next();
  b->Next();
  EXPECT_EQ(At(b->Current()), 'A');
}

TEST(Buffer, DeletingTheOnlyEntryEmptiesIt) {
  Owned<TZYKBuffer> b(New<TZYKBuffer>());
  b->Insert(Block('A'));
  b->Delete();
  EXPECT_EQ(b->Count(), 0);
  EXPECT_EQ(b->Current(), nullptr);
  // On an empty buffer each of these calls does nothing.
  b->Delete();
  b->Next();
  b->Prev();
  b->Clear();
}

TEST(Buffer, ALimitBelowMinusOneEmptiesTheBufferAndStops) {
  Owned<TZYKBuffer> b(New<TZYKBuffer>());
  b->SetMaxEntries(-1);
  for (char c : std::string("ABC")) b->Insert(Block(c));
  // The count can never fall to -5, so the deleting has to end when the buffer is empty.
  b->SetMaxEntries(-5);
  EXPECT_EQ(b->Count(), 0);
  void* refused = Block('X');
  EXPECT_FALSE(b->Insert(refused));  // a limit below -1 counts as full
  FreeMem(refused);
}

}  // namespace
}  // namespace zyk
