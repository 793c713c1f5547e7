// Forged chunks must unpack or raise, never touch memory outside the buffers;
// and any input must pack and unpack back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <zyk/foundation/compress/lzrw1kh.h>
#include <zyk/platform/rtl/exceptions.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zyk;
  if (size < 2 || size > 0xFFFF + 2) return 0;
  // The first two bytes choose the room the unpacker gets; exact-size heap
  // buffers let the address sanitizer see any step outside them.
  const size_t capacity = (size_t{data[0]} << 8 | data[1]) % (ZYKLZRWChunkSize + 1);
  const auto length = static_cast<TBufferSize>(size - 2);
  std::vector<uint8_t> chunk(data + 2, data + size);
  std::vector<uint8_t> out(capacity);
  try {
    const TBufferSize produced = ZYKLZRWDecompress(chunk.data(), out.data(), length, out.size());
    if (produced > capacity) std::abort();
  } catch (const EReadError&) {
  }

  std::vector<uint8_t> packed(chunk.size() + ZYKLZRWPackMargin);
  const TBufferSize packedLength = ZYKLZRWCompress(chunk.data(), packed.data(), length);
  if (packedLength > length + 1u) std::abort();
  std::vector<uint8_t> back(chunk.size());
  const TBufferSize backLength = ZYKLZRWDecompress(packed.data(), back.data(), packedLength, back.size());
  if (backLength != length || back != chunk) std::abort();
  return 0;
}
