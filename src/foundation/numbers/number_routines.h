// Minimum, maximum, middle and swap of numbers and strings.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

namespace zyk {

/// The largest or smallest value; 0 for an empty list.
int32_t ZYKMax(std::span<const int32_t> values);
int32_t ZYKMin(std::span<const int32_t> values);
inline int32_t ZYKMax(std::initializer_list<int32_t> values) {
  return ZYKMax(std::span(values.begin(), values.size()));
}
inline int32_t ZYKMin(std::initializer_list<int32_t> values) {
  return ZYKMin(std::span(values.begin(), values.size()));
}

/// The same in extended precision.
long double ZYKMaxR(std::span<const long double> values);
long double ZYKMinR(std::span<const long double> values);
inline long double ZYKMaxR(std::initializer_list<long double> values) {
  return ZYKMaxR(std::span(values.begin(), values.size()));
}
inline long double ZYKMinR(std::initializer_list<long double> values) {
  return ZYKMinR(std::span(values.begin(), values.size()));
}

/// (a + b) / 2 toward zero; the sum wraps in 32 bits.
int32_t ZYKMidI(int32_t a, int32_t b);

void ZYKSwapInt(int32_t& a, int32_t& b);
void ZYKSwapString(std::string& a, std::string& b);

}  // namespace zyk
