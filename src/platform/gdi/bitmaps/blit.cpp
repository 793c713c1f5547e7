#include <zyk/platform/gdi/bitmaps/blit.h>

#include <algorithm>
#include <cstring>

#include <zyk/platform/gdi/dc/sys_colors.h>
#include <zyk/platform/gdi/detail/raster.h>
#include <zyk/platform/gdi/detail/rop.h>

namespace zyk::gdi::detail {

namespace {

/// How source pixels turn into destination pixels.
struct Conversion {
  enum Kind { None, MonoToColor, ColorToMono } kind = None;
  uint32_t zero = 0, one = 0;  // mono to colour: what 0 and 1 become
  uint32_t key = 0;            // colour to mono: the source colour that becomes 1

  uint32_t operator()(uint32_t v) const {
    switch (kind) {
      case MonoToColor:
        return v ? one : zero;
      case ColorToMono:
        return (v & kRgbMask) == key ? kRgbMask : 0u;
      default:
        return v;
    }
  }
  /// A whole row, with the choice made once.
  void Row(const uint32_t* in, uint32_t* out, int n) const {
    switch (kind) {
      case MonoToColor:
        for (int k = 0; k < n; ++k) out[k] = in[k] ? one : zero;
        return;
      case ColorToMono:
        for (int k = 0; k < n; ++k) out[k] = (in[k] & kRgbMask) == key ? kRgbMask : 0u;
        return;
      default:
        std::memcpy(out, in, static_cast<size_t>(n) * 4);
    }
  }
};

/// Row buffers kept between calls, so that small copies do not allocate.
struct Scratch {
  std::vector<uint32_t> source, pattern;
  std::vector<int32_t> columns;
};
Scratch& ScratchBuffers() {
  thread_local Scratch scratch;
  return scratch;
}

Conversion ConversionFor(DCObject& dst, DCObject& src) {
  Conversion c;
  if (src.Mono() && !dst.Mono()) {
    c.zero = DevicePixel(dst, dst.state.textColor);
    c.one = DevicePixel(dst, dst.state.bkColor);
    // Black text on white keeps the stored black and white as they are: masks need no conversion.
    if (c.zero != 0 || c.one != kRgbMask) c.kind = Conversion::MonoToColor;
  } else if (!src.Mono() && dst.Mono()) {
    c.kind = Conversion::ColorToMono;
    c.key = ToPixel(src.state.bkColor);
  }
  return c;
}

/// Nearest source index for destination index i of n, over a source of m (both positive).
int64_t Sample(int64_t i, int64_t n, int64_t m, bool mirror) {
  const int64_t j = ((2 * i + 1) * m) / (2 * n);
  return mirror ? m - 1 - j : j;
}

struct Blit {
  DCObject& dst;
  DCObject* src;
  uint8_t code;
  // Destination rectangle in surface coordinates, and the source one in the source's surface.
  int64_t dx, dy, dw, dh;
  int64_t sx, sy, sw, sh;
  bool mirrorX, mirrorY;
};

/// The destination columns [i0, i1) and rows [r0, r1), relative to the destination rectangle, that may be painted.
struct CopyArea {
  int64_t i0, i1, r0, r1;
};

/// What one copy has settled before its rows run.
struct Plan {
  const Blit& blit;
  const Surface* source;  // null when the operation reads no source
  Surface& target;
  CopyArea span;
  int width;
  bool stretch, sameSurface;
  Conversion conv;
  Paint pattern;
};

/// The part of the destination inside the clip and, when copying one to one, inside the source; false if none is.
bool PaintedArea(const Blit& b, const TRect& clip, const Surface* source, bool stretch, CopyArea& span) {
  span.i0 = std::max<int64_t>(0, clip.Left - b.dx);
  span.i1 = std::min<int64_t>(b.dw, clip.Right - b.dx);
  span.r0 = std::max<int64_t>(0, clip.Top - b.dy);
  span.r1 = std::min<int64_t>(b.dh, clip.Bottom - b.dy);
  if (source && !stretch) {
    span.i0 = std::max(span.i0, -b.sx);
    span.i1 = std::min(span.i1, source->Width() - b.sx);
    span.r0 = std::max(span.r0, -b.sy);
    span.r1 = std::min(span.r1, source->Height() - b.sy);
  }
  return span.i0 < span.i1 && span.r0 < span.r1;
}

/// Source columns per destination column (stretching), -1 outside the source.
void SampleColumns(const Plan& plan, std::vector<int32_t>& columns) {
  const Blit& b = plan.blit;
  columns.resize(static_cast<size_t>(plan.width));
  for (int k = 0; k < plan.width; ++k) {
    const int64_t sxk = b.sx + Sample(plan.span.i0 + k, b.dw, b.sw, b.mirrorX);
    columns[static_cast<size_t>(k)] = sxk >= 0 && sxk < plan.source->Width() ? static_cast<int32_t>(sxk) : -1;
  }
}

constexpr int64_t kPrefetchRows = 6;  // destination rows asked for ahead: small scattered copies wait on memory

/// One clip rectangle holds the whole span: the rows go straight to the row loop.
void CopyBlock(const Plan& plan, std::vector<uint32_t>& srcRow) {
  const Blit& b = plan.blit;
  const CopyArea& sp = plan.span;
  const int width = plan.width;
  const Surface* srcSurface = plan.source;
  uint32_t* d = plan.target.Row(static_cast<int>(b.dy + sp.r0)) + b.dx + sp.i0;
  const ptrdiff_t dstep = plan.target.RowStep();
  const uint32_t* s = srcSurface ? srcSurface->Row(static_cast<int>(b.sy + sp.r0)) + b.sx + sp.i0 : nullptr;
  const ptrdiff_t sstep = srcSurface ? srcSurface->RowStep() : 0;
  if (sp.r1 - sp.r0 <= 64 && width <= 64) {
    // A small block: ask for all of its rows at once, so that their misses overlap.
    for (int64_t r = 0; r < sp.r1 - sp.r0; ++r) {
      __builtin_prefetch(d + r * dstep, 1);
      __builtin_prefetch(d + r * dstep + width - 1, 1);
    }
  }
  if (plan.conv.kind == Conversion::None) {
    Rop3Block(b.code, d, dstep, s, sstep, plan.pattern.color, width, static_cast<int>(sp.r1 - sp.r0));
    return;
  }
  for (int64_t r = sp.r0; r < sp.r1; ++r, d += dstep, s += sstep) {
    if (r + kPrefetchRows < sp.r1) {
      __builtin_prefetch(d + kPrefetchRows * dstep, 1);
      __builtin_prefetch(d + kPrefetchRows * dstep + width - 1, 1);
    }
    const uint32_t* row = s;
    if (s) {
      plan.conv.Row(s, srcRow.data(), width);
      row = srcRow.data();
    }
    Rop3Row(b.code, d, row, nullptr, plan.pattern.color, width);
  }
}

/// Row by row through the visible parts of each row, stretching, converting and patterning as asked.
void CopyRows(const Plan& plan, Painter& painter, const std::vector<int32_t>& columns, std::vector<uint32_t>& srcRow,
              std::vector<uint32_t>& patRow) {
  const Blit& b = plan.blit;
  const CopyArea& sp = plan.span;
  const int64_t r0 = sp.r0, r1 = sp.r1;
  const Surface* srcSurface = plan.source;
  Surface& target = plan.target;
  const bool stretch = plan.stretch, sameSurface = plan.sameSurface;
  const Conversion& conv = plan.conv;
  const Paint& pattern = plan.pattern;
  // Overlapping copies within one surface: rows run away from the side being written.
  const bool upward = sameSurface && !stretch && b.dy > b.sy;
  int64_t gathered = -1;  // the source row that srcRow holds, stretched: rows that repeat it are not gathered again
  for (int64_t step = r0; step < r1; ++step) {
    const int64_t r = upward ? r1 - 1 - (step - r0) : step;
    const int y = static_cast<int>(b.dy + r);
    const int64_t ahead = upward ? r - kPrefetchRows : r + kPrefetchRows;
    if (ahead >= r0 && ahead < r1) {
      const uint32_t* row = target.Row(static_cast<int>(b.dy + ahead));
      __builtin_prefetch(row + b.dx + sp.i0, 1);
      __builtin_prefetch(row + b.dx + sp.i1 - 1, 1);
    }
    const uint32_t* source = nullptr;
    int from = 0, to = plan.width;  // the part of [i0, i1) that has source pixels
    if (b.src) {
      const int64_t syr = b.sy + (stretch ? Sample(r, b.dh, b.sh, b.mirrorY) : r);
      if (syr < 0 || syr >= srcSurface->Height()) continue;
      const uint32_t* line = srcSurface->Row(static_cast<int>(syr));
      if (stretch) {
        while (from < to && columns[static_cast<size_t>(from)] < 0) ++from;
        while (to > from && columns[static_cast<size_t>(to - 1)] < 0) --to;
        if (syr != gathered || sameSurface) {
          for (int k = from; k < to; ++k) srcRow[static_cast<size_t>(k)] = conv(line[columns[static_cast<size_t>(k)]]);
          gathered = syr;
        }
        source = srcRow.data();
      } else if (conv.kind != Conversion::None || sameSurface) {
        conv.Row(line + b.sx + sp.i0, srcRow.data(), plan.width);
        source = srcRow.data();
      } else {
        source = line + b.sx + sp.i0;
      }
    }
    const int x0 = static_cast<int>(b.dx + sp.i0);
    painter.ForEachVisible(y, x0 + from, x0 + to, [&](int yy, int a, int e) {
      const uint32_t* pat = PatternRow(pattern, yy, a, e - a, patRow);
      Rop3Row(b.code, target.Row(yy) + a, source ? source + (a - x0) : nullptr, pat, pattern.color, e - a);
    });
  }
}

win::BOOL Run(const Blit& b) {
  Painter painter(b.dst);
  if (painter.Empty() || b.dw <= 0 || b.dh <= 0) return TRUE;
  const bool stretch = b.dw != b.sw || b.dh != b.sh || b.mirrorX || b.mirrorY;
  const Surface* srcSurface = b.src ? b.src->surface : nullptr;
  if (b.src && !srcSurface) return FALSE;
  CopyArea span;
  if (!PaintedArea(b, painter.Bounds(), srcSurface, stretch, span)) return TRUE;
  const Plan plan{b,
                  srcSurface,
                  *b.dst.surface,
                  span,
                  static_cast<int>(span.i1 - span.i0),
                  stretch,
                  srcSurface == b.dst.surface,
                  b.src ? ConversionFor(b.dst, *b.src) : Conversion{},
                  RopUsesPattern(b.code) ? BrushPaint(b.dst, b.code) : Paint{}};
  Scratch& scratch = ScratchBuffers();
  if (b.src && stretch) SampleColumns(plan, scratch.columns);
  if (scratch.source.size() < static_cast<size_t>(plan.width)) scratch.source.resize(static_cast<size_t>(plan.width));
  if (painter.Simple() && !stretch && !plan.sameSurface && plan.pattern.solid) {
    CopyBlock(plan, scratch.source);
    painter.Touch({static_cast<int>(b.dx + span.i0), static_cast<int>(b.dy + span.r0), static_cast<int>(b.dx + span.i1),
                   static_cast<int>(b.dy + span.r1)});
    return TRUE;
  }
  CopyRows(plan, painter, scratch.columns, scratch.source, scratch.pattern);
  painter.Touch({static_cast<int>(b.dx + span.i0), static_cast<int>(b.dy + span.r0), static_cast<int>(b.dx + span.i1),
                 static_cast<int>(b.dy + span.r1)});
  return TRUE;
}

win::BOOL Transfer(win::HDC hdst, int x, int y, int w, int h, win::HDC hsrc, int sx, int sy, int sw, int sh,
                   win::DWORD rop) {
  DCObject* dst = FindDC(hdst);
  if (!dst) return FALSE;
  const auto code = static_cast<uint8_t>((rop >> 16) & 0xFF);
  DCObject* src = nullptr;
  if (RopUsesSource(code)) {
    src = FindDC(hsrc);
    if (!src) return FALSE;
  }
  if (w == 0 || h == 0) return TRUE;
  Blit b{*dst, src, code, 0, 0, 0, 0, 0, 0, 0, 0, false, false};
  int64_t dx = x, dy = y, dw = w, dh = h, ssw = sw, ssh = sh;
  int64_t ssx = sx, ssy = sy;
  // A negative extent runs from the other side: make it positive and remember the mirroring.
  auto positive = [](int64_t& origin, int64_t& extent, bool& mirror) {
    if (extent >= 0) return;
    origin += extent;
    extent = -extent;
    mirror = !mirror;
  };
  positive(dx, dw, b.mirrorX);
  positive(dy, dh, b.mirrorY);
  if (src) {
    if (ssw == 0 || ssh == 0) return TRUE;
    positive(ssx, ssw, b.mirrorX);
    positive(ssy, ssh, b.mirrorY);
    b.sx = ssx + src->OffsetX();
    b.sy = ssy + src->OffsetY();
    b.sw = ssw;
    b.sh = ssh;
  } else {
    b.sw = dw;
    b.sh = dh;
    b.mirrorX = b.mirrorY = false;
  }
  b.dx = dx + dst->OffsetX();
  b.dy = dy + dst->OffsetY();
  b.dw = dw;
  b.dh = dh;
  return Run(b);
}

BrushObject* BrushOrSysColor(win::HBRUSH brush) {
  if (brush > 0 && brush <= static_cast<win::HBRUSH>(win::kSysColorCount)) {
    brush = win::GetSysColorBrush(static_cast<int>(brush) - 1);
  }
  return FindAs<BrushObject>(brush, Kind::Brush);
}

}  // namespace

}  // namespace zyk::gdi::detail

namespace zyk::win {

using namespace zyk::gdi::detail;

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
  return Transfer(dst, x, y, width, height, src, srcX, srcY, width, height, rop);
}

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth, int srcHeight,
                DWORD rop) {
  return Transfer(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight, rop);
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
  if (RopUsesSource(static_cast<uint8_t>((rop >> 16) & 0xFF))) return FALSE;
  return Transfer(dc, x, y, width, height, 0, 0, 0, 0, 0, rop);
}

int FillRect(HDC h, const RECT* rect, HBRUSH brush) {
  DCObject* dc = FindDC(h);
  BrushObject* b = BrushOrSysColor(brush);
  if (!dc || !rect || !b) return 0;
  const TRect r = SurfaceRect(*dc, *rect);
  if (rect->Left >= rect->Right || rect->Top >= rect->Bottom) return 1;
  Painter painter(*dc);
  painter.FillRect(r, BrushPaint(*dc, b, 0xF0));
  return 1;
}

int FrameRect(HDC h, const RECT* rect, HBRUSH brush) {
  DCObject* dc = FindDC(h);
  BrushObject* b = BrushOrSysColor(brush);
  if (!dc || !rect || !b) return 0;
  if (rect->Left >= rect->Right || rect->Top >= rect->Bottom) return 1;
  const TRect r = SurfaceRect(*dc, *rect);
  Painter painter(*dc);
  const Paint paint = BrushPaint(*dc, b, 0xF0);
  painter.FillRect({r.Left, r.Top, r.Right, r.Top + 1}, paint);
  if (r.Bottom - r.Top > 1) painter.FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, paint);
  painter.FillRect({r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1}, paint);
  if (r.Right - r.Left > 1) painter.FillRect({r.Right - 1, r.Top + 1, r.Right, r.Bottom - 1}, paint);
  return 1;
}

BOOL InvertRect(HDC h, const RECT* rect) {
  if (!rect) return FALSE;
  return PatBlt(h, rect->Left, rect->Top, rect->Right - rect->Left, rect->Bottom - rect->Top, DSTINVERT);
}

}  // namespace zyk::win
