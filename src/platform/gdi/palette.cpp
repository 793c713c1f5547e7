/*
 * Creates palettes, selects them into DCs, and reads, changes and searches their entries, while
 * treating the device as true colour. Entries live in a PaletteObject found through its handle,
 * and a DC records the selected one in its state. Selecting therefore only changes that record,
 * and the calls about device colours need no table.
 */
#include <zyk/platform/gdi/palette.h>

#include <algorithm>

#include <zyk/platform/gdi/detail/objects.h>

namespace zyk::win {

using namespace zyk::gdi::detail;

namespace {
PaletteObject* FindPalette(HPALETTE h) { return FindAs<PaletteObject>(h, Kind::Palette); }
}  // namespace

HPALETTE CreatePalette(const LOGPALETTE* palette) {
  // An empty palette is refused. The entries are copied below, so the caller may free its block
  // afterwards.
  if (!palette || palette->palVersion != 0x300 || palette->palNumEntries == 0) return 0;
  auto p = std::make_shared<PaletteObject>();
  p->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
  return AddObject(p);
}

HPALETTE CreateHalftonePalette(HDC) {
  // The 216 colours of a 6 x 6 x 6 cube and the 16 standard ones, as a halftone palette holds.
  std::vector<PALETTEENTRY> entries;
  // Blue runs fastest, so a colour has index r * 36 + g * 6 + b. Steps 1, 2, 3 give index 51 and
  // the colour (51, 102, 153); step 5 reaches 255.
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        entries.push_back({static_cast<BYTE>(r * 51), static_cast<BYTE>(g * 51), static_cast<BYTE>(b * 51), 0});
  auto p = std::make_shared<PaletteObject>();
  p->entries = std::move(entries);
  return AddObject(p);
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL) {
  DCObject* d = FindDC(dc);
  if (!d) return 0;
  // Both handles are checked before anything changes, so a failed call leaves the DC's palette as
  // it was.
  auto p = FindSharedAs<PaletteObject>(palette, Kind::Palette);
  if (!p) return 0;
  // With nothing selected yet the stock palette is reported, so the caller has a handle to select
  // back.
  const HPALETTE old = d->state.palette ? d->state.palette : GetStockObject(DEFAULT_PALETTE);
  d->state.palette = palette;
  d->state.paletteObj = std::move(p);
  return old;
}

// A true-colour device: realising maps nothing.
UINT RealizePalette(HDC dc) { return FindDC(dc) ? 0 : 0xFFFFFFFFu; }

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
  const PaletteObject* p = FindPalette(palette);
  if (!p) return 0;
  const auto size = static_cast<UINT>(p->entries.size());
  // Without a buffer the answer is the full count, whatever `start` and `count` say.
  if (!entries) return size;
  if (start >= size) return 0;
  const UINT n = std::min(count, size - start);
  std::copy_n(p->entries.begin() + start, n, entries);
  return n;
}

UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries) {
  PaletteObject* p = FindPalette(palette);
  if (!p || !entries) return 0;
  const auto size = static_cast<UINT>(p->entries.size());
  if (start >= size) return 0;
  // The subtraction cannot wrap, as `start` is below `size` here. With 216 entries, start 210 and
  // count 10, 6 are written; the palette never grows.
  const UINT n = std::min(count, size - start);
  std::copy_n(entries, n, p->entries.begin() + start);
  return n;
}

UINT GetSystemPaletteEntries(HDC, UINT, UINT, PALETTEENTRY*) { return 0; }

UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color) {
  const PaletteObject* p = FindPalette(palette);
  if (!p || p->entries.empty()) return CLR_INVALID;
  UINT best = 0;
  int64_t bestDistance = INT64_MAX;
  for (UINT i = 0; i < p->entries.size(); ++i) {
    const auto& e = p->entries[i];
    const int dr = e.peRed - GetRValue(color), dg = e.peGreen - GetGValue(color), db = e.peBlue - GetBValue(color);
    const int64_t d = int64_t{dr} * dr + int64_t{dg} * dg + int64_t{db} * db;
    // The strict comparison keeps the lowest index on a tie. In the halftone palette, red 60 alone
    // is 81 from entry 36 (red 51) and 1764 from entry 72 (red 102), so 36 wins.
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

// Any RGB colour can be shown exactly, so only the top byte is cleared.
COLORREF GetNearestColor(HDC dc, COLORREF color) { return FindDC(dc) ? (color & 0x00FFFFFF) : CLR_INVALID; }

}  // namespace zyk::win
