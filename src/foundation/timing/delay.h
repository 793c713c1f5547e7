// A busy wait on the millisecond tick count.
#pragma once

#include <cstdint>

namespace zyk {

/// Waits, without processing messages, until more than `milliseconds` have
/// passed; returns at once for 0 or less. The wait is measured as elapsed
/// ticks, so the tick count wrapping around during it does not matter.
void ZYKDelay(int32_t milliseconds);

namespace detail {
/// True when more than `milliseconds` ticks lie between `start` and `now` on
/// the 32-bit tick counter, which may have wrapped in between.
constexpr bool TicksPassed(uint32_t start, uint32_t now, int32_t milliseconds) {
  return milliseconds < 0 || now - start > static_cast<uint32_t>(milliseconds);
}
}  // namespace detail

}  // namespace zyk
