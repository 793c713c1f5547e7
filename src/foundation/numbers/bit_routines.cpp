/*
 * Sets, inverts and reads single bits of a byte, and raises whole numbers to a power by repeated
 * squaring.
 */
#include <zyk/foundation/numbers/bit_routines.h>

namespace zyk {

namespace {
constexpr uint8_t kBits = 8;
}

void ZYKSetBit(uint8_t& b, uint8_t bit, bool value) {
  if (bit >= kBits) return;
  const auto mask = static_cast<uint8_t>(1u << bit);
  b = value ? static_cast<uint8_t>(b | mask) : static_cast<uint8_t>(b ^ mask);
}

void ZYKSetBitUpTo(uint8_t& b, uint8_t n) {
  const unsigned top = n >= kBits ? kBits - 1 : n;
  // For n = 3, 2 << 3 is 16, less 1 gives 15: bits 0 to 3. For n = 7 it gives 255.
  b = static_cast<uint8_t>(b | ((2u << top) - 1));
}

bool ZYKGetBit(uint8_t b, uint8_t bit) { return bit < kBits && ((b >> bit) & 1) != 0; }

int32_t ZYKExp(int32_t base, int32_t n) {
  // Squaring gives the same wrapped product as n multiplications.
  uint32_t result = 1;
  // Unsigned, because overflow then wraps instead of being undefined. For n = 5, binary 101, the
  // result takes base and base to the 4th.
  auto factor = static_cast<uint32_t>(base);
  for (auto left = n <= 0 ? 0u : static_cast<uint32_t>(n); left != 0; left >>= 1) {
    if (left & 1) result *= factor;
    factor *= factor;
  }
  return static_cast<int32_t>(result);
}

}  // namespace zyk
