/*
 * Pins down the bit helpers, the integer power and the tick-based delay at their edges: bit
 * positions above 7, exponents of zero or less, products that leave 32 bits, a wrapping tick
 * counter and waits of zero or less. No state passes from one test to the next.
 */
#include <zyk/foundation/numbers/bit_routines.h>
#include <zyk/foundation/timing/delay.h>

#include <gtest/gtest.h>

#include <chrono>

namespace zyk {
namespace {

TEST(BitRoutines, SetBitWithFalseInverts) {
  uint8_t b = 0;
  // False flips the bit: 0 becomes 8, and the same call again turns 8 back into 0.
  ZYKSetBit(b, 3, false);
  EXPECT_EQ(b, 8) << "the bit is inverted, not cleared";
  ZYKSetBit(b, 3, false);
  EXPECT_EQ(b, 0);
  ZYKSetBit(b, 7, true);
  ZYKSetBit(b, 7, true);
  EXPECT_EQ(b, 0x80);
  // Positions 8 and 200 lie outside the byte and leave it at 0x80, whichever flag is passed.
  ZYKSetBit(b, 8, true);
  ZYKSetBit(b, 200, false);
  EXPECT_EQ(b, 0x80);
}

TEST(BitRoutines, SetUpToAndGet) {
  uint8_t b = 0;
  // The position is inclusive: bits 0, 1 and 2 give 1 + 2 + 4 = 7.
  ZYKSetBitUpTo(b, 2);
  EXPECT_EQ(b, 7);
  b = 0x80;
  ZYKSetBitUpTo(b, 0);
  EXPECT_EQ(b, 0x81);
  ZYKSetBitUpTo(b, 12);
  EXPECT_EQ(b, 0xFF);
  EXPECT_TRUE(ZYKGetBit(0x10, 4));
  EXPECT_FALSE(ZYKGetBit(0x10, 3));
  EXPECT_FALSE(ZYKGetBit(0xFF, 8));
}

TEST(BitRoutines, Powers) {
  EXPECT_EQ(ZYKExp(2, 10), 1024);
  EXPECT_EQ(ZYKExp(5, 0), 1);
  EXPECT_EQ(ZYKExp(5, -1), 1);
  EXPECT_EQ(ZYKExp(-3, 3), -27);
  EXPECT_EQ(ZYKExp(2, 31), -2147483647 - 1);
  EXPECT_EQ(ZYKExp(2, 32), 0) << "wraps as 32-bit multiplication does";
  EXPECT_EQ(ZYKExp(3, 21), 1870418611);  // 3^21 = 10460353203, less 2 * 2^32
  EXPECT_EQ(ZYKExp(1, 2147483647), 1);
}

TEST(Delay, ElapsedTicksSurviveTheCounterWrapping) {
  // The comparison is strict: 50 ticks gone is not past a wait of 50, 51 is.
  EXPECT_FALSE(detail::TicksPassed(100, 150, 50));
  EXPECT_TRUE(detail::TicksPassed(100, 151, 50));
  EXPECT_FALSE(detail::TicksPassed(0xFFFFFFF0u, 0x00000010u, 40));  // 32 ticks across the wrap
  EXPECT_TRUE(detail::TicksPassed(0xFFFFFFF0u, 0x00000030u, 40));   // 64 ticks
  EXPECT_FALSE(detail::TicksPassed(0x10u, 0x10u, 0));
  EXPECT_TRUE(detail::TicksPassed(0x10u, 0x11u, 0));
}

TEST(Delay, WaitsMoreThanTheTimeAsked) {
  const auto start = std::chrono::steady_clock::now();
  ZYKDelay(0);
  ZYKDelay(-5);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1));
  ZYKDelay(2);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2));
}

}  // namespace
}  // namespace zyk
