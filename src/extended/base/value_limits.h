// The integer limits of the value controls (spin edit, track bar): steps held at the ends of the integer range,
// and a pair of limits as a form file brings it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zyk {

/// a + b, held at the ends of the integer range instead of wrapping.
inline int ZYKAddHeld(int a, int64_t b) {
  return static_cast<int>(std::clamp<int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// MinValue and MaxValue while a form is read: each is stored as it comes, without the run-time test that the
/// other one, read later, may be what passes; the pair is checked once the form is read.
class TZYKLimitsRead {
 public:
  /// Stores a limit read; the first time also remembers the pair held before.
  void Store(int& limit, int value, int minValue, int maxValue) {
    if (!read_) before_[0] = minValue, before_[1] = maxValue, read_ = true;
    limit = value;
  }
  /// Once the form is read: a crossed or empty pair is refused as a whole, as either limit alone would be, and
  /// the pair held before comes back. Answers whether it did.
  bool Settle(int& minValue, int& maxValue) {
    if (!read_) return false;
    read_ = false;
    if (minValue < maxValue) return false;
    minValue = before_[0];
    maxValue = before_[1];
    return true;
  }

 private:
  bool read_ = false;
  int before_[2] = {0, 0};
};

}  // namespace zyk
