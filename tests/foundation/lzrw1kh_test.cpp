/*
 * Checks the packed chunk format byte by byte and by round trip. Pack and Unpack wrap the two
 * library calls in vectors cut to the length returned, and the tests feed them hand-written bytes,
 * repeated patterns or seeded noise. A chunk starts with a flag, 0x80 for stored bytes; otherwise
 * 16-bit control words follow, read from the top bit, each for up to 16 items: 0 is a literal, 1 a
 * copy or a run. A copy has a 12-bit offset and a 4-bit length less 3; offset 0 makes it a run,
 * with a 12-bit length less 16 and the byte to repeat.
 */
#include <zyk/foundation/compress/lzrw1kh.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include <zyk/platform/rtl/exceptions.h>

namespace zyk {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Pack(const Bytes& chunk) {
  // The buffer is the chunk size plus the library's margin, then shrinks to the returned length. A
  // byte counted in that length but not written would show as 0xCC.
  Bytes out(chunk.size() + ZYKLZRWPackMargin, 0xCC);
  const TBufferSize length = ZYKLZRWCompress(chunk.data(), out.data(), static_cast<TBufferSize>(chunk.size()));
  out.resize(length);
  return out;
}

// The capacity is passed on as the output limit, so a chunk that needs more raises before the
// resize, and the exception goes to the caller.
Bytes Unpack(const Bytes& packed, size_t capacity = ZYKLZRWChunkSize) {
  Bytes out(capacity);
  const TBufferSize length =
      ZYKLZRWDecompress(packed.data(), out.data(), static_cast<TBufferSize>(packed.size()), out.size());
  out.resize(length);
  return out;
}

Bytes Repeat(const Bytes& pattern, size_t times) {
  Bytes out;
  for (size_t i = 0; i < times; ++i) out.insert(out.end(), pattern.begin(), pattern.end());
  return out;
}

Bytes Random(size_t size, uint32_t seed) {
  // The C++ standard fixes this generator's sequence for a given seed, so a failure can be
  // repeated.
  std::mt19937 random(seed);
  Bytes out(size);
  for (auto& b : out) b = static_cast<uint8_t>(random());
  return out;
}

TEST(Lzrw1kh, ChunksOfThreeBytesOrFewerAreStored) {
  EXPECT_EQ(Pack({}), Bytes{0x80});
  EXPECT_EQ(Pack({0x41}), (Bytes{0x80, 0x41}));
  EXPECT_EQ(Pack({1, 2}), (Bytes{0x80, 1, 2}));
  EXPECT_EQ(Pack({7, 7, 7}), (Bytes{0x80, 7, 7, 7}));
  // A lone flag byte and no input at all both unpack to nothing.
  EXPECT_TRUE(Unpack({0x80}).empty());
  EXPECT_TRUE(Unpack({}).empty());
}

TEST(Lzrw1kh, RunItem) {
  const Bytes packed = Pack(Bytes(20, 0x61));
  // The top bit marks a copy or run and offset 0 makes it a run: 0x004 + 16 = 20 bytes of 0x61.
  EXPECT_EQ(packed, (Bytes{0x40, 0x80, 0x00, 0x00, 0x00, 0x04, 0x61}));
  EXPECT_EQ(Unpack(packed), Bytes(20, 0x61));
}

TEST(Lzrw1kh, CopyItemAfterLiterals) {
  const Bytes chunk = Repeat({0x61, 0x62, 0x63}, 7);
  const Bytes packed = Pack(chunk);
  // 0x1000 sets the fourth bit: three literals, then a copy. 0x003F splits into offset 3 and
  // length 15 + 3 = 18, which makes 21 bytes with the literals.
  EXPECT_EQ(packed, (Bytes{0x40, 0x10, 0x00, 0x61, 0x62, 0x63, 0x00, 0x3F}));
  EXPECT_EQ(Unpack(packed), chunk);
}

TEST(Lzrw1kh, SeventeenthItemGetsASecondControlWord) {
  Bytes chunk;
  for (uint8_t b = 0; b < 16; ++b) chunk.push_back(static_cast<uint8_t>(0xA0 + b));
  chunk.insert(chunk.end(), 40, 0x7A);
  // Sixteen zero bits use up the first control word, so the run needs a new one, 0x8000, right
  // before its item. Its length is 0x018 + 16 = 40.
  Bytes expected{0x40, 0x00, 0x00};
  expected.insert(expected.end(), chunk.begin(), chunk.begin() + 16);
  expected.insert(expected.end(), {0x80, 0x00, 0x00, 0x00, 0x18, 0x7A});
  EXPECT_EQ(Pack(chunk), expected);
  EXPECT_EQ(Unpack(expected), chunk);
}

TEST(Lzrw1kh, FullChunkOfZerosIsNineRuns) {
  const Bytes chunk(ZYKLZRWChunkSize, 0);
  // Nine 1 bits give 0xFF80. Eight runs of 0xFEF + 16 = 4095 cover 32760 of the 32781 bytes, which
  // leaves 21 = 0x005 + 16.
  Bytes expected{0x40, 0xFF, 0x80};
  for (int i = 0; i < 8; ++i) expected.insert(expected.end(), {0x00, 0x0F, 0xEF, 0x00});  // 4095 each
  expected.insert(expected.end(), {0x00, 0x00, 0x05, 0x00});                              // the last 21
  EXPECT_EQ(Pack(chunk), expected);
  EXPECT_EQ(Unpack(expected), chunk);
}

TEST(Lzrw1kh, PositionsFrom32768OnAreNeverMatchSources) {
  // Eight runs of zeros, literals up to position 32767, then WXYZ twice: the
  // second WXYZ stays four literals, as the table keeps positions in 16 signed bits.
  Bytes chunk(32760, 0);
  const Bytes tail{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'W', 'X', 'Y',
                   'Z', 'W', 'X', 'Y', 'Z', '1', '2', '3', '4', '5'};
  chunk.insert(chunk.end(), tail.begin(), tail.end());
  ASSERT_EQ(chunk.size(), ZYKLZRWChunkSize);
  // Eight runs and the letters a to h fill the first control word. The second is all zeros, for 13
  // literals: WXYZ twice and five digits.
  Bytes expected{0x40, 0xFF, 0x00};
  for (int i = 0; i < 8; ++i) expected.insert(expected.end(), {0x00, 0x0F, 0xEF, 0x00});
  expected.insert(expected.end(), tail.begin(), tail.begin() + 8);
  expected.insert(expected.end(), {0x00, 0x00});
  expected.insert(expected.end(), tail.begin() + 8, tail.end());
  EXPECT_EQ(Pack(chunk), expected);
  EXPECT_EQ(Unpack(expected), chunk);
}

TEST(Lzrw1kh, RandomFullChunkIsStored) {
  const Bytes chunk = Random(ZYKLZRWChunkSize, 1);
  const Bytes packed = Pack(chunk);
  ASSERT_EQ(packed.size(), ZYKLZRWChunkSize + 1u);
  EXPECT_EQ(packed[0], 0x80);
  EXPECT_TRUE(std::equal(chunk.begin(), chunk.end(), packed.begin() + 1));
  EXPECT_EQ(Unpack(packed), chunk);
}

TEST(Lzrw1kh, HandMadeChunksUnpack) {
  struct Case {
    const char* what;
    Bytes packed;
    Bytes expected;
  };
  // In the first case a copy of 18 starts one byte back, so it reads bytes it has just written and
  // must go forward one at a time. The longest run, 0xFFF + 16 = 4111, exceeds the 4095 at which
  // the packer splits runs.
  const Case cases[] = {
      {"copy overlapping its own output", {0x40, 0x40, 0x00, 0x61, 0x00, 0x1F}, Bytes(19, 0x61)},
      {"any flag but 0x80 means packed", {0x00, 0x00, 0x00, 0x31, 0x32}, {0x31, 0x32}},
      {"longest run", {0x40, 0x80, 0x00, 0x00, 0x0F, 0xFF, 0x09}, Bytes(4095 + 16, 0x09)},
  };
  for (const auto& c : cases) EXPECT_EQ(Unpack(c.packed), c.expected) << c.what;
}

TEST(Lzrw1kh, CopyReachesBackTheLongestOffset) {
  // A run of 4095 bytes, one literal, then a copy of 3 from 4095 bytes back.
  const Bytes packed{0x40, 0xA0, 0x00, 0x00, 0x0F, 0xEF, 0x55, 0x42, 0xFF, 0xF0};
  // 0xA000 reads run, literal, copy. The item 0xFFF0 has offset 4095 and length 0 + 3; from
  // position 4096 it reaches back to position 1, inside the run.
  Bytes expected(4095, 0x55);
  expected.push_back(0x42);
  expected.insert(expected.end(), 3, 0x55);
  EXPECT_EQ(Unpack(packed), expected);
}

TEST(Lzrw1kh, RoundTripsAtBoundarySizes) {
  // These sizes sit around the limits: 3 for the shortest copy, 16 for the shortest run, 18 for
  // the longest copy, 4095 and 4111 for runs, 32768 for match positions and 32781 for a full
  // chunk.
  const size_t sizes[] = {0, 1, 2, 3, 4, 15, 16, 17, 18, 19, 4095, 4096, 4111, 4112, 32767, 32768, 32781};
  for (size_t size : sizes) {
    const Bytes random = Random(size, static_cast<uint32_t>(size));
    EXPECT_EQ(Unpack(Pack(random)), random) << "random " << size;
    const Bytes flat(size, 0xEE);
    EXPECT_EQ(Unpack(Pack(flat)), flat) << "flat " << size;
    // The phrase has 20 characters, so the index stays short of its closing zero.
    Bytes text;
    while (text.size() < size) text.push_back(static_cast<uint8_t>("the quick brown fox "[text.size() % 20]));
    const Bytes packed = Pack(text);
    EXPECT_LE(packed.size(), size + 1);
    EXPECT_EQ(Unpack(packed), text) << "text " << size;
  }
}

TEST(Lzrw1kh, RoundTripsMixedData) {
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    Bytes chunk;
    const size_t size = random() % (ZYKLZRWChunkSize + 1);
    while (chunk.size() < size) {
      // A piece has at least one byte, so the loop moves on, and the cut to what is left makes the
      // chunk end at exactly size.
      const size_t piece = std::min<size_t>(size - chunk.size(), 1 + random() % 300);
      switch (random() % 3) {
        case 0:  // noise
          for (size_t i = 0; i < piece; ++i) chunk.push_back(static_cast<uint8_t>(random() % 4));
          break;
        case 1:  // a run
          chunk.insert(chunk.end(), piece, static_cast<uint8_t>(random()));
          break;
        default:  // an earlier stretch again
          for (size_t i = 0; i < piece; ++i) chunk.push_back(chunk.empty() ? 0 : chunk[random() % chunk.size()]);
      }
    }
    const Bytes packed = Pack(chunk);
    EXPECT_LE(packed.size(), chunk.size() + 1);
    EXPECT_EQ(Unpack(packed), chunk) << "round " << round;
  }
}

TEST(Lzrw1kh, PackerIgnoresBytesPastTheEnd) {
  Bytes chunk = Repeat({1, 2, 3, 4, 5}, 10);
  Bytes longer = chunk;
  longer.insert(longer.end(), {1, 2, 3, 4, 5, 1, 2});
  Bytes a(chunk.size() + ZYKLZRWPackMargin), b(chunk.size() + ZYKLZRWPackMargin);
  const auto n = static_cast<TBufferSize>(chunk.size());
  // The five-byte pattern goes on past byte 50 in longer, so a match measured beyond n would
  // change the output.
  ASSERT_EQ(ZYKLZRWCompress(chunk.data(), a.data(), n), ZYKLZRWCompress(longer.data(), b.data(), n));
  EXPECT_EQ(a, b);
}

TEST(Lzrw1kh, DamagedChunksRaiseAndStayInBounds) {
  struct Case {
    const char* what;
    Bytes packed;
    size_t capacity;
  };
  // In the first case offset 1 points before position 0; in the second, offset 2 does so after a
  // single literal.
  const Case cases[] = {
      {"copy from before the start", {0x40, 0x80, 0x00, 0x00, 0x10}, 100},
      {"copy further back than written", {0x40, 0x40, 0x00, 0x61, 0x00, 0x20}, 100},
      {"copy cut off", {0x40, 0x40, 0x00, 0x61, 0x00}, 100},
      {"run cut off", {0x40, 0x80, 0x00, 0x00, 0x00, 0x04}, 100},
      {"control word with no item after it",
       [] {
         Bytes p{0x40, 0x00, 0x00};
         p.insert(p.end(), 16, 0x11);
         p.insert(p.end(), {0x00, 0x00});
         return p;
       }(),
       100},
      {"run beyond the output", {0x40, 0x80, 0x00, 0x00, 0x00, 0x04, 0x61}, 19},
      {"copy beyond the output", {0x40, 0x40, 0x00, 0x61, 0x00, 0x1F}, 18},
      {"literal beyond the output", {0x40, 0x00, 0x00, 1, 2, 3}, 2},
      {"stored chunk beyond the output", {0x80, 1, 2, 3}, 2},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(Unpack(c.packed, c.capacity), EReadError) << c.what;
  }
  // The run that failed with room for 19 fits in 20, so the limit itself is allowed.
  EXPECT_EQ(Unpack({0x40, 0x80, 0x00, 0x00, 0x00, 0x04, 0x61}, 20), Bytes(20, 0x61)) << "exactly full";
}

}  // namespace
}  // namespace zyk
