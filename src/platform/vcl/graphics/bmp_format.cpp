/*
 * Converts between a BMP stream and a bitmap handle. Reading widens both header layouts into one
 * InfoBuffer, checks sizes, depth and compression on it, loads the masks or colour table behind
 * it, and gives header, table and raw pixels to SetDIBits, which does the decoding. Writing runs
 * the other way: GetDIBits fills the same kind of buffer, and the headers, table and rows follow
 * each other into the stream. Damaged input ends in EInvalidGraphic through Bad.
 */
#include <zyk/platform/vcl/graphics/bmp_format.h>

#include <cstring>
#include <vector>

#include <zyk/platform/gdi/bitmap.h>
#include <zyk/platform/gdi/objects.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/stream.h>

namespace zyk {

namespace {

constexpr uint16_t kMagic = 0x4D42;  // "BM"
constexpr size_t kFileHeaderSize = 14;

[[noreturn]] void Bad(const char* why) { throw EInvalidGraphic(std::string("Bitmap image is not valid: ") + why); }

// Copies the bytes out instead of casting the pointer, because fields such as the 32-bit one at
// offset 10 of the file header need not be aligned for their type.
template <class T>
T Get(const uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void ReadExactly(TStream& s, void* buffer, int64_t count) {
  if (count < 0 || s.Read(buffer, count) != count) Bad("the data end early");
}

/// A BITMAPINFO with room for the masks and a full table.
struct InfoBuffer {
  win::BITMAPINFOHEADER header;
  // Must follow the header directly: get() passes the whole struct off as a BITMAPINFO, whose
  // masks or colours begin right after the header. The zeros make table entries that the file
  // leaves out black.
  uint32_t extra[3 + 256] = {};
  win::BITMAPINFO* get() { return reinterpret_cast<win::BITMAPINFO*>(this); }
};

}  // namespace

BmpImage ReadBmp(TStream& stream) {
  const int64_t start = stream.Position();
  uint8_t file[kFileHeaderSize];
  ReadExactly(stream, file, sizeof file);
  if (Get<uint16_t>(file) != kMagic) Bad("no bitmap signature");
  const uint32_t offBits = Get<uint32_t>(file + 10);
  uint8_t head[124] = {};
  // The first four bytes give the header's own length, which must be known before the rest can be
  // read. Lengths above 124 are refused, so the second read stays inside head.
  ReadExactly(stream, head, 4);
  const uint32_t headerSize = Get<uint32_t>(head);
  if (headerSize != 12 && (headerSize < 40 || headerSize > 124)) Bad("unknown header");
  ReadExactly(stream, head + 4, headerSize - 4);

  InfoBuffer info;
  win::BITMAPINFOHEADER& h = info.header;
  size_t entrySize = 4;
  // The 12-byte header has 16-bit fields and three-byte colours; the later layouts begin with the
  // 40 bytes that are copied whole.
  if (headerSize == 12) {
    h.biWidth = Get<uint16_t>(head + 4);
    h.biHeight = Get<int16_t>(head + 6);
    h.biPlanes = Get<uint16_t>(head + 8);
    h.biBitCount = Get<uint16_t>(head + 10);
    entrySize = 3;
  } else {
    std::memcpy(&h, head, sizeof h);
    h.biSize = sizeof h;
  }
  // Widened before negating, since the lowest 32-bit height has no positive counterpart. The sign
  // stays in h.biHeight, where it tells SetDIBits that the rows run top-down.
  const int64_t width = h.biWidth, height = h.biHeight < 0 ? -int64_t{h.biHeight} : h.biHeight;
  if (h.biPlanes != 1) Bad("planes");
  if (width <= 0 || height <= 0 || width > win::kMaxBitmapSide || height > win::kMaxBitmapSide ||
      width * height > win::kMaxBitmapPixels) {
    Bad("size out of range");
  }
  const int bits = h.biBitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) Bad("depth");
  const uint32_t comp = h.biCompression;
  const bool rle = comp == win::BI_RLE8 || comp == win::BI_RLE4;
  if (comp > win::BI_BITFIELDS || (comp == win::BI_RLE8 && bits != 8) || (comp == win::BI_RLE4 && bits != 4) ||
      (comp == win::BI_BITFIELDS && bits != 16 && bits != 32) || (rle && h.biHeight < 0)) {
    Bad("compression");
  }
  int64_t read = kFileHeaderSize + headerSize;
  if (comp == win::BI_BITFIELDS) {
    // Headers of 52 bytes or more hold the three colour masks at offset 40; after shorter ones
    // they follow in the stream and count as read.
    if (headerSize >= 52) {
      std::memcpy(info.extra, head + 40, 12);
    } else {
      ReadExactly(stream, info.extra, 12);
      read += 12;
    }
  }
  if (bits <= 8) {
    const uint32_t max = 1u << bits;
    const uint32_t used = h.biClrUsed;
    if (used > 256) Bad("colour count");
    // Zero means a full table. A 4-bit file that claims 20 colours has 16 read and the other 4
    // skipped, so that read still matches the stream.
    const uint32_t count = used ? std::min(used, max) : max;
    std::vector<uint8_t> table(count * entrySize);
    ReadExactly(stream, table.data(), static_cast<int64_t>(table.size()));
    read += static_cast<int64_t>(table.size()) + (used > max ? (used - max) * entrySize : 0);
    if (used > max) stream.Seek((used - max) * entrySize, SeekOrigin::Current);
    auto* colors = reinterpret_cast<uint8_t*>(info.extra) + (comp == win::BI_BITFIELDS ? 12 : 0);
    // Three bytes are copied to every fourth position, which leaves the reserved byte zero for
    // both entry sizes.
    for (uint32_t i = 0; i < count; ++i) std::memcpy(colors + 4 * i, table.data() + i * entrySize, 3);
    h.biClrUsed = max;
  }
  // The pixels start at the offset the file gives, when it lies past what was read.
  if (offBits >= read) {
    // Counted from start, as the picture may sit in the middle of a longer stream. An offset of 0
    // is accepted and means that the pixels follow at once.
    if (stream.Seek(start + offBits, SeekOrigin::Beginning) != start + offBits) Bad("offset");
  } else if (offBits != 0) {
    Bad("offset");
  }
  const int64_t remaining = stream.Remaining();
  // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, rounded up to 16 bytes.
  const int64_t rowBytes = ((width * bits + 31) / 32) * 4;
  int64_t dataSize = rowBytes * height;
  if (rle) {
    // The length of run-length data can't be worked out from the sides, so the header's figure is
    // used, capped by what the stream holds; without one, the rest of the stream is taken.
    dataSize = h.biSizeImage ? std::min<int64_t>(h.biSizeImage, remaining) : remaining;
    if (dataSize <= 0) Bad("no image data");
  } else if (dataSize > remaining) {
    Bad("the image data end early");
  }
  std::vector<uint8_t> data(static_cast<size_t>(dataSize));
  ReadExactly(stream, data.data(), dataSize);
  h.biSizeImage = static_cast<uint32_t>(dataSize);

  BmpImage image;
  image.bitCount = bits;
  const uint32_t* table = info.extra + (comp == win::BI_BITFIELDS ? 3 : 0);
  image.mono = bits == 1 && (table[0] & 0xFFFFFF) == 0 && (table[1] & 0xFFFFFF) == 0xFFFFFF;
  image.bitmap = image.mono ? win::CreateBitmap(static_cast<int>(width), static_cast<int>(height), 1, 1, nullptr)
                            : win::CreateCompatibleBitmap(0, static_cast<int>(width), static_cast<int>(height));
  if (!image.bitmap) Bad("too large");
  if (win::SetDIBits(0, image.bitmap, 0, static_cast<win::UINT>(height), data.data(), info.get(),
                     win::DIB_RGB_COLORS) == 0) {
    // The handle has not reached the caller yet, so it must be freed here before raising.
    win::DeleteObject(image.bitmap);
    Bad("damaged image data");
  }
  return image;
}

void WriteBmp(TStream& stream, win::HBITMAP bitmap, int bitCount) {
  win::BITMAP bm;
  if (!win::GetObject(bitmap, sizeof bm, &bm)) throw EInvalidGraphic("Bitmap image is not valid");
  InfoBuffer info;
  info.header.biBitCount = static_cast<win::WORD>(bitCount);
  info.header.biHeight = bm.bmHeight;
  const size_t rowBytes = ((static_cast<size_t>(bm.bmWidth) * bitCount + 31) / 32) * 4;
  std::vector<uint8_t> bits(rowBytes * static_cast<size_t>(bm.bmHeight));
  if (win::GetDIBits(0, bitmap, 0, static_cast<win::UINT>(bm.bmHeight), bits.data(), info.get(), win::DIB_RGB_COLORS) ==
      0) {
    throw EInvalidGraphic("Bitmap image is not valid");
  }
  const uint32_t tableBytes = bitCount <= 8 ? (4u << bitCount) : 0;
  // For 8 bits this is 14 + 40 + 1024 = 1078; for 24 bits, without a table, 54.
  const uint32_t offBits = static_cast<uint32_t>(kFileHeaderSize + sizeof(win::BITMAPINFOHEADER) + tableBytes);
  uint8_t file[kFileHeaderSize] = {};
  const uint32_t size = offBits + static_cast<uint32_t>(bits.size());
  std::memcpy(file, &kMagic, 2);
  std::memcpy(file + 2, &size, 4);
  std::memcpy(file + 10, &offBits, 4);
  info.header.biSize = sizeof(win::BITMAPINFOHEADER);
  info.header.biClrUsed = bitCount <= 8 ? (1u << bitCount) : 0;
  info.header.biXPelsPerMeter = info.header.biYPelsPerMeter = 3780;  // 96 dpi
  stream.WriteBuffer(file, sizeof file);
  stream.WriteBuffer(&info.header, sizeof info.header);
  if (tableBytes) stream.WriteBuffer(info.extra, tableBytes);
  stream.WriteBuffer(bits.data(), static_cast<int64_t>(bits.size()));
}

}  // namespace zyk
