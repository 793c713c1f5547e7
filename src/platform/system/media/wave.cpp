/*
 * Finds the format and the samples in a RIFF/WAVE image without copying it. ReadWave walks the
 * chunks and skips unknown ones; the format must come before the data, because it gives the frame
 * size. The samples point into the caller's bytes, which must outlive the result.
 */
#include <zyk/platform/system/media/wave.h>

#include <cstring>

namespace zyk {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr size_t kChunkHeader = 8;

uint16_t Word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t DoubleWord(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

}  // namespace

uint64_t RiffLength(const uint8_t* bytes) {
  if (!bytes || std::memcmp(bytes, "RIFF", 4) != 0) return 0;
  // Added in 64 bits, since an announced size near 0xFFFFFFFF plus 8 would wrap in 32.
  return uint64_t{DoubleWord(bytes + 4)} + kChunkHeader;
}

std::optional<WaveSound> ReadWave(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  const uint64_t announced = RiffLength(bytes.data());
  // Bytes after the announced end are ignored, and an announced length beyond the real one is cut.
  bytes = bytes.first(static_cast<size_t>(std::min<uint64_t>(announced, bytes.size())));

  WaveSound sound;
  bool haveFormat = false;
  size_t at = 12;
  while (at + kChunkHeader <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + at;
    const size_t size = DoubleWord(chunk + 4);
    // Cannot underflow: the loop condition guarantees a whole chunk header.
    const size_t room = bytes.size() - at - kChunkHeader;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || size > room) return std::nullopt;
      const uint8_t* f = chunk + kChunkHeader;
      uint16_t format = Word(f);
      if (format == kFormatExtensible && size >= 40) format = Word(f + 24);  // the sub-format's first word
      sound.channels = Word(f + 2);
      sound.samplesPerSecond = DoubleWord(f + 4);
      sound.bitsPerSample = Word(f + 14);
      if (format != kFormatPcm || (sound.channels != 1 && sound.channels != 2) ||
          (sound.bitsPerSample != 8 && sound.bitsPerSample != 16) || sound.samplesPerSecond == 0 ||
          sound.samplesPerSecond > 768000)
        return std::nullopt;
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return std::nullopt;
      const size_t frame = size_t{sound.channels} * (sound.bitsPerSample / 8);
      // Drops a partial last frame: 10 bytes of 16-bit stereo give 8.
      const size_t length = std::min(size, room) / frame * frame;
      sound.samples = bytes.subspan(at + kChunkHeader, length);
      return sound;
    }
    if (size > room) break;
    // A chunk of 5 bytes advances by 8 + 5 + 1 = 14. The check before keeps the size within the
    // buffer.
    at += kChunkHeader + size + (size & 1);  // chunks are padded to even lengths
  }
  return std::nullopt;
}

}  // namespace zyk
