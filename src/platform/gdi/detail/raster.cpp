/*
 * Colours and brushes are resolved into a Paint once, and a Painter then applies it to many runs
 * or rectangles. Painter cuts its input to the clip's boxes, hands the visible parts to the raster
 * operation routines, and gathers the touched area, which it reports to the surface on
 * destruction. Solid rectangles are painted as blocks; patterns go row by row, tiled from an
 * origin fixed to the DC so that separate fills line up.
 */
#include <zyk/platform/gdi/detail/raster.h>

#include <algorithm>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/detail/rop.h>

namespace zyk::gdi::detail {

namespace {

/// Hatches as 8 rows of 8 bits, bit 7 leftmost.
constexpr uint8_t kHatches[6][8] = {
    {0xFF, 0, 0, 0, 0, 0, 0, 0},                       // horizontal
    {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},  // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // forward diagonal: top left to bottom right
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // backward diagonal
    {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},  // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
};

// Remainder in [0, m) for negative a too: Mod(-3, 8) is 5, where % alone gives -3 and would index
// before the pattern.
int Mod(int64_t a, int m) {
  const int64_t r = a % m;
  return static_cast<int>(r < 0 ? r + m : r);
}

}  // namespace

// A palette index beyond the palette, or used with no palette, gives black. The monochrome step
// comes last, so it judges the looked-up colour.
uint32_t DevicePixel(const DCObject& dc, win::COLORREF color) {
  if ((color & 0xFF000000) == 0x01000000) {  // PALETTEINDEX
    const auto& pal = dc.state.paletteObj;
    const uint32_t index = color & 0xFFFF;
    if (pal && index < pal->entries.size()) {
      const win::PALETTEENTRY& e = pal->entries[index];
      color = win::RGB(e.peRed, e.peGreen, e.peBlue);
    } else {
      color = 0;
    }
  }
  const uint32_t pixel = ToPixel(color);
  return dc.Mono() ? ToMonoPixel(pixel) : pixel;
}

Paint ColorPaint(DCObject& dc, win::COLORREF color, uint8_t rop) {
  Paint p;
  p.rop = rop;
  p.color = DevicePixel(dc, color);
  return p;
}

Paint BrushPaint(DCObject& dc, uint8_t rop) { return BrushPaint(dc, dc.state.brushObj.get(), rop); }

// For a full-colour pattern the result points into the brush's surface, so the brush must outlive
// the Paint. Colours are read from the DC now; later changes to its text or background colour do
// not reach a Paint already made.
Paint BrushPaint(DCObject& dc, const BrushObject* brush, uint8_t rop) {
  Paint p;
  p.rop = rop;
  if (!brush || brush->style == win::BS_NULL) {
    p.none = true;
    return p;
  }
  // The stock DC brush paints in the context's own brush colour, selected or handed to a call.
  static const BrushObject* const stockDcBrush = FindAs<BrushObject>(win::GetStockObject(win::DC_BRUSH), Kind::Brush);
  // Compared by identity: a brush that merely has the same colour keeps its own colour.
  const bool dcBrush = brush == stockDcBrush;
  const win::COLORREF color = dcBrush ? dc.state.dcBrushColor : brush->color;
  p.originX = static_cast<int>(dc.origin.X + int64_t{dc.state.brushOrg.X});
  p.originY = static_cast<int>(dc.origin.Y + int64_t{dc.state.brushOrg.Y});
  const uint32_t fg = DevicePixel(dc, color), bg = DevicePixel(dc, dc.state.bkColor);
  const bool transparent = dc.state.bkMode == win::TRANSPARENT;
  if (brush->style == win::BS_HATCHED) {
    p.solid = false;
    p.patternWidth = p.patternHeight = 8;
    p.patternPixels.resize(64);
    // The mask stays empty for an opaque background, and FillRun takes that emptiness as the sign
    // to paint the whole run.
    if (transparent) p.patternMask.resize(64);
    const auto& bits = kHatches[std::clamp(brush->hatch, 0, 5)];
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        // Bit 7 is column 0: row 1 of the forward diagonal is 0x40, which is set at x = 1.
        const bool on = (bits[y] >> (7 - x)) & 1;
        p.patternPixels[y * 8 + x] = on ? fg : bg;
        if (transparent) p.patternMask[y * 8 + x] = on;
      }
    }
    return p;
  }
  if (brush->style == win::BS_PATTERN && brush->pattern) {
    p.solid = false;
    const Surface& s = *brush->pattern;
    p.patternWidth = s.Width();
    p.patternHeight = s.Height();
    // These pixels depend on the DC, so they are resolved into a copy. In a monochrome pattern
    // zero takes the text colour and non-zero the background colour; a colour pattern on a
    // monochrome DC is reduced to black or white.
    if (brush->monoPattern || dc.Mono()) {
      const uint32_t text = DevicePixel(dc, dc.state.textColor);
      p.patternPixels.resize(static_cast<size_t>(s.Width()) * s.Height());
      for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
          const uint32_t v = s.Row(y)[x];
          p.patternPixels[static_cast<size_t>(y) * s.Width() + x] =
              brush->monoPattern ? (v ? bg : text) : ToMonoPixel(v);
        }
      }
    } else {
      p.pattern = &s;
    }
    return p;
  }
  p.color = fg;
  return p;
}

TRect SurfaceRect(const DCObject& dc, const TRect& r) {
  TRect s{SurfaceX(dc, r.Left), SurfaceY(dc, r.Top), SurfaceX(dc, r.Right), SurfaceY(dc, r.Bottom)};
  if (s.Left > s.Right) std::swap(s.Left, s.Right);
  if (s.Top > s.Bottom) std::swap(s.Top, s.Bottom);
  return s;
}

// The box pointer borrows the clip region's storage, so the clip must stay unchanged while the
// Painter lives. Without a surface the box count stays 0 and fills find nothing to paint.
Painter::Painter(DCObject& dc) : surface_(dc.surface) {
  if (!surface_) return;
  const Region& clip = dc.Clip();
  boxes_ = clip.Boxes(boxCount_);
  bounds_ = clip.Box();
}

Painter::~Painter() {
  if (surface_ && damage_.Left < damage_.Right) surface_->AddDamage(damage_);
}

void Painter::Touch(const TRect& r) {
  if (r.Left >= r.Right || r.Top >= r.Bottom) return;
  // The first rectangle replaces the empty one; a union with {0, 0, 0, 0} would stretch the damage
  // to the surface's corner.
  if (damage_.Left >= damage_.Right) {
    damage_ = r;
    return;
  }
  damage_ = {std::min(damage_.Left, r.Left), std::min(damage_.Top, r.Top), std::max(damage_.Right, r.Right),
             std::max(damage_.Bottom, r.Bottom)};
}

void Painter::Fill(int y, int x0, int x1, const Paint& paint) {
  if (paint.none) return;
  ForEachVisible(y, x0, x1, [&](int yy, int a, int b) { FillRun(yy, a, b, paint); });
}

void Painter::FillRect(const TRect& r, const Paint& paint) {
  if (paint.none) return;
  const int top = std::max(r.Top, bounds_.Top), bottom = std::min(r.Bottom, bounds_.Bottom);
  if (paint.solid && boxCount_ == 1) {
    // One clip box: the rectangle is one block of rows, filled in one go (one run when it spans whole rows).
    const int left = std::max(r.Left, bounds_.Left), right = std::min(r.Right, bounds_.Right);
    if (left >= right || top >= bottom) return;
    Touch({left, top, right, bottom});
    uint32_t* first = surface_->Row(top) + left;
    const ptrdiff_t step = surface_->RowStep();
    // A single run walks forward through memory, so it cannot serve a surface whose rows step
    // backwards; the block call follows the sign of the step.
    if (right - left == surface_->Width() && step > 0) {
      Rop3Row(paint.rop, first, nullptr, nullptr, paint.color, (right - left) * (bottom - top));
    } else {
      Rop3Block(paint.rop, first, step, nullptr, 0, paint.color, right - left, bottom - top);
    }
    return;
  }
  if (paint.solid) {
    // A clip of many boxes: each box the rectangle meets is one block. The boxes do not overlap, so each pixel is
    // painted once, as row by row.
    const int left = std::max(r.Left, bounds_.Left), right = std::min(r.Right, bounds_.Right);
    if (left >= right || top >= bottom) return;
    int i = 0, hi = boxCount_;
    while (i < hi) {  // the first box whose bottom lies below the top
      const int mid = (i + hi) / 2;
      if (boxes_[mid].y2 <= top) {
        i = mid + 1;
      } else {
        hi = mid;
      }
    }
    const ptrdiff_t step = surface_->RowStep();
    for (; i < boxCount_ && boxes_[i].y1 < bottom; ++i) {
      const pixman_box32_t& b = boxes_[i];
      const int x0 = std::max(left, b.x1), x1 = std::min(right, b.x2);
      const int y0 = std::max(top, b.y1), y1 = std::min(bottom, b.y2);
      // Boxes of a crossed band may lie wholly left or right of the rectangle.
      if (x0 >= x1 || y0 >= y1) continue;
      Touch({x0, y0, x1, y1});
      Rop3Block(paint.rop, surface_->Row(y0) + x0, step, nullptr, 0, paint.color, x1 - x0, y1 - y0);
    }
    return;
  }
  // Patterns need their phase worked out per row; Fill also does the horizontal clipping here.
  for (int y = top; y < bottom; ++y) Fill(y, r.Left, r.Right, paint);
}

// The result points into `buffer` and holds until that is next changed. The phase is relative to
// the pattern's origin: with width 8, originX 3 and x0 1, the first pixel comes from column
// Mod(-2, 8) = 6.
const uint32_t* PatternRow(const Paint& paint, int y, int x0, int n, std::vector<uint32_t>& buffer) {
  if (paint.solid) return nullptr;
  buffer.resize(static_cast<size_t>(std::max(n, 0)));
  const int pw = paint.patternWidth, ph = paint.patternHeight;
  const int py = Mod(int64_t{y} - paint.originY, ph);
  const uint32_t* prow =
      paint.pattern ? paint.pattern->Row(py) : paint.patternPixels.data() + static_cast<size_t>(py) * pw;
  int px = Mod(int64_t{x0} - paint.originX, pw);
  for (int i = 0; i < n; ++i) {
    buffer[static_cast<size_t>(i)] = prow[px];
    if (++px == pw) px = 0;
  }
  return buffer.data();
}

// Expects a run already clipped, since it writes straight to the surface row.
void Painter::FillRun(int y, int x0, int x1, const Paint& paint) {
  uint32_t* dst = surface_->Row(y) + x0;
  const int n = x1 - x0;
  Touch({x0, y, x1, y + 1});
  if (paint.solid) {
    Rop3Row(paint.rop, dst, nullptr, nullptr, paint.color, n);
    return;
  }
  PatternRow(paint, y, x0, n, row_);
  if (paint.patternMask.empty()) {
    Rop3Row(paint.rop, dst, nullptr, row_.data(), 0, n);
    return;
  }
  // A transparent hatch paints only its lines.
  const int pw = paint.patternWidth;
  const uint8_t* mrow =
      paint.patternMask.data() + static_cast<size_t>(Mod(int64_t{y} - paint.originY, paint.patternHeight)) * pw;
  const int px = Mod(int64_t{x0} - paint.originX, pw);
  int i = 0;
  // Splits the run into stretches of equal mask value, so each painted line is one call. With a
  // vertical hatch, px 6 and n 10, pixels 0 and 1 are skipped, pixel 2 is painted and 3 to 9 are
  // skipped. Offsetting row_ by i keeps colours in step with the destination.
  while (i < n) {
    int j = i;
    const bool on = mrow[(px + i) % pw];
    while (j < n && static_cast<bool>(mrow[(px + j) % pw]) == on) ++j;
    if (on) Rop3Row(paint.rop, dst + i, nullptr, row_.data() + i, 0, j - i);
    i = j;
  }
}

}  // namespace zyk::gdi::detail
