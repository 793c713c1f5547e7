// A reader of RIFF/WAVE sound data: uncompressed PCM, 8 or 16 bits, one or
// two channels. The bytes come from outside, so every length is checked; a
// data chunk longer than the file is cut to what is there.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace zyk {

struct WaveSound {
  uint16_t channels = 0;  ///< 1 or 2
  uint32_t samplesPerSecond = 0;
  uint16_t bitsPerSample = 0;        ///< 8 (unsigned) or 16 (signed, little-endian)
  std::span<const uint8_t> samples;  ///< whole frames only; a view into the bytes read
};

std::optional<WaveSound> ReadWave(std::span<const uint8_t> bytes);
/// The length a RIFF header announces, header included; 0 when it is none.
uint64_t RiffLength(const uint8_t* bytes);

}  // namespace zyk
