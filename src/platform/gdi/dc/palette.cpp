/*
 * Keeps palettes as ordinary GDI objects that can be created, selected, read and changed.
 * Selecting one records it in the DC state, but realising it reports no changed entries, and there
 * is no system palette to read. Colour lookups search a palette's entries directly or go through
 * the DC's pixel conversion.
 */
#include <zyk/platform/gdi/dc/palette.h>

#include <algorithm>
#include <cstring>

#include <zyk/platform/gdi/detail/raster.h>

namespace zyk::win {

using namespace zyk::gdi::detail;

HPALETTE CreatePalette(const LOGPALETTE* palette) {
  // An empty palette or any version other than 0x300 is refused.
  if (!palette || palette->palVersion != 0x300 || palette->palNumEntries == 0) return 0;
  auto p = std::make_shared<PaletteObject>();
  p->entries.resize(palette->palNumEntries);
  // Reads palNumEntries entries from the start of palPalEntry, past its declared length of one;
  // the caller must have allocated them all.
  std::memcpy(p->entries.data(), palette->palPalEntry, sizeof(PALETTEENTRY) * palette->palNumEntries);
  return AddObject(p);
}

// A 6x6x6 colour cube of 216 entries in steps of 51, so that 5 * 51 reaches 255. A colour sits at
// r * 36 + g * 6 + b: levels 1, 2, 3 are entry 51 with the value (51, 102, 153).
HPALETTE CreateHalftonePalette(HDC) {
  auto p = std::make_shared<PaletteObject>();
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b) {
        p->entries.push_back({static_cast<BYTE>(r * 51), static_cast<BYTE>(g * 51), static_cast<BYTE>(b * 51), 0});
      }
    }
  }
  return AddObject(p);
}

// Palettes are selected here and not through SelectObject, which returns 0 for them. The
// background flag has no effect.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL) {
  DCObject* d = FindDC(dc);
  auto p = FindSharedAs<PaletteObject>(palette, Kind::Palette);
  if (!d || !p) return 0;
  const HPALETTE old = d->state.palette;
  d->state.palette = palette;
  d->state.paletteObj = p;
  return old;
}

UINT RealizePalette(HDC dc) { return FindDC(dc) ? 0 : 0xFFFFFFFF; }

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
  auto* p = FindAs<PaletteObject>(palette, Kind::Palette);
  if (!p) return 0;
  const UINT size = static_cast<UINT>(p->entries.size());
  if (!entries) return size;
  if (start >= size) return 0;
  // The check above keeps the subtraction from wrapping. With 16 entries, a start of 10 and a
  // count of 20, 6 are copied.
  const UINT n = std::min(count, size - start);
  std::memcpy(entries, p->entries.data() + start, sizeof(PALETTEENTRY) * n);
  return n;
}

UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries) {
  auto* p = FindAs<PaletteObject>(palette, Kind::Palette);
  // The stock palette is shared by all DCs that start with it, so it stays read-only.
  if (!p || !entries || p->stock) return 0;
  const UINT size = static_cast<UINT>(p->entries.size());
  if (start >= size) return 0;
  const UINT n = std::min(count, size - start);
  std::memcpy(p->entries.data() + start, entries, sizeof(PALETTEENTRY) * n);
  return n;
}

UINT GetSystemPaletteEntries(HDC, UINT, UINT, PALETTEENTRY*) { return 0; }  // a true-colour device has none

// Picks the entry with the smallest squared distance in red, green and blue. In the default
// palette, (200, 200, 200) is 192 away from entry 7 (192, 192, 192) and 9075 from white, so 7
// wins.
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color) {
  auto* p = FindAs<PaletteObject>(palette, Kind::Palette);
  if (!p || p->entries.empty()) return 0xFFFFFFFF;
  UINT best = 0;
  int bestD = INT32_MAX;
  for (size_t i = 0; i < p->entries.size(); ++i) {
    const PALETTEENTRY& e = p->entries[i];
    const int dr = e.peRed - GetRValue(color), dg = e.peGreen - GetGValue(color), db = e.peBlue - GetBValue(color);
    const int d = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the lowest index among equally near entries.
    if (d < bestD) {
      bestD = d;
      best = static_cast<UINT>(i);
    }
  }
  return best;
}

COLORREF GetNearestColor(HDC dc, COLORREF color) {
  DCObject* d = FindDC(dc);
  if (!d) return CLR_INVALID;
  // Converting to the DC's pixel and back shows what the colour becomes on that device.
  return FromPixel(DevicePixel(*d, color));
}

}  // namespace zyk::win
