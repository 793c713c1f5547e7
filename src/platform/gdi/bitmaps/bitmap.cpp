/*
 * Creates bitmaps and reads or writes single pixels through a DC. Whatever depth the caller names,
 * pixels are held as 32-bit values, with monochrome ones as black or white; the creators check
 * size limits before allocating and hand the object to AddObject for its handle. The pixel calls
 * shift logical coordinates by the DC's offsets, then test the surface's bounds and the clip
 * before touching a row. Failure is reported as a zero handle or CLR_INVALID.
 */
#include <zyk/platform/gdi/bitmaps/bitmap.h>

#include <cstring>

#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/detail/raster.h>

namespace zyk::gdi::detail {

// Zero sides pass. The sides are tested first, so the 64-bit product can't overflow. With the 1 <<
// 28 limit, 65536 x 4096 just fits, while 65536 x 65536 fails on its pixel count.
bool SizeAllowed(int64_t width, int64_t height) {
  return width >= 0 && height >= 0 && width <= win::kMaxBitmapSide && height <= win::kMaxBitmapSide &&
         width * height <= win::kMaxBitmapPixels;
}

std::shared_ptr<BitmapObject> NewBitmap(int width, int height, bool mono) {
  if (!SizeAllowed(width, height)) return nullptr;
  auto b = std::make_shared<BitmapObject>(width, height);
  b->mono = mono;
  b->bitsPixel = mono ? 1 : 32;
  return b;
}

}  // namespace zyk::gdi::detail

namespace zyk::win {

using namespace zyk::gdi::detail;

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (planes != 1 || bitsPerPixel == 0 || bitsPerPixel > 32) return 0;
  const bool mono = bitsPerPixel == 1;
  auto b = NewBitmap(width, height, mono);
  if (!b) return 0;
  // Replaces the 32 set by NewBitmap, so that the bitmap reports the depth asked for.
  b->bitsPixel = static_cast<int>(bitsPerPixel);
  if (bits) {
    // Rows are padded to whole 16-bit words: 3 pixels of 24 bits are 72 bits, so (72 + 15) / 16 =
    // 5 words, or 10 bytes.
    const size_t stride = ((static_cast<size_t>(width) * bitsPerPixel + 15) / 16) * 2;
    const auto* in = static_cast<const uint8_t*>(bits);
    for (int y = 0; y < height; ++y) {
      const uint8_t* row = in + stride * static_cast<size_t>(y);
      uint32_t* out = b->surface.Row(y);
      for (int x = 0; x < width; ++x) {
        switch (bitsPerPixel) {
          case 1:
            // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
            out[x] = (row[x >> 3] >> (7 - (x & 7))) & 1 ? 0xFFFFFFu : 0u;
            break;
          case 16: {
            const uint32_t v = row[2 * x] | (uint32_t{row[2 * x + 1]} << 8);  // 5-6-5
            const uint32_t r = (v >> 11) & 31, g = (v >> 5) & 63, bl = v & 31;
            // Scales each channel to the full range, so that 31 or 63 becomes 255 and white stays
            // white.
            out[x] = ((r * 255 / 31) << 16) | ((g * 255 / 63) << 8) | (bl * 255 / 31);
            break;
          }
          case 24:
            out[x] = row[3 * x] | (uint32_t{row[3 * x + 1]} << 8) | (uint32_t{row[3 * x + 2]} << 16);
            break;
          case 32: {
            uint32_t v;
            std::memcpy(&v, row + 4 * x, 4);
            out[x] = v & 0xFFFFFF;
            break;
          }
          default: {  // 4 and 8 bits: grey levels, as there is no colour table
            // The even pixel sits in the high half of the byte. Times 17 spreads 0..15 over
            // 0..255, so level 8 gives 136.
            const uint32_t g = bitsPerPixel == 4 ? ((row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15) * 17 : row[x];
            out[x] = g * 0x010101u;
          }
        }
      }
    }
  }
  return AddObject(b);
}

HBITMAP CreateBitmapIndirect(const BITMAP& bm) {
  return CreateBitmap(bm.bmWidth, bm.bmHeight, bm.bmPlanes, bm.bmBitsPixel, bm.bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC h, int width, int height) {
  DCObject* dc = FindDC(h);
  // An unknown DC gives a colour bitmap.
  const bool mono = dc && dc->Mono();
  auto b = NewBitmap(width, height, mono);
  if (!b) return 0;
  return AddObject(b);
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT, void** bits, HANDLE section, DWORD) {
  // Cleared before the checks, so the caller finds null after any failure.
  if (bits) *bits = nullptr;
  if (!info || section) return 0;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biPlanes != 1) return 0;
  if (h.biBitCount != 32 || (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS)) return 0;
  // Widened before negating, as the lowest 32-bit value has no positive counterpart; SizeAllowed
  // then refuses it.
  const int64_t height = h.biHeight < 0 ? -int64_t{h.biHeight} : h.biHeight;
  if (!SizeAllowed(h.biWidth, height)) return 0;
  auto b = std::make_shared<BitmapObject>(h.biWidth, static_cast<int>(height));
  b->dib = true;
  b->dibHeader = h;
  // Only the basic header is copied, so the size must say so even if the caller passed a longer
  // one.
  b->dibHeader.biSize = sizeof(BITMAPINFOHEADER);
  b->surface.SetBottomUp(h.biHeight > 0);
  // Points into the surface's own pixels, so what the caller writes there needs no copying back.
  if (bits) *bits = b->surface.Bits();
  return AddObject(b);
}

COLORREF GetPixel(HDC h, int x, int y) {
  DCObject* dc = FindDC(h);
  if (!dc || !dc->surface) return CLR_INVALID;
  const int64_t sx = x + dc->OffsetX(), sy = y + dc->OffsetY();
  if (sx < 0 || sy < 0 || sx >= dc->surface->Width() || sy >= dc->surface->Height()) return CLR_INVALID;
  if (!pixman_region32_contains_point(const_cast<pixman_region32_t*>(dc->Clip().Raw()), static_cast<int>(sx),
                                      static_cast<int>(sy), nullptr)) {
    return CLR_INVALID;
  }
  return FromPixel(dc->surface->Row(static_cast<int>(sy))[sx]);
}

COLORREF SetPixel(HDC h, int x, int y, COLORREF color) {
  DCObject* dc = FindDC(h);
  if (!dc || !dc->surface) return CLR_INVALID;
  const int64_t sx = x + dc->OffsetX(), sy = y + dc->OffsetY();
  if (sx < 0 || sy < 0 || sx >= dc->surface->Width() || sy >= dc->surface->Height()) return CLR_INVALID;
  const Region& clip = dc->Clip();
  int n = 0;
  const pixman_box32_t* boxes = clip.Boxes(n);
  // A single clip box is compared directly, sparing the region search; its right and bottom edges
  // are exclusive.
  const bool inside = n == 1 ? (sx >= boxes[0].x1 && sx < boxes[0].x2 && sy >= boxes[0].y1 && sy < boxes[0].y2)
                             : pixman_region32_contains_point(const_cast<pixman_region32_t*>(clip.Raw()),
                                                              static_cast<int>(sx), static_cast<int>(sy), nullptr);
  if (!inside) return CLR_INVALID;
  const uint32_t pixel = DevicePixel(*dc, color);
  dc->surface->Row(static_cast<int>(sy))[sx] = pixel;
  if (dc->surface->TracksDamage()) {
    dc->surface->AddDamage(
        {static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(sx) + 1, static_cast<int>(sy) + 1});
  }
  // Converted back from the stored pixel, so the result can differ from the colour asked for, as
  // on a monochrome surface.
  return FromPixel(pixel);
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF color) { return SetPixel(dc, x, y, color) != CLR_INVALID; }

}  // namespace zyk::win
