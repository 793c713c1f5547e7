/*
 * Draws bitmaps placed, tiled, stretched, masked or recoloured, and derives grey, mask and
 * disabled versions of them. The whole-bitmap wrappers first let PrepareWhole refuse the bitmap or
 * realise its palette, then pass on to ZYKBmpDrawExt, directly or through a clip. That painter
 * turns the flags into a Placement, trims tiles nobody would see, and runs one drawing step per
 * remaining rectangle. Transparent drawing builds a temporary mask and image and then shares the
 * path of caller-supplied masks.
 */
#include <zyk/foundation/bitmaps/bitmap_draw.h>

#include <algorithm>
#include <vector>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/geometry/rect_routines.h>
#include <zyk/foundation/graphics/detail/clip_region.h>
#include <zyk/foundation/system/system_info.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/dc/palette.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/shapes/region.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/numbers.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

namespace {

constexpr win::DWORD kDSPDxax = 0x00E20746;  // the brush where the source is white, the destination elsewhere

// Resolves system colours such as clBtnShadow to real ones and keeps the 24 colour bits, so that
// results can be compared and swapped.
uint32_t Rgb(TColor color) { return static_cast<uint32_t>(ColorToRGB(color)) & 0xFFFFFF; }

/// Where the picture goes: one rectangle, or a grid of tiles.
struct Placement {
  TRect first;      ///< the picture, or the top-left tile
  int columns = 1;  ///< tiles across and down (1 and 1 unless tiled)
  int rows = 1;
  int firstColumn = 0;  ///< the tiles before these lie outside the canvas's clip and are left out
  int firstRow = 0;
};

/// Leaves out the tiles that lie wholly outside `visible`: they would draw nothing.
void KeepVisibleTiles(Placement& p, const TRect& visible) {
  const int64_t w = p.first.Width(), h = p.first.Height();
  if (w <= 0 || h <= 0) return;
  // The first index is rounded down and the end rounded up, so partly visible tiles stay. With
  // origin 0, size 10 and a visible span of 25 to 47, first is 2 and last is 56 / 10 = 5: tiles 2,
  // 3 and 4 are drawn.
  auto span = [](int64_t origin, int64_t size, int64_t from, int64_t to, int count, int& first, int& last) {
    first = static_cast<int>(std::clamp<int64_t>((from - origin) / size, 0, count));
    last = static_cast<int>(std::clamp<int64_t>((to - origin + size - 1) / size, first, count));
  };
  int lastColumn = 0, lastRow = 0;
  span(p.first.Left, w, visible.Left, visible.Right, p.columns, p.firstColumn, lastColumn);
  span(p.first.Top, h, visible.Top, visible.Bottom, p.rows, p.firstRow, lastRow);
  // From here on columns and rows are end indices, not counts; the number left across is columns -
  // firstColumn.
  p.columns = lastColumn;
  p.rows = lastRow;
}

Placement Place(const TRect& dest, const TRect& source, uint16_t flags) {
  const int dl = dest.Left, dt = dest.Top, dw = dest.Width(), dh = dest.Height();
  const int sw = source.Width(), sh = source.Height();
  Placement p;
  if (flags & kBmpTile) {
    p.first = Bounds(dl, dt, sw, sh);
    if (sw > 0 && sh > 0) {
      // One more than the whole tiles that fit, to cover the remainder: a width of 100 with tiles
      // of 30 gives 4 columns, reaching 120. An exact fit also gets the extra tile, which lies
      // beyond the destination.
      p.columns = dw / sw + 1;
      p.rows = dh / sh + 1;
    } else {
      p.columns = p.rows = 0;
    }
  } else if (flags & kBmpStretch) {
    p.first = Bounds(dl, dt, dw, dh);
    // kBmpKeepAspect is made of the keep-width and keep-height bits together, so it must be tested
    // first and against the full value; either single test would also match it.
    if ((flags & kBmpKeepAspect) == kBmpKeepAspect) {
      p.first = ZYKAffineRect(source, dest);
    } else if (flags & kBmpKeepWidth) {
      // A 200 by 100 source in a destination 50 wide becomes 50 by 25. The height may exceed the
      // destination's.
      p.first = Bounds(dl, dt, dw, sw > 0 ? static_cast<int>(Round(static_cast<long double>(sh) * dw / sw)) : 0);
    } else if (flags & kBmpKeepHeight) {
      p.first = Bounds(dl, dt, sh > 0 ? static_cast<int>(Round(static_cast<long double>(sw) * dh / sh)) : 0, dh);
    }
  } else if (flags & kBmpCenter) {
    // A picture larger than the destination gets a negative offset and overhangs on both sides:
    // width 30 in 10 starts 10 to the left.
    p.first = Bounds(dl + (dw - sw) / 2, dt + (dh - sh) / 2, sw, sh);
  } else {
    p.first = Bounds(dl, dt, sw, sh);
  }
  return p;
}

/// Runs `step` for each rectangle of the placement.
template <class Step>
void ForEachPlaced(const Placement& p, Step&& step) {
  for (int i = p.firstRow; i < p.rows; ++i)
    for (int j = p.firstColumn; j < p.columns; ++j)
      step(Bounds(p.first.Left + j * p.first.Width(), p.first.Top + i * p.first.Height(), p.first.Width(),
                  p.first.Height()));
}

/// Copies `from` onto `onto` with the raster operations of a masked picture: AND the mask, OR the image.
void DrawMaskedPair(TCanvas& canvas, const Placement& p, TCanvas& mask, TCanvas& image, const TRect& from) {
  // When a monochrome mask is copied to a colour canvas, GDI turns its black pixels into the text
  // colour and its white ones into the background colour. Black and white keep the mask's meaning.
  gdi::TextColors colors(canvas.Handle(), 0x000000, 0xFFFFFF);
  ScopeExit keepMode([&canvas, mode = canvas.CopyMode()] { canvas.SetCopyMode(mode); });
  ForEachPlaced(p, [&](const TRect& to) {
    // The order matters. AND blackens the opaque pixels and leaves the transparent ones; OR then
    // puts the image into the black and adds nothing elsewhere, as the image is black there.
    canvas.SetCopyMode(cmSrcAnd);
    canvas.CopyRect(to, mask, from);
    canvas.SetCopyMode(cmSrcPaint);
    canvas.CopyRect(to, image, from);
  });
}

/// A strip of `columns` copies of the source rectangle side by side: a tile grid then takes one copy per row.
Owned<TBitmap> TileStrip(TCanvas& source, const TRect& from, int columns) {
  Owned<TBitmap> strip(New<TBitmap>());
  const int sw = from.Width(), sh = from.Height();
  strip->SetSize(sw * columns, sh);
  win::HDC dc = strip->Canvas().Handle();
  win::BitBlt(dc, 0, 0, sw, sh, source.Handle(), from.Left, from.Top, win::SRCCOPY);
  // Doubling: each pixel of the strip is written once.
  for (int done = 1; done < columns;) {
    // Copies what is already there, up to what is still needed: 7 columns grow from 1 to 2, 4 and
    // 7 in three copies.
    const int now = std::min(done, columns - done);
    win::BitBlt(dc, done * sw, 0, now * sw, sh, dc, 0, 0, win::SRCCOPY);
    done += now;
  }
  return strip;
}

/// Tiles wider than this many columns go through a strip.
constexpr int kStripColumns = 4;

}  // namespace

bool ZYKPaletteWanted() {
  return !(ZYKApplication && ZYKApplication->Options.Contains(aoAutoRealizePalette) && ZYKSIColorDepth() < 9);
}

void ZYKBmpCreateFromRect(TBitmap* bitmap, const TRect& rect, TColor color) {
  if (!bitmap || rect.Width() <= 0 || rect.Height() <= 0) return;
  TCanvas& canvas = bitmap->Canvas();
  canvas.Brush().SetColor(color);
  canvas.Brush().SetStyle(bsSolid);
  // The pixels of a bitmap made here take the brush colour already; one that had pixels is filled over them.
  const bool made = bitmap->Empty() && !bitmap->Monochrome();
  bitmap->SetSize(rect.Width(), rect.Height());
  if (!made) canvas.FillRect(Rect(0, 0, rect.Width(), rect.Height()));
}

void ZYKBmpCreateGrayscale(TBitmap* dest, TBitmap* source) {
  if (!dest || !source) return;
  dest->Assign(source);
  if (source->Empty()) return;
  const int w = source->Width(), h = source->Height();
  // Rows hold 0x00RRGGBB, colours 0x00BBGGRR: the same swap turns one into the other.
  auto swap = [](uint32_t c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); };
  auto sum = [](uint32_t c) { return static_cast<int>((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)); };
  // All pixels are read before any is written, since the thresholds depend on the average of the
  // whole picture.
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    uint32_t* to = pixels.data() + static_cast<size_t>(y) * w;
    if (const uint32_t* row = source->ScanLine(y)) {
      std::copy(row, row + w, to);
    } else {  // a monochrome bitmap has no rows of its own
      for (int x = 0; x < w; ++x) to[x] = swap(Rgb(source->Canvas().Pixels(x, y)));
    }
  }
  // The top-left pixel stands for the background: its colour is left out of the average and is not
  // recoloured below.
  const uint32_t key = pixels[0];
  int64_t total = 0, count = 0;
  for (uint32_t p : pixels) {
    if (p == key) continue;
    total += sum(p);
    ++count;
  }
  // Sums run from 0 to 765. An average of 400 gives an offset of 200, so sums above 750 turn
  // white, above 450 highlight, above 250 shadow, and the rest black. When every pixel matches the
  // key there is nothing to average and the division is skipped.
  const int64_t offset = count ? Round(static_cast<long double>(total) / count - 200) : 0;
  const uint32_t highlight = swap(Rgb(clBtnHighlight)), shadow = swap(Rgb(clBtnShadow));
  for (uint32_t& p : pixels) {
    if (p == key) continue;
    const int s = sum(p);
    p = s > offset + 550 ? 0xFFFFFF : s > offset + 250 ? highlight : s > offset + 50 ? shadow : 0;
  }
  for (int y = 0; y < h; ++y) {
    const uint32_t* from = pixels.data() + static_cast<size_t>(y) * w;
    if (uint32_t* row = dest->ScanLine(y)) {
      std::copy(from, from + w, row);
    } else {
      for (int x = 0; x < w; ++x) dest->Canvas().SetPixels(x, y, MakeColor(swap(from[x])));
    }
  }
}

void ZYKBmpCreateMasks(TBitmap* bitmap, TBitmap* mask, TBitmap* image, TColor transparentColor) {
  if (!bitmap) return;
  ZYKBmpCreateMasksExt(&bitmap->Canvas(), Rect(0, 0, bitmap->Width(), bitmap->Height()), mask, image, transparentColor);
}

void ZYKBmpCreateMasksExt(TCanvas* source, const TRect& sourceRect, TBitmap* mask, TBitmap* image,
                          TColor transparentColor) {
  if (!source || !mask || !image) return;
  const int w = std::max(0, sourceRect.Width()), h = std::max(0, sourceRect.Height());
  const TColor key = MakeColor(Rgb(transparentColor));
  image->SetSize(w, h);
  if (w == 0 || h == 0) {
    mask->SetSize(w, h);
    return;
  }
  // The image must be taken before the mask is made, because mask and source may be the same
  // bitmap and Mask destroys its colours.
  win::BitBlt(image->Canvas().Handle(), 0, 0, w, h, source->Handle(), sourceRect.Left, sourceRect.Top, win::SRCCOPY);
  // The mask may be the source bitmap itself, which then becomes its own mask.
  if (&mask->Canvas() != source) {
    mask->SetSize(w, h);
    mask->Canvas().CopyRect(Rect(0, 0, w, h), *source, sourceRect);
  }
  mask->Mask(key);
  // The colours are reversed here: white mask pixels arrive as black, so the AND blackens the
  // transparent pixels of the image and keeps the opaque ones.
  gdi::TextColors colors(image->Canvas().Handle(), 0xFFFFFF, 0x000000);
  win::BitBlt(image->Canvas().Handle(), 0, 0, w, h, mask->Canvas().Handle(), 0, 0, win::SRCAND);
}

void ZYKBmpDrawExt(TCanvas& canvas, const TRect& dest, TCanvas* source, const TRect& sourceRect, uint16_t flags,
                   TColor color, win::HPALETTE palette, TObject* aux, TRect& drawn) {
  drawn = TRect{};
  if (dest.Width() <= 0 || dest.Height() <= 0) return;
  // In this mode shrinking drops pixel lines instead of combining them, so no in-between colours
  // arise to blur a mask or a key colour.
  if (!(flags & kBmpTile) && (flags & kBmpStretch)) win::SetStretchBltMode(canvas.Handle(), win::COLORONCOLOR);
  Placement p = Place(dest, sourceRect, flags);
  // Set before the tiles are trimmed, so for a tiled picture it is the first tile, even when that
  // tile lies outside the clip.
  drawn = p.first.Width() > 0 && p.first.Height() > 0 ? p.first : dest;
  const int sw = sourceRect.Width(), sh = sourceRect.Height();
  if (p.first.Width() <= 0 || p.first.Height() <= 0 || sw <= 0 || sh <= 0) return;
  if (flags & kBmpTile) KeepVisibleTiles(p, canvas.ClipRect());

  if (flags & kBmpBrushCopy) {
    // This path needs the bitmap itself and ignores `source`; an `aux` of another type draws
    // nothing.
    auto* bitmap = dynamic_cast<TBitmap*>(aux);
    if (!bitmap) return;
    canvas.Brush().SetColor(color);
    const TColor replaced = bitmap->TransparentColor();
    ForEachPlaced(p, [&](const TRect& to) { canvas.BrushCopy(to, bitmap, sourceRect, replaced); });
    return;
  }
  if (!source) return;
  // A wide grid of tiles draws from a strip of one row's tiles: one copy per row instead of one per tile.
  Owned<TBitmap> strip;
  TCanvas* from = source;
  TRect fromRect = sourceRect;
  // If `aux` is no canvas, the masked flag has no effect and the picture is drawn transparent or
  // plain.
  auto* maskCanvas = (flags & kBmpMasked) ? dynamic_cast<TCanvas*>(aux) : nullptr;
  const int across = p.columns - p.firstColumn;
  // Only plain copies use the strip; masked and transparent tiles are drawn one by one from their
  // pair.
  if ((flags & kBmpTile) && across > kStripColumns && !maskCanvas && !(flags & kBmpTransparent)) {
    strip = TileStrip(*source, sourceRect, across);
    from = &strip->Canvas();
    fromRect = Rect(0, 0, sw * across, sh);
    // The strip replaces the visible columns by a single wide one. With tiles 10 wide, firstColumn
    // 2 and columns 8, it is 60 wide and starts 20 to the right. Rows keep their numbering, as the
    // height is unchanged.
    p.first = Bounds(p.first.Left + p.firstColumn * sw, p.first.Top, fromRect.Width(), sh);
    p.firstColumn = 0;
    p.columns = 1;
  }

  if (maskCanvas) {
    DrawMaskedPair(canvas, p, *maskCanvas, *from, fromRect);
  } else if (flags & kBmpTransparent) {
    Owned<TBitmap> image(New<TBitmap>()), mask(New<TBitmap>());
    if (palette) image->SetPalette(palette);
    ZYKBmpCreateMasksExt(source, sourceRect, mask.Get(), image.Get(), color);
    // The pair holds just the source area, so it is read from (0, 0) and no longer from
    // sourceRect's corner.
    DrawMaskedPair(canvas, p, mask->Canvas(), image->Canvas(), Rect(0, 0, sw, sh));
  } else {
    ForEachPlaced(p, [&](const TRect& to) { canvas.CopyRect(to, *from, fromRect); });
  }
}

void ZYKBmpClipDrawExt(TCanvas& canvas, const TRect& dest, TCanvas* source, const TRect& sourceRect, uint16_t flags,
                       uint32_t clipOffset, TColor color, TObject* aux) {
  TRect drawn;
  if (!(flags & kBmpClip)) {
    ZYKBmpDrawExt(canvas, dest, source, sourceRect, flags, color, 0, aux, drawn);
    return;
  }
  detail::ClippedTo(canvas.Handle(), dest, clipOffset,
                    [&] { ZYKBmpDrawExt(canvas, dest, source, sourceRect, flags, color, 0, aux, drawn); });
}

namespace {

/// Steps 2 to 4 of the whole-bitmap wrappers: false when the bitmap is not to be drawn.
bool PrepareWhole(TCanvas& canvas, TBitmap* bitmap, uint16_t flags, win::HPALETTE& realised) {
  realised = 0;
  if (!bitmap || bitmap->Canvas().PenPos().X == -1) return false;
  if ((flags & kBmpPalette) && bitmap->Palette() && ZYKPaletteWanted()) {
    win::SelectPalette(canvas.Handle(), bitmap->Palette(), false);
    win::RealizePalette(canvas.Handle());
    realised = bitmap->Palette();
  }
  return true;
}

}  // namespace

void ZYKBmpDraw(TCanvas& canvas, const TRect& rect, TBitmap* bitmap, uint16_t flags, TColor color, TRect& drawn) {
  // Cleared first, so that a refused bitmap reports an empty rectangle.
  drawn = TRect{};
  win::HPALETTE palette;
  if (!PrepareWhole(canvas, bitmap, flags, palette)) return;
  const TRect source = Rect(0, 0, bitmap->Width(), bitmap->Height());
  if (flags & kBmpBrushCopy) {
    // Brush copying works on a bitmap, not a canvas, so the bitmap travels as `aux` and the source
    // stays null.
    ZYKBmpDrawExt(canvas, rect, nullptr, source, flags, color, palette, bitmap, drawn);
  } else {
    ZYKBmpDrawExt(canvas, rect, &bitmap->Canvas(), source, flags, color, palette, nullptr, drawn);
  }
}

void ZYKBmpClipDraw(TCanvas& canvas, const TRect& rect, TBitmap* bitmap, uint16_t flags, uint32_t clipOffset,
                    TColor color) {
  win::HPALETTE palette;
  if (!PrepareWhole(canvas, bitmap, flags, palette)) return;
  const TRect source = Rect(0, 0, bitmap->Width(), bitmap->Height());
  if (flags & kBmpBrushCopy) {
    ZYKBmpClipDrawExt(canvas, rect, nullptr, source, flags, clipOffset, color, bitmap);
  } else {
    ZYKBmpClipDrawExt(canvas, rect, &bitmap->Canvas(), source, flags, clipOffset, color, nullptr);
  }
}

void ZYKBmpStretchDraw(TCanvas& canvas, const TRect& rect, TBitmap* bitmap) {
  TRect drawn;
  ZYKBmpDraw(canvas, rect, bitmap, kBmpPalette | kBmpStretch, clBlack, drawn);
}

void ZYKBmpDrawDisabledState(TBitmap* dest, TBitmap* source, int32_t x, int32_t y) {
  if (!dest || !source) return;
  Owned<TBitmap> mono(New<TBitmap>());
  // Works on a copy, so the source keeps its colours. Its dark pixels must end up white in the
  // monochrome copy, because kDSPDxax paints the brush where the source is white.
  mono->Assign(source);
  mono->Canvas().Brush().SetColor(clBlack);
  mono->SetMonochrome(true);
  TCanvas& canvas = dest->Canvas();
  canvas.Brush().SetColor(source->TransparentColor());
  canvas.FillRect(Rect(0, 0, dest->Width(), dest->Height()));
  if (source->Empty()) return;
  // Highlight goes first, one pixel down and right; the shadow then covers it except along the
  // lower right edges.
  const struct {
    TColor brush;
    int dx;
  } layers[] = {{clBtnHighlight, 1}, {clBtnShadow, 0}};
  for (const auto& layer : layers) {
    canvas.Brush().SetColor(layer.brush);
    // The raster operation paints with the brush selected in the device context, so the handle is
    // fetched after the layer's colour is set.
    win::HDC dc = canvas.Handle();
    gdi::TextColors colors(dc, 0x000000, 0xFFFFFF);
    win::BitBlt(dc, x + layer.dx, y + layer.dx, source->Width(), source->Height(), mono->Canvas().Handle(), 0, 0,
                kDSPDxax);
  }
}

void ZYKCopyBmpSize(TBitmap* source, TBitmap* dest) {
  if (!source || !dest) return;
  dest->SetSize(source->Width(), source->Height());
}

void ZYKMaskBmpDraw(TCanvas* canvas, const TRect& rect, TBitmap* bitmap, TBitmap* back, TColor maskColor,
                    TColor transparentColor) {
  if (!canvas || !bitmap || !back) return;
  const TRect whole = Rect(0, 0, back->Width(), back->Height());
  Owned<TBitmap> image(New<TBitmap>());
  image->SetSize(bitmap->Width(), bitmap->Height());
  // `bitmap` is passed as source and mask at once: its picture moves into `image`, and it is left
  // holding the mask used in the next step.
  ZYKBmpCreateMasks(bitmap, bitmap, image.Get(), MakeColor(Rgb(maskColor)));
  TRect drawn;
  // With no placement flag both pictures meet at the top-left corner at their own size. `back`
  // must be complete before it is drawn to the canvas below.
  ZYKBmpDrawExt(back->Canvas(), whole, &image->Canvas(), whole, kBmpMasked, clBlack, 0, &bitmap->Canvas(), drawn);
  ZYKBmpDrawExt(*canvas, rect, &back->Canvas(), whole, kBmpPalette | kBmpTransparent, MakeColor(Rgb(transparentColor)),
                0, nullptr, drawn);
}

}  // namespace zyk
