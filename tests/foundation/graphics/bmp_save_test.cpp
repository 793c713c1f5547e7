/*
 * Checks the bytes of bitmaps written to a memory stream as BMP images. Each test draws a small
 * picture, writes it, then reads header fields at fixed offsets or loads the image again.
 * ZYKBmpSaveDIBStream takes the bitmap object and leaves the stream at its start, while
 * WriteDIBImage takes a raw handle, can put a length in front and leaves the stream after the
 * image. Expected sizes are a 14-byte file header, a 40-byte info header, four bytes per table
 * colour, and rows padded to four bytes.
 */
#include <zyk/foundation/bitmaps/bmp_save.h>

#include <gtest/gtest.h>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

#include "pictures.h"

namespace zyk {
namespace {

// Reads little-endian. The top byte is widened before its shift because a byte promotes to signed
// int, where 0x80 << 24 would reach the sign bit. The index is not checked, so the span must reach
// at + 3.
uint32_t U32(std::span<const uint8_t> b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t{b[at + 3]} << 24;
}
uint16_t U16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

using testing::Picture;

TEST(BmpSave, OwnDepthOfAColourBitmapIs24BitsBottomRowFirst) {
  auto bitmap = Picture(3, 2, [](int x, int y) { return MakeColor(win::RGB(10 * x, 100 + y, 200)); });
  Owned<TMemoryStream> stream(New<TMemoryStream>());
  ZYKBmpSaveDIBStream(*stream, *bitmap, 0);
  EXPECT_EQ(stream->Position(), 0);
  const auto b = stream->Bytes();
  ASSERT_EQ(b.size(), 54u + 2 * 12);  // rows of 9 bytes padded to 12
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(U32(b, 2), 78u);
  EXPECT_EQ(U32(b, 6), 0u);
  EXPECT_EQ(U32(b, 10), 54u);
  EXPECT_EQ(U32(b, 14), 40u);
  EXPECT_EQ(U32(b, 18), 3u);
  EXPECT_EQ(U32(b, 22), 2u);
  EXPECT_EQ(U16(b, 26), 1);
  EXPECT_EQ(U16(b, 28), 24);
  EXPECT_EQ(U32(b, 30), 0u);
  EXPECT_EQ(U32(b, 34), 24u);
  // Bottom row (y = 1) first, blue, green, red.
  const uint8_t bottom[] = {200, 101, 0, 200, 101, 10, 200, 101, 20};
  for (size_t i = 0; i < sizeof bottom; ++i) EXPECT_EQ(b[54 + i], bottom[i]) << i;
  EXPECT_EQ(b[54 + 12 + 5], 10);  // top row, second pixel's red
}

TEST(BmpSave, ColourCountsChooseDepthAndTable) {
  struct Case {
    bool mono;
    int32_t colors;
    uint16_t bits;
    uint32_t table, rowBytes;
  };
  // For 16 colours the table takes 16 * 4 = 64 bytes, pixels start at 54 + 64 = 118, and three
  // rows of 12 bytes bring the stream to 154.
  const Case cases[] = {
      {true, 256, 1, 8, 4},    // a monochrome bitmap stays one bit whatever is asked
      {false, 2, 1, 8, 4},     // 20 pixels of 1 bit
      {false, 16, 4, 64, 12},  // 20 pixels of 4 bits: 10 bytes padded
      {false, 256, 8, 1024, 20}, {false, 0, 24, 0, 60},
  };
  for (const Case& c : cases) {
    auto bitmap = Picture(20, 3, [](int x, int) { return x % 2 ? clWhite : clBlack; });
    if (c.mono) {
      bitmap->Canvas().Brush().SetColor(clWhite);
      bitmap->SetMonochrome(true);
    }
    Owned<TMemoryStream> stream(New<TMemoryStream>());
    ZYKBmpSaveDIBStream(*stream, *bitmap, c.colors);
    const auto b = stream->Bytes();
    EXPECT_EQ(U16(b, 28), c.bits) << c.colors;
    EXPECT_EQ(U32(b, 10), 54 + c.table) << c.colors;
    EXPECT_EQ(U32(b, 34), 3 * c.rowBytes) << c.colors;
    EXPECT_EQ(b.size(), 54 + c.table + 3 * c.rowBytes) << c.colors;
  }
}

TEST(BmpSave, WrittenImageReadsBackAsTheSamePicture) {
  // The save leaves the stream at position 0, so LoadFromStream can follow without a seek. Red and
  // navy both come back exact at 16 and 256 colours.
  auto bitmap = Picture(5, 4, [](int x, int y) { return (x + y) % 3 ? clRed : clNavy; });
  for (int32_t colors : {0, 16, 256}) {
    Owned<TMemoryStream> stream(New<TMemoryStream>());
    ZYKBmpSaveDIBStream(*stream, *bitmap, colors);
    Owned<TBitmap> back(New<TBitmap>());
    back->LoadFromStream(*stream);
    ASSERT_EQ(back->Width(), 5);
    ASSERT_EQ(back->Height(), 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x) EXPECT_EQ(back->Canvas().Pixels(x, y), (x + y) % 3 ? clRed : clNavy) << colors;
  }
}

TEST(BmpSave, SizePrefixIsTheImageLength) {
  auto bitmap = Picture(2, 2, [](int, int) { return clLime; });
  Owned<TMemoryStream> stream(New<TMemoryStream>());
  WriteDIBImage(*stream, bitmap->Handle(), 0, 0, true);
  const auto b = stream->Bytes();
  ASSERT_EQ(b.size(), 4u + 54 + 2 * 8);
  // The prefix does not count its own four bytes: two rows of 6 bytes padded to 8 give 54 + 16 =
  // 70, and the stream holds 74.
  EXPECT_EQ(U32(b, 0), 70u);
  EXPECT_EQ(U32(b, 4 + 2), 70u);
  EXPECT_EQ(stream->Position(), 74);  // the writer itself leaves the stream after the image
}

TEST(BmpSave, UnreadableBitmapRaisesAndWritesNothing) {
  const win::HBITMAP deleted = win::CreateBitmap(4, 4, 1, 32, nullptr);
  // Deleting the bitmap leaves a non-zero handle that names nothing, a different case from the
  // null handle beside it in the loop.
  win::DeleteObject(deleted);
  for (win::HBITMAP handle : {win::HBITMAP{0}, deleted}) {
    Owned<TMemoryStream> stream(New<TMemoryStream>());
    try {
      WriteDIBImage(*stream, handle, 0, 0, true);
      ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "Bitmap image is not valid");
    }
    // A prefix was asked for, so an empty stream shows that the handle is rejected before even the
    // length goes out.
    EXPECT_EQ(stream->Size(), 0);
  }
  Owned<TBitmap> empty(New<TBitmap>());
  Owned<TMemoryStream> stream(New<TMemoryStream>());
  EXPECT_THROW(ZYKBmpSaveDIBStream(*stream, *empty, 0), Exception);
  EXPECT_EQ(stream->Size(), 0);
}

}  // namespace
}  // namespace zyk
