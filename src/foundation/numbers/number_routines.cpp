/*
 * Finds extremes, midpoints and swaps; the four extreme functions differ only in the algorithm
 * they hand to one shared template.
 */
#include <zyk/foundation/numbers/number_routines.h>

#include <algorithm>
#include <utility>

namespace zyk {

namespace {

// `pick` returns an iterator, which for an empty span would be the end and must not be
// dereferenced; hence the test before the call.
template <class T, class Pick>
T Extreme(std::span<const T> values, Pick pick) {
  if (values.empty()) return T{};
  return *pick(values.begin(), values.end());
}

}  // namespace

int32_t ZYKMax(std::span<const int32_t> values) {
  return Extreme(values, [](auto first, auto last) { return std::max_element(first, last); });
}
int32_t ZYKMin(std::span<const int32_t> values) {
  return Extreme(values, [](auto first, auto last) { return std::min_element(first, last); });
}
long double ZYKMaxR(std::span<const long double> values) {
  return Extreme(values, [](auto first, auto last) { return std::max_element(first, last); });
}
long double ZYKMinR(std::span<const long double> values) {
  return Extreme(values, [](auto first, auto last) { return std::min_element(first, last); });
}

int32_t ZYKMidI(int32_t a, int32_t b) {
  // Added unsigned because signed overflow is undefined: 2147483647 and 1 wrap to -2147483648, and
  // the middle is -1073741824. The division drops the fraction, so -3 and 0 give -1.
  const auto sum = static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
  return sum / 2;
}

void ZYKSwapInt(int32_t& a, int32_t& b) { std::swap(a, b); }
void ZYKSwapString(std::string& a, std::string& b) { a.swap(b); }

}  // namespace zyk
