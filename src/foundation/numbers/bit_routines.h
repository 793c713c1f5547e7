// Single bits of a byte, and whole-number powers.
#pragma once

#include <cstdint>

namespace zyk {

/// With `value` true sets bit `bit`; with false inverts it (it does not clear
/// it). A bit of 8 or more changes nothing.
void ZYKSetBit(uint8_t& b, uint8_t bit, bool value);
/// Sets bits 0 to `n`; bits above 7 do not exist.
void ZYKSetBitUpTo(uint8_t& b, uint8_t n);
/// False for a bit of 8 or more.
bool ZYKGetBit(uint8_t b, uint8_t bit);
/// `base` to the power `n` in 32-bit arithmetic, which wraps; 1 for n <= 0.
int32_t ZYKExp(int32_t base, int32_t n);

}  // namespace zyk
