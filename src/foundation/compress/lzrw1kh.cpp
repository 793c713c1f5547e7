/*
 * Packs and unpacks single chunks with an LZ scheme that remembers one earlier position per hash
 * slot. The packer walks the source once and at each position tries a long run, then a back copy,
 * then a literal, recording one control bit per item; when the result outgrows the source it
 * stores the chunk unpacked. The unpacker replays the items against its own output and checks both
 * buffers before each item. Both directions share the size constants, so changing one changes the
 * chunk format.
 */
#include <zyk/foundation/compress/lzrw1kh.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include <zyk/platform/rtl/exceptions.h>

namespace zyk {

namespace {

constexpr uint8_t kFlagStored = 0x80;
constexpr uint8_t kFlagPacked = 0x40;
constexpr size_t kControlWordSize = 2;
constexpr size_t kFirstItem = 1 + kControlWordSize;
constexpr int kItemsPerControlWord = 16;

constexpr unsigned kTableSize = 4096;
// Stored positions up to 32767 are non-negative, so -1 cannot be confused with one of them.
constexpr int16_t kEmptySlot = -1;
constexpr unsigned kHashFactor = 40543;  // 0x9E5F

// A copy item takes 2 bytes, so 3 is the shortest match that saves anything.
constexpr int kMinCopy = 3;
constexpr int kMaxCopy = 18;  // kMinCopy + 15
// The offset has 12 bits, and 0 is reserved to mark a run.
constexpr int kMaxOffset = 4095;
constexpr int kMinRun = 16;
// The unpacker reads the top four bits of a run's count word as part of a copy offset, and that
// offset has to come out as 0. The longest run stores 4095 - 16 = 4079 = 0x0FEF, whose top four
// bits are still 0.
constexpr int kMaxRun = 4095;  // 0xFFF: the run scan stops there

constexpr size_t kRunItemSize = 4;
constexpr size_t kCopyItemSize = 2;

void PutWord(uint8_t* at, unsigned value) {
  at[0] = static_cast<uint8_t>(value >> 8);
  at[1] = static_cast<uint8_t>(value);
}

unsigned GetWord(const uint8_t* at) { return (unsigned{at[0]} << 8) | at[1]; }

/// The table slot for the three bytes at `x`; bytes past the end count as 0.
unsigned HashAt(const uint8_t* source, int x, int n) {
  const unsigned b0 = source[x];
  const unsigned b1 = x + 1 < n ? source[x + 1] : 0;
  const unsigned b2 = x + 2 < n ? source[x + 2] : 0;
  // The mask leaves slots 0 to 4095. Different byte triples can share a slot, which is why
  // FindMatch compares the actual bytes.
  return ((kHashFactor * ((((b0 << 4) ^ b1) << 4) ^ b2)) >> 4) & (kTableSize - 1);
}

/// How many bytes from `x` on repeat source[x], the first included, at most kMaxRun.
int RunLength(const uint8_t* source, int x, int n) {
  const int limit = std::min(n - x, kMaxRun);
  int size = 1;
  while (size < limit && source[x + size] == source[x]) ++size;
  return size;
}

/// Looks up the one candidate for position `x` and enters `x` in its place.
/// Answers the match length (0 when below kMinCopy) and sets `offset`.
int FindMatch(const uint8_t* source, int x, int n, int16_t* table, int& offset) {
  const unsigned slot = HashAt(source, x, n);
  // Positions from 32768 up read back negative and so fail the distance test.
  const int candidate = table[slot];
  // The slot is overwritten whether or not a match follows, so the nearest position wins. Position
  // 40000 is stored as -25536; seen from 40010 the distance is 65546, far above kMaxOffset.
  table[slot] = static_cast<int16_t>(x);
  if (candidate == kEmptySlot || x - candidate > kMaxOffset) return 0;
  // The match may run into the bytes at `x` itself; limiting it by n - x is enough, because the
  // candidate lies before `x`.
  const int limit = std::min(kMaxCopy, n - x);
  int length = 0;
  while (length < limit && source[x + length] == source[candidate + length]) ++length;
  if (length < kMinCopy) return 0;
  offset = x - candidate;
  return length;
}

[[noreturn]] void Damaged() { throw EReadError("Damaged compressed chunk"); }

}  // namespace

TBufferSize ZYKLZRWCompress(const uint8_t* source, uint8_t* dest, TBufferSize sourceSize) {
  std::unique_ptr<int16_t[]> table(new (std::nothrow) int16_t[kTableSize]);
  if (!table) throw EInvalidPointer("LZRW Error!");
  std::fill_n(table.get(), kTableSize, kEmptySlot);

  const int n = sourceSize;
  int x = 0;
  // Bytes 1 and 2 are left free for the first control word, which is known only after its items.
  size_t y = kFirstItem;
  size_t control = 1;
  int items = 0;
  unsigned command = 0;
  dest[0] = kFlagPacked;
  // One pass adds at most a control word and a run, 2 + 4 = 6 bytes. Starting from y <= n, this is
  // what ZYKLZRWPackMargin has to cover.
  while (x < n && y <= static_cast<size_t>(n)) {
    // Space for the next control word is taken only when a 17th item really follows, so a chunk
    // never ends in a bare control word; the unpacker rejects one that does.
    if (items == kItemsPerControlWord) {
      PutWord(dest + control, command);
      control = y;
      items = 0;
      y += kControlWordSize;
    }
    const int run = RunLength(source, x, n);
    int offset = 0;
    int length = 0;
    if (run >= kMinRun) {
      dest[y] = 0;
      PutWord(dest + y + 1, static_cast<unsigned>(run - kMinRun));
      dest[y + 3] = source[x];
      y += kRunItemSize;
      x += run;
      command = (command << 1) | 1;
    } else if ((length = FindMatch(source, x, n, table.get(), offset)) != 0) {
      // Offset 100 and length 5 give 100 * 16 + 2 = 0x0642.
      PutWord(dest + y, static_cast<unsigned>(offset * 16 + (length - kMinCopy)));
      y += kCopyItemSize;
      x += length;
      command = (command << 1) | 1;
    } else {
      dest[y++] = source[x++];
      command <<= 1;
    }
    command &= 0xFFFF;
    ++items;
  }
  // A partly filled word is shifted up so that its first item lands in bit 15: with 3 items, by 13
  // places.
  PutWord(dest + control, (command << (kItemsPerControlWord - items)) & 0xFFFF);
  // Also true when the loop gave up early with source left over, so the partial packed output is
  // replaced as a whole.
  if (y > static_cast<size_t>(n)) {
    dest[0] = kFlagStored;
    if (n > 0) std::memcpy(dest + 1, source, static_cast<size_t>(n));
    y = static_cast<size_t>(n) + 1;
  }
  return static_cast<TBufferSize>(y);
}

TBufferSize ZYKLZRWDecompress(const uint8_t* source, uint8_t* dest, TBufferSize sourceSize, size_t destSize) {
  const size_t end = sourceSize;
  // Keeps the result within the 16-bit return type, however large the buffer is.
  const size_t capacity = std::min<size_t>(destSize, 0xFFFF);
  if (end == 0) return 0;
  if (source[0] == kFlagStored) {
    const size_t size = end - 1;
    if (size > capacity) Damaged();
    if (size > 0) std::memcpy(dest, source + 1, size);
    return static_cast<TBufferSize>(size);
  }
  if (end < kFirstItem) return 0;

  size_t x = kFirstItem;
  size_t y = 0;
  unsigned command = GetWord(source + 1);
  int bits = kItemsPerControlWord;
  while (x < end) {
    if (bits == 0) {
      if (x + kControlWordSize >= end) Damaged();  // a control word needs an item after it
      command = GetWord(source + x);
      bits = kItemsPerControlWord;
      x += kControlWordSize;
    }
    if ((command & 0x8000) == 0) {
      if (y >= capacity) Damaged();
      dest[y++] = source[x++];
    } else {
      if (x + kCopyItemSize > end) Damaged();
      // The bytes 06 42 give offset 0x064 = 100 and, below, length 2 + 3 = 5.
      const size_t offset = (size_t{source[x]} << 4) | (source[x + 1] >> 4);
      if (offset == 0) {
        if (x + kRunItemSize > end) Damaged();
        const size_t count = GetWord(source + x + 1) + size_t{kMinRun};
        // Comparing with the remaining room cannot wrap, since `y` never exceeds `capacity`.
        if (count > capacity - y) Damaged();
        std::memset(dest + y, source[x + 3], count);
        y += count;
        x += kRunItemSize;
      } else {
        const size_t length = (source[x + 1] & 15u) + kMinCopy;
        if (offset > y || length > capacity - y) Damaged();
        uint8_t* to = dest + y;
        const uint8_t* from = to - offset;
        // Only separate ranges may go through memcpy. With offset 2 and length 5 after "ab", the
        // byte loop reads bytes it has just written and yields "ababa".
        if (offset >= length) {
          std::memcpy(to, from, length);
        } else {
          for (size_t k = 0; k < length; ++k) to[k] = from[k];  // overlapping: repeats the last `offset` bytes
        }
        y += length;
        x += kCopyItemSize;
      }
    }
    command = (command << 1) & 0xFFFF;
    --bits;
  }
  return static_cast<TBufferSize>(y);
}

}  // namespace zyk
