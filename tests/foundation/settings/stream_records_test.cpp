/*
 * Checks binary records on a stream: single values, strings behind a length byte, string lists and
 * bitmaps, and the chunked compressed form the last two can take. Where the layout matters, the
 * expected bytes are spelled out by hand; the stream is then rewound and read back. Cut or false
 * records and a stream that takes a limited number of bytes show that readers and writers raise
 * instead of passing on partial data. Bitmap records are also unpacked to look at the header of
 * the stored image.
 */
#include <zyk/foundation/streams/stream_records.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/canvas.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include "stream_fixture.h"

namespace zyk {
namespace {

TEST(StreamRecords, ElementRecordsAreLittleEndian) {
  Owned<TMemoryStream> s(New<TMemoryStream>());
  stWriteByte(*s, 0xAB);
  stWriteWord(*s, 0x1234);
  stWriteInteger(*s, -2);
  stWriteString(*s, "Hi");
  stWriteString(*s, "");
  // The integer -2 is FFFFFFFE, lowest byte first. "Hi" follows its length byte 02, and the empty
  // string is a lone 00.
  EXPECT_EQ(BytesOf(*s), (Bytes{0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x02, 'H', 'i', 0x00}));

  s->SetPosition(0);
  EXPECT_EQ(stReadByte(*s), 0xAB);
  EXPECT_EQ(stReadWord(*s), 0x1234);
  EXPECT_EQ(stReadInteger(*s), -2);
  std::string text = "old";
  stReadString(*s, text);
  EXPECT_EQ(text, "Hi");
  // text still holds "Hi", so a reader that skipped the assignment for length 0 would be noticed.
  stReadString(*s, text);
  EXPECT_EQ(text, "");
}

TEST(StreamRecords, LongStringsKeepTheirFirst255Bytes) {
  for (size_t length : {255u, 256u, 300u}) {
    Owned<TMemoryStream> s(New<TMemoryStream>());
    const std::string text(length, 'x');
    stWriteString(*s, text);
    // One length byte and 255 characters make 256 for all three lengths; the cut is silent, since
    // the length byte cannot express more.
    EXPECT_EQ(s->Size(), 256) << length;
    EXPECT_EQ(s->Bytes()[0], 255) << length;
    s->SetPosition(0);
    std::string back;
    stReadString(*s, back);
    EXPECT_EQ(back, std::string(255, 'x')) << length;
  }
}

TEST(StreamRecords, ReadersRaiseWhenTheStreamEndsInsideARecord) {
  EXPECT_THROW(stReadByte(*StreamOf({})), EReadError);
  EXPECT_THROW(stReadWord(*StreamOf({1})), EReadError);
  EXPECT_THROW(stReadInteger(*StreamOf({1, 2, 3})), EReadError);
  std::string s = "kept";
  // The length promises three bytes and two follow. The caller's string is changed only after a
  // complete read, so it keeps its text.
  EXPECT_THROW(stReadString(*StreamOf({3, 'a', 'b'}), s), EReadError);
  EXPECT_EQ(s, "kept");
}

TEST(StreamRecords, WritersRaiseWhenTheStreamTakesFewerBytes) {
  const auto full = [](int64_t limit) { return Owned<TLimitedStream>(New<TLimitedStream>(limit)); };
  EXPECT_THROW(stWriteByte(*full(0), 1), EWriteError);
  EXPECT_THROW(stWriteWord(*full(1), 1), EWriteError);
  EXPECT_THROW(stWriteInteger(*full(3), 1), EWriteError);
  EXPECT_THROW(stWriteString(*full(2), "abc"), EWriteError);
  // The length fields of a compressed record too, not only its chunks.
  Owned<TMemoryStream> source = StreamOf({0x41});
  // The first five bytes hold Total and one byte of the block length, so this limit fails inside
  // the block length. The limit of 3 below fails inside Total itself.
  EXPECT_THROW(SaveCompressedStream(*source, *full(5), 1), EWriteError);
  // The failed call may have consumed the source's only byte; without rewinding, the next call
  // could find nothing to pack.
  source->SetPosition(0);
  EXPECT_THROW(SaveCompressedStream(*source, *full(3), 1), EWriteError);
}

TEST(CompressedStream, HandWrittenRecords) {
  Owned<TMemoryStream> dest(New<TMemoryStream>());
  SaveCompressedStream(*StreamOf({}), *dest, 0);
  EXPECT_EQ(BytesOf(*dest), (Bytes{0, 0, 0, 0}));
  EXPECT_EQ(dest->Position(), 4);

  dest->Clear();
  SaveCompressedStream(*StreamOf({0x41}), *dest, 1);
  // Total 6 counts what follows it: four bytes of block length and a block of two. In the block,
  // 80 marks a chunk stored unpacked, and 41 is the content.
  const Bytes single{6, 0, 0, 0, 2, 0, 0, 0, 0x80, 0x41};
  EXPECT_EQ(BytesOf(*dest), single);

  // Twenty 'a' pack as one run item: flag 40, control word 80 00, 00 00 04 61.
  dest->Clear();
  SaveCompressedStream(*StreamOf(Bytes(20, 'a')), *dest, 20);
  EXPECT_EQ(BytesOf(*dest), (Bytes{11, 0, 0, 0, 7, 0, 0, 0, 0x40, 0x80, 0x00, 0x00, 0x00, 0x04, 'a'}));

  Owned<TMemoryStream> out(New<TMemoryStream>());
  LoadCompressedStream(*StreamOf(single), *out);
  EXPECT_EQ(BytesOf(*out), Bytes{0x41});
  out->Clear();
  // A Total of 0 ends the record at once, so the byte EE behind it is not taken for the start of a
  // block.
  LoadCompressedStream(*StreamOf({0, 0, 0, 0, 0xEE}), *out);
  EXPECT_EQ(out->Size(), 0);
}

// A fixed seed gives the same bytes on every run, so the block lengths expected from them can be
// exact.
Bytes Random(size_t size, uint32_t seed) {
  std::mt19937 random(seed);
  Bytes out(size);
  for (auto& b : out) b = static_cast<uint8_t>(random());
  return out;
}

TEST(CompressedStream, ChunksAre32781Bytes) {
  struct Case {
    size_t size;
    std::vector<uint32_t> blockLengths;  // empty: not checked
  };
  const Bytes noise = Random(100000, 7);
  // Noise does not shrink, so a block is its chunk plus one flag byte: 32781 gives 32782. For
  // 100000, three full chunks take 98343 and leave 1657, hence a last block of 1658.
  for (const Case& c : {Case{32781, {32782}}, Case{32782, {32782, 2}}, Case{65562, {32782, 32782}},
                        Case{100000, {32782, 32782, 32782, 1658}}}) {
    const Bytes content(noise.begin(), noise.begin() + static_cast<ptrdiff_t>(c.size));
    Owned<TMemoryStream> dest(New<TMemoryStream>());
    // Puts the record at offset 3, so Total lies at 3 and the first block length at 7. A writer
    // that filled in Total at the start of the stream would overwrite "pre".
    dest->Write("pre", 3);
    SaveCompressedStream(*StreamOf(content), *dest, static_cast<int32_t>(c.size));
    const Bytes record = BytesOf(*dest);
    size_t at = 7;
    uint32_t total = 0;
    for (uint32_t expected : c.blockLengths) {
      const uint32_t length = record[at] | record[at + 1] << 8 | record[at + 2] << 16 | uint32_t{record[at + 3]} << 24;
      EXPECT_EQ(length, expected) << c.size;
      at += 4 + length;
      total += 4 + length;
    }
    EXPECT_EQ(at, record.size());
    // Three bytes of Total are enough to compare: the largest here is 100020, the content plus
    // four flags and four length fields.
    EXPECT_EQ(record[3] | record[4] << 8 | record[5] << 16, static_cast<int>(total));
    dest->SetPosition(3);
    Owned<TMemoryStream> out(New<TMemoryStream>());
    LoadCompressedStream(*dest, *out);
    EXPECT_EQ(BytesOf(*out), content) << c.size;
  }
}

TEST(CompressedStream, RoundTripsRepetitiveContentAndAShortSource) {
  Bytes content;
  // Runs of seven equal bytes in a pattern that repeats every 91 give the packer something to
  // find; the record must come out at less than a third of the 90000 bytes.
  for (int i = 0; i < 90000; ++i) content.push_back(static_cast<uint8_t>((i / 7) % 13));
  Owned<TMemoryStream> dest(New<TMemoryStream>());
  SaveCompressedStream(*StreamOf(content), *dest, 1000000);  // the source ends first
  EXPECT_LT(dest->Size(), 30000);
  dest->SetPosition(0);
  Owned<TMemoryStream> out(New<TMemoryStream>());
  LoadCompressedStream(*dest, *out);
  EXPECT_EQ(BytesOf(*out), content);
}

TEST(CompressedStream, DamagedRecordsRaise) {
  // In the case over the block limit the length is 800F, or 32783, one more than a full chunk with
  // its flag, while its Total of 65551 would leave room for it.
  const Bytes cases[] = {
      {6, 0},                                            // Total cut
      {6, 0, 0, 0, 2, 0},                                // block length cut
      {6, 0, 0, 0, 2, 0, 0, 0, 0x80},                    // chunk cut
      {6, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x41},              // block length 0
      {6, 0, 0, 0, 3, 0, 0, 0, 0x80, 0x41, 0x42},        // block longer than Total leaves
      {2, 0, 0, 0, 2, 0, 0, 0, 0x80, 0x41},              // Total too short for a block
      {0x0F, 0, 1, 0, 0x0F, 0x80, 0, 0},                 // block over 32782 bytes
      {8, 0, 0, 0, 4, 0, 0, 0, 0x40, 0x80, 0x00, 0x10},  // copy from before the output
  };
  for (const Bytes& c : cases) {
    Owned<TMemoryStream> out(New<TMemoryStream>());
    EXPECT_THROW(LoadCompressedStream(*StreamOf(c), *out), EReadError) << c.size();
  }
}

TEST(StringListRecord, BothFormsHandWrittenAndBack) {
  Owned<TStringList> list(New<TStringList>());
  list->Add("ab");
  list->Add("c");
  Owned<TMemoryStream> s(New<TMemoryStream>());
  stWriteStringList(*s, *list, false);
  EXPECT_EQ(BytesOf(*s), (Bytes{7, 0, 0, 0, 'a', 'b', 13, 10, 'c', 13, 10}));
  stWriteStringList(*s, *list, true);
  const Bytes packed{12, 0, 0, 0, 8, 0, 0, 0, 0x80, 'a', 'b', 13, 10, 'c', 13, 10};
  // The plain record took 4 + 7 = 11 bytes, so the packed one starts at offset 11. Its block is a
  // flag and the same 7 bytes, which makes 8, and Total is 4 + 8 = 12.
  EXPECT_EQ(Bytes(s->Bytes().begin() + 11, s->Bytes().end()), packed);

  s->SetPosition(0);
  Owned<TStringList> back(New<TStringList>());
  back->Add("old");
  stReadStringList(*s, *back, false);
  EXPECT_EQ(back->Text(), "ab\r\nc\r\n");
  back->Clear();
  stReadStringList(*s, *back, true);
  EXPECT_EQ(back->Text(), "ab\r\nc\r\n");
  // Both readers must consume exactly their own record, or whatever is stored behind it would be
  // read from the wrong place.
  EXPECT_EQ(s->Position(), s->Size());
}

TEST(StringListRecord, ACountBeyondTheStreamRaisesBeforeAllocating) {
  Owned<TStringList> list(New<TStringList>());
  list->Add("kept");
  // The count is checked against the bytes left before the list is touched, so "kept" survives
  // both this huge value and the 3 with two bytes behind it.
  EXPECT_THROW(stReadStringList(*StreamOf({0xFF, 0xFF, 0xFF, 0xFF, 'a'}), *list, false), EReadError);
  EXPECT_THROW(stReadStringList(*StreamOf({3, 0, 0, 0, 'a', 'b'}), *list, false), EReadError);
  EXPECT_EQ(list->Text(), "kept\r\n");
}

}  // namespace
}  // namespace zyk

namespace zyk {
namespace {

// Neighbouring pixels differ, with white at (0,0) and red at (1,0), the two points compared later.
// Five pixels do not fill a BMP row to a multiple of four bytes, so row padding is exercised too.
Owned<TBitmap> Picture() {
  Owned<TBitmap> bitmap(New<TBitmap>());
  bitmap->SetSize(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) bitmap->Canvas().SetPixels(x, y, (x + y) % 2 ? clRed : clWhite);
  return bitmap;
}

// Does not check the range: at + 3 must lie inside b.
uint32_t Little32(std::span<const uint8_t> b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t{b[at + 3]} << 24;
}

TEST(BitmapRecord, EachDepthInBothFormsLoadsBackThroughTheSameReader) {
  struct Case {
    int32_t colors;
    int bitCount;  // of the stored BMP image; 0: the bitmap's own
  };
  for (const Case& c : {Case{-1, 0}, Case{2, 1}, Case{16, 4}, Case{256, 8}}) {
    for (bool compressed : {false, true}) {
      Owned<TBitmap> bitmap = Picture();
      Owned<TMemoryStream> s(New<TMemoryStream>());
      stWriteBitmap(*s, *bitmap, compressed, c.colors);
      const int64_t recordSize = s->Size();
      // Both forms open with a 32-bit count of the bytes behind it, so the count is the record
      // size less its own four.
      EXPECT_EQ(Little32(s->Bytes(), 0), recordSize - 4) << c.colors;  // size or Total
      // The stored image is a BMP file image of the asked depth.
      Owned<TMemoryStream> image(New<TMemoryStream>());
      if (compressed) {
        s->SetPosition(0);
        LoadCompressedStream(*s, *image);
      } else {
        image->Write(s->Bytes().data() + 4, recordSize - 4);
      }
      // The bit count fills bytes 28 and 29 of a BMP file, so a shorter image must stop the test
      // before they are read.
      ASSERT_GE(image->Size(), 30);
      EXPECT_EQ(image->Bytes()[0], 'B');
      EXPECT_EQ(image->Bytes()[1], 'M');
      EXPECT_EQ(Little32(image->Bytes(), 2), image->Size());
      if (c.bitCount) {
        EXPECT_EQ(image->Bytes()[28], c.bitCount) << c.colors;
      }

      s->SetPosition(0);
      Owned<TBitmap> back(New<TBitmap>());
      stReadBitmap(*s, *back, compressed);
      EXPECT_EQ(s->Position(), recordSize);
      ASSERT_EQ(back->Width(), 5);
      ASSERT_EQ(back->Height(), 3);
      // A palette of two colours need not contain red, so at that depth the neighbours only have
      // to stay different.
      if (c.colors != 2) {
        EXPECT_EQ(back->Canvas().Pixels(1, 0), clRed) << c.colors << compressed;
        EXPECT_EQ(back->Canvas().Pixels(0, 0), clWhite) << c.colors << compressed;
      } else {
        EXPECT_NE(back->Canvas().Pixels(1, 0), back->Canvas().Pixels(0, 0));
      }
    }
  }
}

TEST(BitmapRecord, AStoredSizeBeyondTheStreamRaises) {
  Owned<TBitmap> bitmap = Picture();
  // The size reads as F0000000 while two bytes are left. The bitmap passed in keeps its old width
  // of 5.
  EXPECT_THROW(stReadBitmap(*StreamOf({0x00, 0x00, 0x00, 0xF0, 'B', 'M'}), *bitmap, false), EReadError);
  EXPECT_EQ(bitmap->Width(), 5);
}

}  // namespace
}  // namespace zyk
