#include <zyk/foundation/timing/delay.h>

#include <chrono>

namespace zyk {

namespace {

/// Milliseconds on a monotonic clock, cut to 32 bits as the system tick count is.
uint32_t TickCount() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace

void ZYKDelay(int32_t milliseconds) {
  if (milliseconds <= 0) return;
  const uint32_t start = TickCount();
  while (!detail::TicksPassed(start, TickCount(), milliseconds)) {
  }
}

}  // namespace zyk
