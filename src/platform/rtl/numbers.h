// Integer arithmetic as the library expects it: rounding halves to even,
// division truncating toward zero, a seedable random sequence.
#pragma once

#include <cstdint>

namespace zyk {

/// The nearest integer, halves to the even one (2.5 gives 2, 3.5 gives 4).
/// Raises EIntOverflow for NaN and values beyond 64 bits.
int64_t Round(long double value);
/// The integer part, toward zero. Raises EIntOverflow like Round.
int64_t Trunc(long double value);
long double Frac(long double value);

/// Integer division toward zero (-7 div 2 is -3); raises EDivByZero.
/// INT_MIN div -1 wraps to INT_MIN.
int64_t Div(int64_t a, int64_t b);
/// The remainder with the sign of `a` (-7 mod 2 is -1); raises EDivByZero.
int64_t Mod(int64_t a, int64_t b);

/// 32-bit sums, differences and products that wrap around, as checksums and
/// hashes of the class library compute them (plain int arithmetic would overflow).
constexpr int32_t AddWrap32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t SubWrap32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t MulWrap32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

/// a * b / c with a 64-bit product, rounded to nearest with halves away from
/// zero; -1 when c is 0 or the result does not fit 32 bits.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

/// The seed of the random sequence; set it to repeat a sequence.
extern uint32_t RandSeed;
/// Seeds from the clock.
void Randomize();
/// 0 <= result < range (0 when range <= 0).
int32_t Random(int32_t range);
/// 0 <= result < 1.
double Random();

}  // namespace zyk
