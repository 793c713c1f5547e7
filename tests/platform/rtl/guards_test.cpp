// Scope guards: what a scope opens is closed on every way out, and what closing raises is neither lost on a normal
// end nor allowed to end the program while another exception is on its way out.
#include <stdexcept>

#include <gtest/gtest.h>

#include <zyk/platform/rtl/guards.h>

namespace zyk {
namespace {

struct Batched {
  int depth = 0;
  int ends = 0;
  bool raiseAtEnd = false;
  void BeginUpdate() { ++depth; }
  void EndUpdate() {
    --depth;
    ++ends;
    if (raiseAtEnd) throw std::runtime_error("change handler");
  }
};

TEST(Guards, AnUpdateBatchEndsOnEveryWayOut) {
  Batched list;
  { UpdateBatch batch(list); }
  EXPECT_EQ(list.depth, 0);
  EXPECT_THROW(
      {
        UpdateBatch batch(list);
        EXPECT_EQ(list.depth, 1);
        throw std::logic_error("work failed");
      },
      std::logic_error);
  EXPECT_EQ(list.depth, 0);
  {
    UpdateBatch batch(list);
    batch.End();
    EXPECT_EQ(list.depth, 0);
  }
  EXPECT_EQ(list.ends, 3);  // End() closes once: the scope's end does nothing more
}

TEST(Guards, WhatClosingRaisesReachesTheCallerOnANormalEnd) {
  Batched list;
  list.raiseAtEnd = true;
  EXPECT_THROW({ UpdateBatch batch(list); }, std::runtime_error);
  int runs = 0;
  EXPECT_THROW({ ScopeExit done([&] { ++runs, throw std::runtime_error("closing"); }); }, std::runtime_error);
  EXPECT_EQ(runs, 1);
}

TEST(Guards, WhatClosingRaisesWhileAnotherExceptionLeavesIsDropped) {
  Batched list;
  list.raiseAtEnd = true;
  // The work's own exception goes on; the batch is still ended, and the program is not stopped.
  EXPECT_THROW(
      {
        UpdateBatch batch(list);
        throw std::logic_error("work failed");
      },
      std::logic_error);
  EXPECT_EQ(list.depth, 0);
  EXPECT_THROW(
      {
        ScopeExit done([] { throw std::runtime_error("closing"); });
        throw std::logic_error("work failed");
      },
      std::logic_error);
}

TEST(Guards, RestoreGivesTheOldValueBack) {
  int depth = 3;
  {
    Restore keep(depth, 4);
    EXPECT_EQ(depth, 4);
    EXPECT_EQ(keep.Saved(), 3);
    depth = 9;
  }
  EXPECT_EQ(depth, 3);
  ScopeExit never([&] { depth = 0; });
  never.Dismiss();
}

}  // namespace
}  // namespace zyk
