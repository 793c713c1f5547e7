// Device-independent bits in and out of bitmaps and DCs.
#include <algorithm>
#include <cstring>
#include <optional>

#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/detail/dib.h>
#include <zyk/platform/gdi/detail/raster.h>
#include <zyk/platform/gdi/guards.h>

namespace zyk::gdi::detail {

namespace {

/// Where the colour table of `info` starts.
win::RGBQUAD* TableOf(win::BITMAPINFO* info) {
  // The table follows directly after the header, and biSize gives that header's length, so headers
  // longer than the basic one work too.
  return reinterpret_cast<win::RGBQUAD*>(reinterpret_cast<uint8_t*>(info) + info->bmiHeader.biSize);
}

// Rows are padded to whole 32-bit words: 10 pixels at 24 bits are 240 bits, (240 + 31) / 32 = 8
// words, 32 bytes. A negative width counts as zero.
size_t ImageSize(const win::BITMAPINFOHEADER& h) {
  // Widened before the negation, since the negative of the smallest 32-bit value does not fit in
  // 32 bits.
  const int64_t height = h.biHeight < 0 ? -int64_t{h.biHeight} : h.biHeight;
  return ((static_cast<size_t>(std::max(h.biWidth, 0)) * h.biBitCount + 31) / 32) * 4 * static_cast<size_t>(height);
}

/// All rows of a DIB as 32-bit pixels, top row first; false for data it cannot read.
bool DecodeAll(const win::BITMAPINFO* info, const void* bits, win::UINT usage, DibFormat& f,
               std::vector<uint32_t>& pixels) {
  if (!ParseDib(info, 0, f, usage) || !bits) return false;
  const size_t w = static_cast<size_t>(f.width), h = static_cast<size_t>(f.height);
  const auto* in = static_cast<const uint8_t*>(bits);
  if (f.compression == win::BI_RLE4 || f.compression == win::BI_RLE8) {
    const size_t size = info->bmiHeader.biSizeImage;
    // Run-length data has no fixed row size, so without biSizeImage there is no bound to give the
    // decoder and the data is refused.
    if (size == 0) return false;
    std::vector<uint32_t> stored;
    if (!DecodeRle(f, {in, size}, stored)) return false;
    pixels.resize(w * h);
    // Decoded RLE rows come bottom row first and are turned over here: with h = 3, output row 0
    // comes from stored row 2.
    for (size_t y = 0; y < h; ++y) std::memcpy(&pixels[y * w], &stored[(h - 1 - y) * w], w * 4);
    return true;
  }
  pixels.resize(w * h);
  for (size_t row = 0; row < h; ++row) {
    // In a bottom-up DIB of 5 rows, stored row 0 lands at y = 4; top-down rows keep their index.
    const size_t y = f.topDown ? row : h - 1 - row;
    ReadRow(f, in + row * f.rowBytes, &pixels[y * w]);
  }
  return true;
}

/// A temporary bitmap with the DIB's pixels, selected into a temporary DC; frees both when it goes.
class DibSource {
 public:
  // When decoding or creating the bitmap fails, the constructor returns early with dc_ still empty
  // and dc() gives 0, so callers must test dc() before drawing.
  DibSource(const win::BITMAPINFO* info, const void* bits, win::UINT usage) {
    DibFormat f;
    std::vector<uint32_t> pixels;
    if (!DecodeAll(info, bits, usage, f, pixels)) return;
    bitmap_.Reset(win::CreateCompatibleBitmap(0, f.width, f.height));
    BitmapObject* b = FindBitmap(bitmap_.Get());
    if (!b) return;
    for (int y = 0; y < f.height; ++y) {
      std::memcpy(b->surface.Row(y), &pixels[static_cast<size_t>(y) * f.width], static_cast<size_t>(f.width) * 4);
    }
    dc_.emplace();
    // Selected for the source's whole life: the DC goes before the bitmap.
    win::SelectObject(*dc_, bitmap_.Get());
    height_ = f.height;
    bottomUp_ = !f.topDown;
  }
  DibSource(const DibSource&) = delete;
  DibSource& operator=(const DibSource&) = delete;
  win::HDC dc() const { return dc_ ? dc_->Get() : 0; }
  /// The top row of a source rectangle given from the DIB's first stored row.
  int Top(int srcY, int height) const { return bottomUp_ ? height_ - srcY - height : srcY; }

 private:
  // Members are destroyed in reverse order of declaration, so dc_ must stay declared after bitmap_
  // for the DC to go first.
  OwnedObject bitmap_;
  std::optional<MemoryDC> dc_;
  int height_ = 0;
  bool bottomUp_ = true;
};

}  // namespace

}  // namespace zyk::gdi::detail

namespace zyk::win {

using namespace zyk::gdi::detail;

// A zero biBitCount asks for a description, null bits fills in just the header and colour table,
// and otherwise rows are written and their number returned. The header's width and height are
// replaced by the bitmap's, so the caller's buffer must be sized for the bitmap.
int GetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage) {
  BitmapObject* b = FindBitmap(bitmap);
  if (!b || !info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return 0;
  BITMAPINFOHEADER& h = info->bmiHeader;
  const int w = b->surface.Width(), height = b->surface.Height();
  if (w == 0 || height == 0) return 0;
  if (h.biBitCount == 0) {  // describe the bitmap
    h.biWidth = w;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(b->mono ? 1 : 32);
    h.biCompression = BI_RGB;
    h.biSizeImage = static_cast<DWORD>(ImageSize(h));
    h.biClrUsed = 0;
    // A call that also passes bits goes on and gets its pixels at the depth just filled in.
    if (!bits) return 1;
  }
  if (!DibDepthKnown(h.biBitCount)) return 0;
  // Read before biHeight is overwritten: the sign is the one part of the caller's height that is
  // kept, and it chooses the row order.
  const bool topDown = h.biHeight < 0;
  h.biWidth = w;
  h.biHeight = topDown ? -height : height;
  h.biPlanes = 1;
  h.biCompression = BI_RGB;
  h.biSizeImage = static_cast<DWORD>(ImageSize(h));
  DibFormat f;
  f.width = w;
  f.height = height;
  f.bitCount = h.biBitCount;
  f.rowBytes = ((static_cast<size_t>(w) * f.bitCount + 31) / 32) * 4;
  if (f.bitCount <= 8) {
    std::vector<const uint32_t*> rows;
    for (int y = 0; y < height; ++y) rows.push_back(b->surface.Row(y));
    f.colors = ChooseTable(f.bitCount, b->mono, rows, w);
    // Padded with black to the full 2^bitCount entries, 16 for 4 bits, so the caller's table needs
    // room for that many however few colours the bitmap uses.
    f.colors.resize(size_t{1} << f.bitCount, 0);
    h.biClrUsed = 0;
    if (usage == DIB_RGB_COLORS) {
      RGBQUAD* table = TableOf(info);
      for (size_t i = 0; i < f.colors.size(); ++i) {
        const uint32_t c = f.colors[i];
        // RGBQUAD is stored blue first: 0x112233 becomes blue 0x33, green 0x22, red 0x11.
        table[i] = {static_cast<BYTE>(c), static_cast<BYTE>(c >> 8), static_cast<BYTE>(c >> 16), 0};
      }
    }
  }
  if (!bits) return 1;
  if (start >= static_cast<UINT>(height)) return 0;
  const UINT count = std::min<UINT>(lines, static_cast<UINT>(height) - start);
  auto* out = static_cast<uint8_t*>(bits);
  for (UINT i = 0; i < count; ++i) {
    const UINT row = start + i;  // stored order
    // In that example a bottom-up DIB takes its two rows from y = 1 and then y = 0.
    const int y = topDown ? static_cast<int>(row) : height - 1 - static_cast<int>(row);
    // Output is packed from the beginning of bits: row `start` goes to offset 0, not to start *
    // rowBytes.
    WriteRow(f, b->surface.Row(y), out + static_cast<size_t>(i) * f.rowBytes);
  }
  return static_cast<int>(count);
}

int SetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
  BitmapObject* b = FindBitmap(bitmap);
  if (!b) return 0;
  DibFormat f;
  if (!ParseDib(info, 0, f, usage) || !bits) return 0;
  std::vector<uint32_t> pixels;
  const bool rle = f.compression == BI_RLE4 || f.compression == BI_RLE8;
  UINT first = start, count = lines;
  if (rle) {
    if (!DecodeAll(info, bits, usage, f, pixels)) return 0;
    // RLE rows cannot be located without decoding what precedes them, so the whole image is set
    // and start and lines do not apply.
    first = 0;
    count = static_cast<UINT>(f.height);
  } else {
    if (start >= static_cast<UINT>(f.height)) return 0;
    count = std::min<UINT>(lines, static_cast<UINT>(f.height) - start);
  }
  const int w = std::min(f.width, b->surface.Width());
  // A DIB row may be wider than the bitmap, so it is read into a buffer of the DIB's width and
  // then cut to w.
  std::vector<uint32_t> row(static_cast<size_t>(f.width));
  const auto* in = static_cast<const uint8_t*>(bits);
  for (UINT i = 0; i < count; ++i) {
    const UINT stored = first + i;
    // DecodeAll has already put RLE rows in top-first order, so flipping them again would turn the
    // picture upside down.
    const int y = rle ? static_cast<int>(stored)
                      : (f.topDown ? static_cast<int>(stored) : f.height - 1 - static_cast<int>(stored));
    // Rows are placed by the DIB's height: a bottom-up DIB of 10 rows set into a 6-row bitmap
    // skips stored rows 0 to 3, which map to y = 9 to 6. Skipped rows still count in the result.
    if (y >= b->surface.Height()) continue;
    if (rle) {
      std::memcpy(row.data(), &pixels[static_cast<size_t>(y) * f.width], static_cast<size_t>(f.width) * 4);
    } else {
      ReadRow(f, in + static_cast<size_t>(i) * f.rowBytes, row.data());
    }
    uint32_t* dst = b->surface.Row(y);
    for (int x = 0; x < w; ++x)
      dst[x] = b->mono ? ToMonoPixel(row[static_cast<size_t>(x)]) : row[static_cast<size_t>(x)];
  }
  return static_cast<int>(count);
}

int SetDIBitsToDevice(HDC dc, int x, int y, DWORD width, DWORD height, int srcX, int srcY, UINT, UINT lines,
                      const void* bits, const BITMAPINFO* info, UINT usage) {
  if (!FindDC(dc)) return 0;
  DibSource src(info, bits, usage);
  if (!src.dc()) return 0;
  // BitBlt takes int, where a larger unsigned size would turn negative.
  const int w = static_cast<int>(std::min<DWORD>(width, 0x7FFFFFFF)),
            h = static_cast<int>(std::min<DWORD>(height, 0x7FFFFFFF));
  // srcY counts from the first stored row: in a bottom-up DIB of 100 rows, srcY 10 with height 20
  // gives the top row 100 - 10 - 20 = 70.
  BitBlt(dc, x, y, w, h, src.dc(), srcX, src.Top(srcY, h), SRCCOPY);
  return static_cast<int>(lines);
}

int StretchDIBits(HDC dc, int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight,
                  const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
  if (!FindDC(dc)) return 0;
  DibSource src(info, bits, usage);
  if (!src.dc()) return 0;
  // A negative srcHeight keeps its meaning: with 100 bottom-up rows, srcY 30 and srcHeight -30,
  // top is 100 and StretchBlt reads upwards from there, mirrored.
  const int top = src.Top(srcY, srcHeight);
  if (!StretchBlt(dc, x, y, width, height, src.dc(), srcX, top, srcWidth, srcHeight, rop)) return 0;
  return std::abs(srcHeight);
}

HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info,
                       UINT usage) {
  if (!header) return 0;
  const int h = header->biHeight < 0 ? -header->biHeight : header->biHeight;
  HBITMAP b = CreateCompatibleBitmap(dc, header->biWidth, h);
  // The size came from header but the pixels are described by info; where the two differ,
  // SetDIBits clips to the bitmap. Without CBM_INIT no pixels are set.
  if (b && (init & CBM_INIT) && bits && info) {
    DibFormat f;
    if (ParseDib(info, 0, f, usage)) SetDIBits(dc, b, 0, static_cast<UINT>(f.height), bits, info, usage);
  }
  return b;
}

namespace {
// Describes the layout used by GetBitmapBits and SetBitmapBits, whose rows are padded to 16 bits
// instead of a DIB's 32: 10 pixels at 24 bits take (240 + 15) / 16 = 15 words, 30 bytes, where a
// DIB row takes 32.
DibFormat DeviceFormat(const BitmapObject& b) {
  DibFormat f;
  f.width = b.surface.Width();
  f.height = b.surface.Height();
  f.bitCount = b.mono ? 1 : (b.bitsPixel == 16 || b.bitsPixel == 24 ? b.bitsPixel : 32);
  f.rowBytes = ((static_cast<size_t>(f.width) * f.bitCount + 15) / 16) * 2;
  if (f.bitCount == 1) f.colors = {0x000000, 0xFFFFFF};
  // These masks give 16-bit pixels five bits per colour, red highest; 32-bit pixels replace them
  // with full bytes on the next line.
  f.masks[0] = 0x7C00, f.masks[1] = 0x03E0, f.masks[2] = 0x001F;
  if (f.bitCount == 32) f.masks[0] = 0xFF0000, f.masks[1] = 0xFF00, f.masks[2] = 0xFF;
  return f;
}
}  // namespace

LONG GetBitmapBits(HBITMAP bitmap, LONG size, void* bits) {
  BitmapObject* b = FindBitmap(bitmap);
  if (!b || size < 0) return 0;
  const DibFormat f = DeviceFormat(*b);
  // A null buffer asks for the size needed; the size argument is then not used as a limit.
  if (!bits) return static_cast<LONG>(f.rowBytes * static_cast<size_t>(f.height));
  std::vector<uint8_t> row(f.rowBytes + 4);
  size_t done = 0;
  for (int y = 0; y < f.height && done < static_cast<size_t>(size); ++y) {
    WriteRow(f, b->surface.Row(y), row.data());
    // The last row may be cut short: with 30-byte rows and size 70, the copies are 30, 30 and 10
    // bytes.
    const size_t n = std::min(f.rowBytes, static_cast<size_t>(size) - done);
    std::memcpy(static_cast<uint8_t*>(bits) + done, row.data(), n);
    done += n;
  }
  return static_cast<LONG>(done);
}

LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits) {
  BitmapObject* b = FindBitmap(bitmap);
  if (!b || !bits) return 0;
  const DibFormat f = DeviceFormat(*b);
  // Unlike reading, writing takes whole rows: 70 bytes at 30 per row set 2 rows and return 60. The
  // test for zero avoids dividing by the row size of an empty bitmap.
  const size_t rows = std::min<size_t>(static_cast<size_t>(f.height), f.rowBytes ? size / f.rowBytes : 0);
  for (size_t y = 0; y < rows; ++y) {
    ReadRow(f, static_cast<const uint8_t*>(bits) + y * f.rowBytes, b->surface.Row(static_cast<int>(y)));
  }
  return static_cast<LONG>(rows * f.rowBytes);
}

BOOL GetBitmapDimensionEx(HBITMAP bitmap, SIZE* size) {
  if (!FindBitmap(bitmap) || !size) return FALSE;
  *size = {0, 0};
  return TRUE;
}

}  // namespace zyk::win
