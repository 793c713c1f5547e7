/*
 * Pins the results of the maximum, minimum, middle and swap helpers on small fixed inputs.
 */
#include <zyk/foundation/numbers/number_routines.h>

#include <gtest/gtest.h>

namespace zyk {
namespace {

TEST(NumberRoutines, MaxAndMin) {
  EXPECT_EQ(ZYKMax({3, -7, 5}), 5);
  EXPECT_EQ(ZYKMin({3, -7, 5}), -7);
  // A lone negative value would expose a search that starts from 0.
  EXPECT_EQ(ZYKMax({-4}), -4);
  EXPECT_EQ(ZYKMaxR({1.5L, -2.25L, 1.25L}), 1.5L);
  EXPECT_EQ(ZYKMinR({1.5L, -2.25L, 1.25L}), -2.25L);
}

TEST(NumberRoutines, MidDividesTowardZeroAfterA32BitSum) {
  // The division -3 / 2 gives -1; an arithmetic shift would give -2.
  EXPECT_EQ(ZYKMidI(-3, 0), -1);
  EXPECT_EQ(ZYKMidI(3, 0), 1);
  EXPECT_EQ(ZYKMidI(10, 20), 15);
  EXPECT_EQ(ZYKMidI(2147483647, 1), -1073741824);  // the sum wraps to -2^31
}

TEST(NumberRoutines, Swaps) {
  int32_t a = 1, b = 2;
  ZYKSwapInt(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  std::string s = "left", t = "right";
  ZYKSwapString(s, t);
  EXPECT_EQ(s, "right");
  EXPECT_EQ(t, "left");
}

}  // namespace
}  // namespace zyk
