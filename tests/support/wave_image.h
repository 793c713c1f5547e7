// A minimal PCM wave image, as the tests of sounds read and play it: the 36 header bytes, a data chunk and the
// samples.
#pragma once

#include <cstdint>
#include <vector>

namespace zyk::test {

inline std::vector<uint8_t> PcmImage(uint16_t channels, uint32_t rate, uint16_t bits,
                                     const std::vector<uint8_t>& samples) {
  std::vector<uint8_t> w;
  const auto put = [&](uint32_t v, int size) {
    for (int i = 0; i < size; ++i) w.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  const auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
  tag("RIFF");
  put(static_cast<uint32_t>(36 + samples.size()), 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * bits / 8, 4);
  put(channels * bits / 8, 2);
  put(bits, 2);
  tag("data");
  put(static_cast<uint32_t>(samples.size()), 4);
  w.insert(w.end(), samples.begin(), samples.end());
  return w;
}

}  // namespace zyk::test
