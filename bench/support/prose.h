// The texts of the memo benchmarks: fixed pseudo-random ASCII words in paragraphs of about 400 characters, and a
// stopwatch in milliseconds.
#pragma once

#include <chrono>
#include <random>
#include <string>

namespace zyk::bench {

inline std::string Prose(size_t bytes, char paragraphBreak = '\n') {
  std::minstd_rand random;
  std::string text;
  for (size_t paragraph = 0; text.size() < bytes;) {
    for (auto n = 2 + random() % 8; n > 0; --n) text += static_cast<char>('a' + random() % 26);
    const bool full = text.size() - paragraph >= 397;
    text += full ? paragraphBreak : ' ';
    if (full) paragraph = text.size();
  }
  text.resize(bytes);
  return text;
}

template <class F>
double Ms(F&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace zyk::bench
