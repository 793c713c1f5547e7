// Rounding, division toward zero, MulDiv and the random sequence.
#include <gtest/gtest.h>

#include <cmath>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/numbers.h>

namespace zyk {
namespace {

// Checks rounding, truncating division, 32-bit wrapping, MulDiv and the random generator against
// fixed expected results. The arithmetic tests are independent calls, some of them driven by a
// table of cases. The random test works on the global RandSeed and sets it before each sequence it
// compares, so it does not depend on what ran earlier.
TEST(Numbers, RoundTakesHalvesToEven) {
  const std::pair<long double, int64_t> cases[] = {{0.5, 0},
                                                   {1.5, 2},
                                                   {2.5, 2},
                                                   {3.5, 4},
                                                   {-0.5, 0},
                                                   {-1.5, -2},
                                                   {-2.5, -2},
                                                   {2.4999, 2},
                                                   {2.5001, 3},
                                                   {-2.6, -3},
                                                   {1e15 + 0.5, 1000000000000000}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(Round(value), expected) << static_cast<double>(value);
  EXPECT_EQ(Trunc(-2.9), -2);
  EXPECT_EQ(Trunc(2.9), 2);
  EXPECT_DOUBLE_EQ(static_cast<double>(Frac(-2.25)), -0.25);
  EXPECT_THROW(Round(NAN), EIntOverflow);
  // 1e19 is above the largest int64_t, about 9.22e18, so no result could hold it.
  EXPECT_THROW(Trunc(1e19), EIntOverflow);
}

TEST(Numbers, DivisionTruncatesTowardZero) {
  EXPECT_EQ(Div(-7, 2), -3);
  // The remainder takes the sign of the dividend, so quotient and remainder rebuild the value: -3
  // * 2 + -1 = -7.
  EXPECT_EQ(Mod(-7, 2), -1);
  EXPECT_EQ(Div(7, -2), -3);
  EXPECT_EQ(Mod(7, -2), 1);
  EXPECT_EQ(Div(INT64_MIN, -1), INT64_MIN);  // wraps
  EXPECT_EQ(Mod(INT64_MIN, -1), 0);
  EXPECT_THROW(Div(1, 0), EDivByZero);
  EXPECT_THROW(Mod(1, 0), EDivByZero);
}

TEST(Numbers, ThirtyTwoBitArithmeticWraps) {
  static_assert(AddWrap32(INT32_MAX, 1) == INT32_MIN);
  static_assert(SubWrap32(INT32_MIN, 1) == INT32_MAX);
  static_assert(MulWrap32(0x10000, 0x10000) == 0);
  static_assert(MulWrap32(-3, 5) == -15);
  // The full product is 0x17FFFFFFD, and only its low 32 bits are kept.
  EXPECT_EQ(MulWrap32(0x7FFFFFFF, 3), 0x7FFFFFFD);
}

TEST(Numbers, MulDivRoundsHalvesAwayFromZero) {
  const int32_t cases[][4] = {
      {10, 10, 3, 33},
      {5, 1, 2, 3},
      {-5, 1, 2, -3},
      {5, -1, 2, -3},
      {-5, -1, 2, 3},
      {7, 1, -2, -4},
      {100, 96, 72, 133},
      {65536, 65536, 65536, 65536},
      {1, 1, 0, -1},
      {INT32_MAX, 2, 1, -1},
      {INT32_MIN, 1, 1, INT32_MIN},
  };
  // -1 is the answer both for a zero divisor and for a quotient beyond 32 bits, as in INT32_MAX *
  // 2 / 1. The product itself may be wider: 65536 * 65536 / 65536 comes back whole.
  for (const auto& c : cases) EXPECT_EQ(MulDiv(c[0], c[1], c[2]), c[3]) << c[0] << "*" << c[1] << "/" << c[2];
}

TEST(Numbers, ASeedRepeatsTheSequence) {
  RandSeed = 1234;
  int first[8];
  for (int& v : first) v = Random(100);
  RandSeed = 1234;
  for (int v : first) EXPECT_EQ(Random(100), v);
  for (int i = 0; i < 1000; ++i) {
    const int v = Random(7);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 7);
    const double d = Random();
    ASSERT_GE(d, 0);
    ASSERT_LT(d, 1);
  }
  EXPECT_EQ(Random(0), 0);
  bool differs = false;
  // The generator has moved on since the seed was set, so one draw that differs from the first
  // eight is enough.
  for (int i = 0; i < 8; ++i) differs |= Random(100) != first[i];
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace zyk
