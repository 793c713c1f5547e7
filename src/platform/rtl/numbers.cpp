/*
 * Rounds, divides and scales integers, and yields a repeatable random sequence. A zero divisor
 * raises, except in MulDiv, which answers -1. Both Random functions step the one global RandSeed
 * through NextRandom, so a call to either moves the other along too.
 */
#include <zyk/platform/rtl/numbers.h>

#include <cmath>
#include <cstdlib>

#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>

namespace zyk {

namespace {

void CheckRange(long double value) {
  // 2^63 is the first value that no int64_t holds.
  constexpr long double kLimit = 9223372036854775808.0L;
  // Negated as a whole because NaN fails both comparisons, and so raises as well.
  if (!(value > -kLimit - 1 && value < kLimit)) throw EIntOverflow(std::string(SIntOverflow));
}

// The linear congruential sequence of the class library, so that a seed repeats everywhere.
uint32_t NextRandom() {
  RandSeed = RandSeed * 0x08088405u + 1;  // unsigned: wraps by definition
  return RandSeed;
}

}  // namespace

uint32_t RandSeed = 0;

int64_t Round(long double value) {
  CheckRange(value);
  const long double floor = std::floor(value);
  const long double diff = value - floor;
  auto result = static_cast<int64_t>(floor);
  // For -2.5 the floor is -3 and diff is 0.5; -3 is odd, so the result steps up to -2.
  if (diff > 0.5L || (diff == 0.5L && (result & 1) != 0)) ++result;
  return result;
}

int64_t Trunc(long double value) {
  CheckRange(value);
  return static_cast<int64_t>(value);
}

long double Frac(long double value) { return value - std::trunc(value); }

int64_t Div(int64_t a, int64_t b) {
  if (b == 0) throw EDivByZero(std::string(SDivByZero));
  // INT64_MIN / -1 is undefined in signed arithmetic, hence the unsigned negation.
  if (b == -1) return static_cast<int64_t>(0 - static_cast<uint64_t>(a));  // wraps for INT64_MIN
  return a / b;
}

int64_t Mod(int64_t a, int64_t b) {
  if (b == 0) throw EDivByZero(std::string(SDivByZero));
  if (b == -1) return 0;
  return a % b;
}

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return -1;
  const int64_t product = int64_t{a} * b;
  const bool negative = (product < 0) != (c < 0);
  // Magnitudes are divided unsigned and the sign is put back last: 5 * 1 / -2 gives (5 + 1) / 2 =
  // 3, then -3.
  const uint64_t num = product < 0 ? 0 - static_cast<uint64_t>(product) : static_cast<uint64_t>(product);
  const uint64_t den = c < 0 ? 0 - static_cast<uint64_t>(int64_t{c}) : static_cast<uint64_t>(c);
  const uint64_t quotient = (num + den / 2) / den;  // halves away from zero
  if (quotient > (negative ? uint64_t{1} << 31 : uint64_t{INT32_MAX})) return -1;
  return negative ? static_cast<int32_t>(0 - static_cast<int64_t>(quotient)) : static_cast<int32_t>(quotient);
}

void Randomize() {
  const uint64_t ms = GetTickCount64();
  RandSeed = static_cast<uint32_t>(ms ^ (ms >> 32) ^ static_cast<uint64_t>(Now() * 86400000.0));
}

int32_t Random(int32_t range) {
  if (range <= 0) return 0;
  // Scales by the high half of the 64-bit product: a draw of 0x80000000 with range 10 gives 5.
  return static_cast<int32_t>((uint64_t{NextRandom()} * static_cast<uint32_t>(range)) >> 32);
}

double Random() { return static_cast<double>(NextRandom()) / 4294967296.0; }

}  // namespace zyk
