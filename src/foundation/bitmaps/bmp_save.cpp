/*
 * Builds a whole BMP file in one memory buffer and hands it to a stream only after GetDIBits has
 * delivered all rows, so a picture that cannot be read leaves the stream untouched. Sizes come
 * first, in 64-bit arithmetic: file header, info header, colour table, then padded rows. GetDIBits
 * then works directly inside that buffer. ZYKBmpSaveDIBStream is the entry for a TBitmap and
 * leaves the stream rewound.
 */
#include <zyk/foundation/bitmaps/bmp_save.h>

#include <cstring>
#include <vector>

#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/dc/palette.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/painting/window_dc_guard.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/little_endian.h>

namespace zyk {

namespace {

constexpr uint32_t kFileHeaderSize = 14, kInfoHeaderSize = 40;

[[noreturn]] void InvalidBitmap() { throw Exception(LoadResString(SInvalidBitmap)); }

// Depths of 16 and 32 become 24, the one depth for which the caller reserves no colour table.
win::WORD BitCountFor(int32_t colors, const win::BITMAP& info) {
  switch (colors) {
    case 2:
      return 1;
    case 16:
      return 4;
    case 256:
      return 8;
    default: {
      const int own = info.bmPlanes * info.bmBitsPixel;
      return static_cast<win::WORD>(own == 16 || own == 32 ? 24 : own);
    }
  }
}

}  // namespace

void WriteDIBImage(TStream& stream, win::HBITMAP bitmap, win::HPALETTE palette, int32_t colors, bool withSize) {
  win::BITMAP info;
  if (!bitmap || win::GetObject(bitmap, sizeof info, &info) == 0 || info.bmWidth <= 0 || info.bmHeight <= 0)
    InvalidBitmap();
  const win::WORD bitCount = BitCountFor(colors, info);
  // Four bytes per palette entry: 8 bytes at 1 bit, 64 at 4 bits, 1024 at 8 bits.
  const uint64_t tableSize = bitCount == 24 ? 0 : uint64_t{4} << bitCount;
  // Rows are padded to 32-bit units: 10 pixels at 24 bits are 240 bits, (240 + 31) / 32 = 8 units,
  // so 32 bytes for 30 bytes of pixels.
  const uint64_t rowBytes = (static_cast<uint64_t>(info.bmWidth) * bitCount + 31) / 32 * 4;
  const uint64_t imageSize = rowBytes * static_cast<uint64_t>(info.bmHeight);
  const uint64_t bitsOffset = kFileHeaderSize + kInfoHeaderSize + tableSize;
  const uint64_t total = bitsOffset + imageSize;
  // The size goes into 32-bit fields, here and in the optional prefix; this test makes the
  // narrowing casts below lossless.
  if (total > UINT32_MAX) InvalidBitmap();

  // The file image starts 2 bytes into the buffer, so that the info header and the rows, which GetDIBits fills in
  // place, lie on 4-byte boundaries.
  constexpr size_t kLead = 2;
  std::vector<uint8_t> buffer(kLead + total, 0);
  uint8_t* image = buffer.data() + kLead;
  std::vector<uint8_t> header;
  header.reserve(kFileHeaderSize);
  header.push_back('B');
  header.push_back('M');
  graphics_io::Put32(header, static_cast<uint32_t>(total));
  graphics_io::Put32(header, 0);  // two reserved words
  graphics_io::Put32(header, static_cast<uint32_t>(bitsOffset));
  std::memcpy(image, header.data(), kFileHeaderSize);

  // GetDIBits fills the info header's remaining fields and the colour table in place.
  win::BITMAPINFOHEADER dibHeader;
  dibHeader.biWidth = info.bmWidth;
  dibHeader.biHeight = info.bmHeight;
  dibHeader.biBitCount = bitCount;
  dibHeader.biSizeImage = static_cast<win::DWORD>(imageSize);
  std::memcpy(image + kFileHeaderSize, &dibHeader, kInfoHeaderSize);
  {
    const user::TakenDC screen(win::GetFocus());
    // GetDIBits resolves the colours of a palette bitmap through the palette selected in the DC,
    // so the selection has to precede the call and outlast it.
    const gdi::SelectedPalette logical(screen, palette);
    auto* dibInfo = reinterpret_cast<win::BITMAPINFO*>(image + kFileHeaderSize);
    const int rows = win::GetDIBits(screen.Get(), bitmap, 0, static_cast<win::UINT>(info.bmHeight), image + bitsOffset,
                                    dibInfo, win::DIB_RGB_COLORS);
    // A picture that could not be read is no picture: write nothing rather than the empty buffer.
    if (rows != info.bmHeight) InvalidBitmap();
  }
  if (withSize) {
    // Low byte first, and the prefix does not count itself: a total of 0x12345 is written as 45 23
    // 01 00.
    const uint8_t size[4] = {static_cast<uint8_t>(total), static_cast<uint8_t>(total >> 8),
                             static_cast<uint8_t>(total >> 16), static_cast<uint8_t>(total >> 24)};
    stream.WriteBuffer(size, 4);
  }
  stream.WriteBuffer(image, static_cast<int64_t>(total));
}

void ZYKBmpSaveDIBStream(TStream& stream, TBitmap& bitmap, int32_t colors) {
  // Overrides the caller's count: a monochrome bitmap saved with 256 still gets an 8-byte colour
  // table, not one of 1024 bytes.
  if (bitmap.Monochrome()) colors = 2;
  WriteDIBImage(stream, bitmap.Handle(), bitmap.Palette(), colors, false);
  stream.Seek(0, soFromBeginning);
}

}  // namespace zyk
