#include <zyk/foundation/graphics/gradient.h>

#include <zyk/platform/gdi/dc/surface.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/dc/palette.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/shapes/rect.h>
#include <zyk/platform/gdi/shapes/region.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/painting/window_dc_guard.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

namespace {

constexpr win::DWORD kDestAndPattern = 0x00A000C9;

win::COLORREF Rgb(TColor color) { return ColorToRGB(color) & 0xFFFFFF; }
uint8_t Red(win::COLORREF c) { return static_cast<uint8_t>(c); }
uint8_t Green(win::COLORREF c) { return static_cast<uint8_t>(c >> 8); }
uint8_t Blue(win::COLORREF c) { return static_cast<uint8_t>(c >> 16); }

}  // namespace

void ZYKFillPattern(win::HDC dc, const TRect& rect, TBitmap* bitmap) {
  if (!bitmap || bitmap->Empty()) return;
  const gdi::OwnedObject pen(win::CreatePen(win::PS_NULL, 0, 0));
  const gdi::OwnedObject brush(win::CreatePatternBrush(bitmap->Handle()));
  const gdi::SelectedObject penSelected(dc, pen.Get());
  const gdi::SelectedObject brushSelected(dc, brush.Get());
  win::PatBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), kDestAndPattern);
}

void ZYKFillTexture(win::HDC dc, const TRect& rect, TBitmap* bitmap, const TPoint& origin) {
  if (!bitmap || bitmap->Empty() || origin.X < 0 || origin.Y < 0) return;
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  // Only the part the context shows is painted, with the origin moved along.
  win::RECT box{};
  win::GetClipBox(dc, &box);
  const TRect visible = Rect(std::max(rect.Left, box.Left), std::max(rect.Top, box.Top),
                             std::min(rect.Right, box.Right), std::min(rect.Bottom, box.Bottom));
  const int w = visible.Width(), h = visible.Height();
  if (w <= 0 || h <= 0) return;
  const int bw = bitmap->Width(), bh = bitmap->Height();
  const int ox = static_cast<int>((int64_t{origin.X} + visible.Left - rect.Left) % bw);
  const int oy = static_cast<int>((int64_t{origin.Y} + visible.Top - rect.Top) % bh);
  // One strip as wide as the rectangle, then the strip copied band by band: O(w / bw + h / bh) copies.
  Owned<TBitmap> strip(New<TBitmap>());
  strip->SetSize(w, bh);
  win::HDC stripDc = strip->Canvas().Handle();
  win::HDC source = bitmap->Canvas().Handle();
  for (int x = 0, from = ox; x < w; from = 0) {
    const int n = std::min(bw - from, w - x);
    win::BitBlt(stripDc, x, 0, n, bh, source, from, 0, win::SRCCOPY);
    x += n;
  }
  for (int y = 0, from = oy; y < h; from = 0) {
    const int n = std::min(bh - from, h - y);
    win::BitBlt(dc, visible.Left, visible.Top + y, w, n, stripDc, 0, from, win::SRCCOPY);
    y += n;
  }
}

void ZYKIcon2Bitmap(TBitmap* bitmap, TGraphic* icon, TColor color) {
  if (!bitmap || !icon) return;
  bitmap->SetSize(icon->Width(), icon->Height());
  bitmap->Canvas().Brush().SetColor(color);
  bitmap->Canvas().Brush().SetStyle(bsSolid);
  bitmap->Canvas().FillRect(Rect(0, 0, icon->Width(), icon->Height()));
  bitmap->Canvas().Draw(0, 0, icon);
}

void ZYKBmpFromDesktop(TBitmap* bitmap, const TRect& rect) {
  if (!bitmap || rect.Width() <= 0 || rect.Height() <= 0) return;
  bitmap->SetSize(rect.Width(), rect.Height());
  const user::TakenDC screen(0);
  if (!screen.Get()) return;
  win::BitBlt(bitmap->Canvas().Handle(), 0, 0, rect.Width(), rect.Height(), screen, rect.Left, rect.Top, win::SRCCOPY);
}

void ZYKGradientCreateColorList(TColor start, TColor end, uint8_t count, TZYKColorList* list) {
  if (!list || count == 0) return;
  list->clear();
  const win::COLORREF from = Rgb(start), to = Rgb(end);
  const int steps = std::max(1, count - 1);  // a count of 1 gives the start colour alone
  auto channel = [&](uint8_t a, uint8_t b, int i) { return static_cast<uint8_t>(a + win::MulDiv(i, b - a, steps)); };
  for (int i = 0; i < count; ++i)
    list->push_back(MakeColor(win::RGB(channel(Red(from), Red(to), i), channel(Green(from), Green(to), i),
                                       channel(Blue(from), Blue(to), i))));
}

win::HPALETTE ZYKGradientCreatePalette(const TZYKColorList* list) {
  if (!list || list->empty()) return 0;
  std::vector<uint8_t> memory(sizeof(win::LOGPALETTE) + list->size() * sizeof(win::PALETTEENTRY));
  auto* palette = reinterpret_cast<win::LOGPALETTE*>(memory.data());
  palette->palVersion = 0x300;
  palette->palNumEntries = static_cast<win::WORD>(list->size());
  for (size_t i = 0; i < list->size(); ++i) {
    const win::COLORREF c = Rgb((*list)[i]);
    palette->palPalEntry[i] = {Red(c), Green(c), Blue(c), win::PC_NOCOLLAPSE};
  }
  return win::CreatePalette(palette);
}

namespace {

/// Cuts nested areas to the clip (which keeps them nested); the indices of those that still hold pixels,
/// smallest first.
std::vector<size_t> CutToClip(std::vector<TRect>& areas, const TRect& clip) {
  for (TRect& a : areas)
    a = Rect(std::max(a.Left, clip.Left), std::max(a.Top, clip.Top), std::min(a.Right, clip.Right),
             std::min(a.Bottom, clip.Bottom));
  std::vector<size_t> used;
  for (size_t i = 0; i < areas.size(); ++i)
    if (areas[i].Left < areas[i].Right && areas[i].Top < areas[i].Bottom) used.push_back(i);
  return used;
}

/// The rows of the strip: as high as the highest band (at most 256), so that bands copy it without stretching.
int StripRowsOf(const std::vector<TRect>& areas, const std::vector<size_t>& used) {
  constexpr int kStripRows = 256;
  int stripRows = 1;
  const TRect* previous = nullptr;
  for (size_t i : used) {
    const TRect& a = areas[i];
    const int64_t tallest =
        previous ? std::max<int64_t>(int64_t{previous->Top} - a.Top, int64_t{a.Bottom} - previous->Bottom)
                 : int64_t{a.Bottom} - a.Top;
    stripRows = static_cast<int>(std::clamp<int64_t>(tallest, stripRows, kStripRows));
    previous = &a;
  }
  return stripRows;
}

/// Fills `r` in `color`, unless it is empty.
void FillIn(TCanvas& c, TColor color, const TRect& r) {
  if (r.Left >= r.Right || r.Top >= r.Bottom) return;
  c.Brush().SetColor(color);
  c.FillRect(r);
}

/// The strip: the colours of one row across the outer area, that row repeated down all of its rows.
void PaintStrip(TCanvas& line, int stripRows, const std::vector<TRect>& areas, const std::vector<size_t>& used,
                const std::vector<TColor>& colors, const TRect& outer) {
  line.Brush().SetStyle(bsSolid);
  const TRect* before = nullptr;
  for (size_t i : used) {
    const TRect& a = areas[i];
    if (!before) {
      FillIn(line, colors[i], Rect(a.Left - outer.Left, 0, a.Right - outer.Left, 1));
    } else {
      FillIn(line, colors[i], Rect(a.Left - outer.Left, 0, before->Left - outer.Left, 1));
      FillIn(line, colors[i], Rect(before->Right - outer.Left, 0, a.Right - outer.Left, 1));
    }
    before = &a;
  }
  const win::HDC lineDc = line.Handle();
  for (int done = 1; done < stripRows; done *= 2)  // each row of the strip written once
    win::BitBlt(lineDc, 0, done, outer.Width(), std::min(done, stripRows - done), lineDc, 0, 0, win::SRCCOPY);
}

/// Paints nested areas (each holding the one before), so that each pixel takes the colour of the smallest area
/// holding it, every pixel written once. Rows that lie in the same areas look alike: the colours of one row
/// across the largest area go into a strip once, and each band of rows copies the strip beside its own colour.
void PaintNested(TCanvas& target, std::vector<TRect> areas, const std::vector<TColor>& colors) {
  // Only what can be seen is painted.
  const std::vector<size_t> used = CutToClip(areas, target.ClipRect());
  if (used.empty()) return;
  const TRect outer = areas[used.back()];
  const int stripRows = StripRowsOf(areas, used);
  Owned<TBitmap> strip(New<TBitmap>());
  strip->SetSize(outer.Width(), stripRows);
  TCanvas& line = strip->Canvas();
  PaintStrip(line, stripRows, areas, used, colors, outer);
  win::HDC dc = target.Handle();
  win::HDC lineDc = line.Handle();
  auto copyStrip = [&](int left, int right, int top, int bottom) {
    if (left >= right) return;
    for (int y = top; y < bottom; y += stripRows)
      win::BitBlt(dc, left, y, right - left, std::min(stripRows, bottom - y), lineDc, left - outer.Left, 0,
                  win::SRCCOPY);
  };
  auto band = [&](size_t i, int top, int bottom) {
    if (top >= bottom) return;
    const TRect& a = areas[i];
    FillIn(target, colors[i], Rect(a.Left, top, a.Right, bottom));
    copyStrip(outer.Left, a.Left, top, bottom);
    copyStrip(a.Right, outer.Right, top, bottom);
  };
  const TRect* before = nullptr;
  for (size_t i : used) {
    const TRect& a = areas[i];
    if (!before) {
      band(i, a.Top, a.Bottom);
    } else {
      band(i, a.Top, before->Top);
      band(i, before->Bottom, a.Bottom);
    }
    before = &a;
  }
}

/// Pixels a short run is stored in one go.
constexpr int32_t kPad = 8;

/// Sets kPad pixels from `at`.
inline void StorePad(uint32_t* at, uint32_t pixel) {
  uint32_t pad[kPad];
  for (uint32_t& p : pad) p = pixel;
  std::memcpy(at, pad, sizeof pad);
}

/// Sets the pixels [from, to) of a row: short runs in place, long ones with the wide fill.
inline void FillRun(uint32_t* row, int32_t from, int32_t to, uint32_t pixel) {
  if (to - from < 16) {
    for (int32_t x = from; x < to; ++x) row[x] = pixel;
  } else {
    gdi::FillPixels(row + from, to - from, pixel);
  }
}

/// Half-axes of the ellipse of band i: five sevenths of its extents, to the nearest integer.
int64_t FiveSevenths(int64_t extent) { return (extent * 10 + 7) / 14; }

/// The nested ellipses of the elliptic style, band 0 innermost: their half-axes in pixels and the radii the
/// platform's ellipse in such a box has.
struct Ellipses {
  std::vector<int64_t> ax, ay;
  std::vector<double> radiusX, radiusY;
};

Ellipses EllipsesOf(int width, int height, int n) {
  Ellipses e{std::vector<int64_t>(n), std::vector<int64_t>(n), std::vector<double>(n), std::vector<double>(n)};
  for (int i = 0; i < n; ++i) {
    e.ax[i] = FiveSevenths(win::MulDiv(i + 1, width, n));
    e.ay[i] = FiveSevenths(win::MulDiv(i + 1, height, n));
    // Bounds (cx - a, cy - b, cx + a, cy + b) filled one pixel short at right and bottom: a box 2a - 1 wide. The
    // platform's ellipse in a box of w x h pixels is centred on the box's middle pixel with radii w / 2 - 0.1.
    e.radiusX[i] = (2.0 * static_cast<double>(e.ax[i]) - 1) / 2 - 0.1;
    e.radiusY[i] = (2.0 * static_cast<double>(e.ay[i]) - 1) / 2 - 0.1;
  }
  return e;
}

/// A run of one band's colour on a row: columns [from, to) relative to the painted area's left edge.
struct Run {
  uint32_t pixel;
  int32_t from, to;
};

/// The runs of row `y`, innermost ellipse first, within columns [0, full) that start at `left`.
void RunsOfRow(const Ellipses& e, const std::vector<uint32_t>& pixels, int cx, int cy, int64_t left, int64_t full,
               int64_t y, std::vector<Run>& runs) {
  runs.clear();
  const double midX = cx - 1.0, midY = cy - 1.0;
  const int n = static_cast<int>(pixels.size());
  const double fy = static_cast<double>(y) - midY;
  // The half-heights grow with the index: the ellipses below the first that reaches the row miss it.
  const auto first = std::lower_bound(e.radiusY.begin(), e.radiusY.end(), std::abs(fy)) - e.radiusY.begin();
  for (int i = static_cast<int>(first); i < n; ++i) {
    const double t = fy / e.radiusY[i];
    if (e.ax[i] < 1 || e.ay[i] < 1 || t * t > 1.0) continue;
    const double half = e.radiusX[i] * std::sqrt(1.0 - t * t);
    int64_t from = std::max<int64_t>(static_cast<int64_t>(std::ceil(midX - half - 1e-9)), int64_t{cx} - e.ax[i]);
    int64_t to = std::min<int64_t>(static_cast<int64_t>(std::floor(midX + half + 1e-9)) + 1, int64_t{cx} + e.ax[i] - 1);
    from = std::clamp<int64_t>(from - left, 0, full);
    to = std::clamp<int64_t>(to - left, from, full);
    if (from >= to) continue;
    runs.push_back({pixels[i], static_cast<int32_t>(from), static_cast<int32_t>(to)});
    if (from == 0 && to == full) break;  // the larger ellipses have nothing left on this row
  }
}

/// The columns of a row that its runs painted.
struct Span {
  int32_t from = 0, to = 0;
};

/// Paints the runs into `row`: the innermost whole, then each larger one around what is painted.
Span PaintRuns(uint32_t* row, const std::vector<Run>& runs) {
  Span covered;
  for (size_t k = 0; k < runs.size(); ++k) {
    const Run& r = runs[k];
    if (k == 0) {
      FillRun(row, r.from, r.to, r.pixel);
      covered = {r.from, r.to};
      continue;
    }
    // The ring's piece left of what is painted ends at it, the piece right of it starts there.
    if (r.from < covered.from) {
      const int32_t end = std::min(r.to, covered.from);
      if (end - r.from <= kPad && end == covered.from) {
        StorePad(row + end - kPad, r.pixel);
      } else {
        FillRun(row, r.from, end, r.pixel);
      }
    }
    if (r.to > covered.to) {
      const int32_t begin = std::max(r.from, covered.to);
      if (r.to - begin <= kPad && begin == covered.to) {
        StorePad(row + begin, r.pixel);
      } else {
        FillRun(row, begin, r.to, r.pixel);
      }
    }
    covered = {std::min(covered.from, r.from), std::max(covered.to, r.to)};
  }
  return covered;
}

/// A row of a block and the columns painted on it.
struct PaintedRow {
  int64_t y;
  Span span;
};

/// Where the rows of a block go out: the target's DC, the block's DC and the painted area's left edge.
struct BlockTarget {
  win::HDC dc;
  win::HDC blockDc;
  int64_t left;
  int64_t full;  ///< the width of a whole row
};

/// Sends rows [from, to) of the block that starts at row `blockTop`, painted over columns [spanFrom, spanTo).
void SendRows(const BlockTarget& t, int64_t blockTop, int64_t from, int64_t to, int64_t spanFrom, int64_t spanTo) {
  win::BitBlt(t.dc, static_cast<int>(t.left + spanFrom), static_cast<int>(from), static_cast<int>(spanTo - spanFrom),
              static_cast<int>(to - from), t.blockDc, static_cast<int>(spanFrom + kPad),
              static_cast<int>(from - blockTop), win::SRCCOPY);
}

/// Out to the target: whole rows together, partial rows by their painted columns; then each row's mirror about
/// the middle row, where it lies below the middle and above `bottom`.
void SendBlock(const BlockTarget& t, int64_t blockTop, const std::vector<PaintedRow>& painted, int64_t middle,
               int64_t bottom) {
  size_t wholeFrom = 0;
  for (size_t k = 0; k <= painted.size(); ++k) {
    const bool whole = k < painted.size() && painted[k].span.from == 0 && painted[k].span.to == t.full;
    if (whole) continue;
    if (wholeFrom < k) SendRows(t, blockTop, painted[wholeFrom].y, painted[k - 1].y + 1, 0, t.full);
    wholeFrom = k + 1;
    if (k < painted.size() && painted[k].span.from < painted[k].span.to)
      SendRows(t, blockTop, painted[k].y, painted[k].y + 1, painted[k].span.from, painted[k].span.to);
  }
  for (const PaintedRow& p : painted) {
    const int64_t mirror = 2 * middle - p.y;
    if (p.y > middle || mirror <= middle || mirror >= bottom || p.span.from >= p.span.to) continue;
    win::BitBlt(t.dc, static_cast<int>(t.left + p.span.from), static_cast<int>(mirror), p.span.to - p.span.from, 1,
                t.blockDc, p.span.from + kPad, static_cast<int>(p.y - blockTop), win::SRCCOPY);
  }
}

/// The elliptic style: nested ellipses about (cx, cy), colour 0 innermost. Row by row, each pixel takes the colour
/// of the smallest ellipse that holds it, and is written once; rows go out in blocks.
void PaintEllipses(TCanvas& target, int cx, int cy, int width, int height, const std::vector<win::COLORREF>& colors) {
  const int n = static_cast<int>(colors.size());
  const Ellipses e = EllipsesOf(width, height, n);
  const TRect clip = target.ClipRect();
  const int64_t top = std::max<int64_t>(int64_t{cy} - e.ay[n - 1], clip.Top);
  const int64_t bottom = std::min<int64_t>(int64_t{cy} + e.ay[n - 1] - 1, clip.Bottom);
  const int64_t left = std::max<int64_t>(int64_t{cx} - e.ax[n - 1], clip.Left);
  const int64_t right = std::min<int64_t>(int64_t{cx} + e.ax[n - 1] - 1, clip.Right);
  if (top >= bottom || left >= right) return;
  const auto rowWidth = static_cast<size_t>(right - left);
  std::vector<uint32_t> pixels(n);
  for (int i = 0; i < n; ++i) {
    const win::COLORREF c = colors[i];
    pixels[i] = (uint32_t{Red(c)} << 16) | (uint32_t{Green(c)} << 8) | Blue(c);
  }
  // Rows are painted into a block of a 32-bit section that shares its bits, then copied out.
  constexpr int64_t kBlockRows = 32;
  // Each row of the block has room for kPad pixels on either side: a short run is stored kPad pixels at a time,
  // beyond its end into what a larger ellipse paints later, or into the margin.
  const size_t blockWidth = rowWidth + 2 * kPad;
  win::BITMAPINFO info{};
  info.bmiHeader.biWidth = static_cast<win::LONG>(blockWidth);
  info.bmiHeader.biHeight = -static_cast<win::LONG>(kBlockRows);
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  const gdi::OwnedObject section(win::CreateDIBSection(0, &info, win::DIB_RGB_COLORS, &bits, 0, 0));
  if (!section || !bits) return;
  const gdi::MemoryDC blockDc;
  const gdi::SelectedObject sectionSelected(blockDc, section.Get());
  auto* block = static_cast<uint32_t*>(bits);
  const BlockTarget out{target.Handle(), blockDc, left, static_cast<int64_t>(rowWidth)};
  // A row and its mirror about the middle row look alike: the lower half's rows whose mirror is painted are
  // copied from it, so that every pixel is worked out once and written once.
  const auto middle = static_cast<int64_t>(std::floor(cy - 1.0));
  const int64_t upperLast = std::min(middle, bottom - 1);
  auto mirrored = [&](int64_t y) { return y > middle && 2 * middle - y >= top && 2 * middle - y <= upperLast; };
  std::vector<PaintedRow> painted;
  std::vector<Run> runs;
  int64_t y = top;
  while (y < bottom) {
    if (mirrored(y)) {
      ++y;
      continue;
    }
    // A block of consecutive rows to paint.
    const int64_t blockTop = y;
    painted.clear();
    for (; y < bottom && y - blockTop < kBlockRows && !mirrored(y); ++y) {
      uint32_t* row = block + static_cast<size_t>(y - blockTop) * blockWidth + kPad;
      RunsOfRow(e, pixels, cx, cy, left, out.full, y, runs);
      painted.push_back({y, PaintRuns(row, runs)});
    }
    SendBlock(out, blockTop, painted, middle, bottom);
  }
}

TColor BandColor(win::COLORREF c, bool paletteRelative) {
  return MakeColor(paletteRelative ? win::PALETTERGB(Red(c), Green(c), Blue(c)) : c);
}

/// One row of bands across the visible columns, then copied down the rectangle.
void HorizontalBands(TCanvas& target, TPoint origin, int w, int h, const std::vector<win::COLORREF>& colors,
                     bool paletteRelative) {
  const int n = static_cast<int>(colors.size());
  const int x0 = origin.X, y0 = origin.Y;
  const TRect clip = target.ClipRect();
  const int from = std::max(x0, clip.Left), to = static_cast<int>(std::min<int64_t>(int64_t{x0} + w, clip.Right));
  const int top = std::max(y0, clip.Top), bottom = static_cast<int>(std::min<int64_t>(int64_t{y0} + h, clip.Bottom));
  if (from >= to || top >= bottom) return;
  Owned<TBitmap> strip(New<TBitmap>());
  strip->SetSize(to - from, 1);
  TCanvas& line = strip->Canvas();
  for (int i = 0; i < n; ++i) {
    line.Brush().SetColor(BandColor(colors[i], paletteRelative));
    line.FillRect(Rect(x0 + win::MulDiv(i, w, n) - from, 0, x0 + win::MulDiv(i + 1, w, n) - from, 1));
  }
  target.Brush().SetColor(BandColor(colors[n - 1], paletteRelative));
  win::StretchBlt(target.Handle(), from, top, to - from, bottom - top, line.Handle(), 0, 0, to - from, 1, win::SRCCOPY);
}

/// Each band in the context's own brush colour: no brush is made per band.
void VerticalBands(TCanvas& target, TPoint origin, int w, int h, const std::vector<win::COLORREF>& colors,
                   bool paletteRelative) {
  const int n = static_cast<int>(colors.size());
  const int x0 = origin.X, y0 = origin.Y;
  const win::HDC dc = target.Handle();
  const auto dcBrush = static_cast<win::HBRUSH>(win::GetStockObject(win::DC_BRUSH));
  const win::COLORREF saved = win::SetDCBrushColor(dc, 0);
  for (int i = n - 1; i >= 0; --i) {
    const win::COLORREF c = colors[i];
    win::SetDCBrushColor(dc, paletteRelative ? win::PALETTERGB(Red(c), Green(c), Blue(c)) : c);
    const win::RECT band = Rect(x0, y0 + win::MulDiv(i, h, n), x0 + w, y0 + win::MulDiv(i + 1, h, n));
    win::FillRect(dc, &band, dcBrush);
  }
  win::SetDCBrushColor(dc, saved);
  // The brush is left with a band's colour, as drawing routines leave it.
  target.Brush().SetColor(BandColor(colors[0], paletteRelative));
}

/// The area band i of n fills in a nested style: from the centre or a corner, growing with i.
TRect NestedArea(TZYKGradientStyle style, TPoint origin, int w, int h, int i, int n) {
  const int x0 = origin.X, y0 = origin.Y;
  const int dx = win::MulDiv(i + 1, w, n), dy = win::MulDiv(i + 1, h, n);
  const int cx = x0 + w / 2, cy = y0 + h / 2;
  switch (style) {
    case gstSquare:
      return Rect(cx - dx / 2, cy - dy / 2, cx + dx / 2 + 1, cy + dy / 2 + 1);
    case gstTopLeft:
      return Rect(x0, y0, x0 + dx, y0 + dy);
    case gstTopRight:
      return Rect(x0 + w - dx, y0, x0 + w, y0 + dy);
    case gstBottomLeft:
      return Rect(x0, y0 + h - dy, x0 + dx, y0 + h);
    default:  // gstBottomRight
      return Rect(x0 + w - dx, y0 + h - dy, x0 + w, y0 + h);
  }
}

void PaintBands(TCanvas& target, TPoint origin, int w, int h, TZYKGradientStyle style,
                const std::vector<win::COLORREF>& colors, bool paletteRelative) {
  switch (style) {
    case gstHorizontal:
      HorizontalBands(target, origin, w, h, colors, paletteRelative);
      return;
    case gstVertical:
      VerticalBands(target, origin, w, h, colors, paletteRelative);
      return;
    case gstElliptic:
      PaintEllipses(target, origin.X + w / 2, origin.Y + h / 2, w, h, colors);
      return;
    default:
      break;
  }
  // Rectangles drawn with a clear pen fill one pixel short of their right and bottom bounds: the areas below
  // are the filled ones, smallest first.
  const int n = static_cast<int>(colors.size());
  std::vector<TRect> areas(n);
  std::vector<TColor> bandColors(n);
  for (int i = 0; i < n; ++i) {
    areas[i] = NestedArea(style, origin, w, h, i, n);
    bandColors[i] = BandColor(colors[i], paletteRelative);
  }
  PaintNested(target, areas, bandColors);
}

}  // namespace

void ZYKGradientPaintExt(TCanvas& canvas, const TRect& rect, TZYKGradientStyle style, const TZYKColorList* list,
                         win::HPALETTE palette, uint16_t flags, uint32_t clipOffset) {
  if (!list || list->empty() || rect.Width() <= 0 || rect.Height() <= 0 || style > gstBottomRight) return;
  const int w = rect.Width(), h = rect.Height();
  const bool usePalette = (flags & kGradientPalette) && palette && ZYKPaletteWanted();
  // A canvas of a bitmap is off the screen already: a second buffer would only copy the bands once more.
  const bool buffered = (flags & kGradientBuffered) && win::GetObjectType(canvas.Handle()) != win::OBJ_MEMDC;
  std::vector<win::COLORREF> colors(list->size());
  std::transform(list->begin(), list->end(), colors.begin(), Rgb);

  Owned<TBitmap> buffer;
  TCanvas* target = &canvas;
  TPoint origin = rect.TopLeft();
  gdi::OwnedObject clip;
  TPoint bufferAt = rect.TopLeft();
  if (buffered) {
    // The buffer holds the part of the rectangle the canvas shows; the bands keep their places.
    const TRect clipBox = canvas.ClipRect();
    const TRect visible = Rect(std::max(rect.Left, clipBox.Left), std::max(rect.Top, clipBox.Top),
                               std::min(rect.Right, clipBox.Right), std::min(rect.Bottom, clipBox.Bottom));
    if (visible.Width() <= 0 || visible.Height() <= 0) return;
    buffer.Reset(New<TBitmap>());
    buffer->SetSize(visible.Width(), visible.Height());
    target = &buffer->Canvas();
    origin = {rect.Left - visible.Left, rect.Top - visible.Top};
    bufferAt = visible.TopLeft();
  } else if (flags & kGradientClip) {
    clip.Reset(win::CreateRectRgn(rect.Left, rect.Top, rect.Right, rect.Bottom));
    if (clipOffset)
      win::OffsetRgn(clip.Get(), static_cast<int>(clipOffset & 0xFFFF), static_cast<int>(clipOffset >> 16));
    win::SelectClipRgn(canvas.Handle(), clip.Get());
  }
  ScopeExit unclip([&] {
    if (clip) win::SelectClipRgn(canvas.Handle(), 0);
  });

  if (usePalette) {
    win::SelectPalette(target->Handle(), palette, false);
    win::RealizePalette(target->Handle());
  }
  target->Brush().SetStyle(bsSolid);
  target->Pen().SetStyle(psClear);
  PaintBands(*target, origin, w, h, style, colors, usePalette);
  if (usePalette) {
    win::SelectPalette(canvas.Handle(), palette, false);
    win::RealizePalette(canvas.Handle());
  }
  if (buffered) canvas.Draw(bufferAt.X, bufferAt.Y, buffer.Get());
}

void ZYKGradientPaint(TCanvas& canvas, const TRect& rect, TColor start, TColor end, uint8_t count,
                      TZYKGradientStyle style, uint16_t flags, uint32_t clipOffset) {
  TZYKColorList list;
  ZYKGradientCreateColorList(start, end, count, &list);
  const gdi::OwnedObject palette((flags & kGradientPalette) ? ZYKGradientCreatePalette(&list) : 0);
  ZYKGradientPaintExt(canvas, rect, style, &list, palette.Get(), flags, clipOffset);
}

}  // namespace zyk
