/*
 * Measures lines of text and draws them on a DC. UTF-8 is decoded to code points and each gets an
 * advance; DrawLine combines their sum, the alignment flags and the font's angle into a baseline,
 * then paints the background band, the glyphs and the rules, in that order. Everything painted is
 * cut to the painter's bounds and an optional clip rectangle. The public calls keep alignment,
 * extra spacing and current position in the DC's state, where later drawing picks them up, and the
 * extent calls sum the same advances without painting.
 */
#include <zyk/platform/gdi/text/text.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/detail/outline.h>
#include <zyk/platform/gdi/detail/text_layout.h>
#include <zyk/platform/rtl/sysutils/utf8.h>

namespace zyk::gdi::detail {

// A negative length reads up to the terminator; otherwise it counts bytes, not characters, and
// zero bytes inside are kept. Null text gives an empty string whatever the length.
std::u32string Decode(const char* text, int length) {
  if (!text) return {};
  const std::string_view view(text, length < 0 ? std::strlen(text) : static_cast<size_t>(length));
  std::u32string out;
  out.reserve(view.size());
  size_t pos = 0;
  while (pos < view.size()) {
    const auto byte = static_cast<unsigned char>(view[pos]);
    if (byte < 0x80) {  // plain ASCII, most captions: itself
      out.push_back(byte);
      ++pos;
    } else {
      out.push_back(DecodeUtf8(view, pos));
    }
  }
  return out;
}

// One entry per code point, not per byte. Drawing and the extent calls both go through here, which
// keeps measured and drawn widths equal.
std::vector<int> Advances(DCObject& dc, std::u32string_view text) {
  FontFace& face = FaceOf(dc);
  std::vector<int> out;
  out.reserve(text.size());
  for (char32_t c : text) out.push_back(Advance(dc, face, c));
  return out;
}

namespace {

/// Fills a band of the text's own frame: s along the baseline, t downwards, both from the first pen position.
void FillBand(DCObject& dc, Painter& painter, const TRect& limit, double ox, double oy, double angle, double s0,
              double s1, double t0, double t1, const Paint& paint) {
  // Without rotation the band is a plain rectangle. Each edge is rounded by itself, so bands that
  // share an edge meet without a gap.
  if (angle == 0) {
    const TRect r{ClampCoord(std::llround(ox + s0)), ClampCoord(std::llround(oy + t0)),
                  ClampCoord(std::llround(ox + s1)), ClampCoord(std::llround(oy + t1))};
    const TRect c{std::max(r.Left, limit.Left), std::max(r.Top, limit.Top), std::min(r.Right, limit.Right),
                  std::min(r.Bottom, limit.Bottom)};
    if (c.Left < c.Right && c.Top < c.Bottom) painter.FillRect(c, paint);
    return;
  }
  // (ux, uy) points along the baseline and (vx, vy) down the text. The sine is negated because
  // surface y grows downwards, which makes positive angles counter-clockwise: at 90 degrees u is
  // (0, -1) and v is (1, 0), so text runs upwards with its underside to the right.
  const double ux = std::cos(angle), uy = -std::sin(angle), vx = -uy, vy = ux;
  auto at = [&](double s, double t) { return PointF{ox + s * ux + t * vx, oy + s * uy + t * vy}; };
  std::vector<Span> spans;
  PolygonSpans({{at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)}}, false, {limit.Top, limit.Bottom}, spans);
  // PolygonSpans is given just the vertical range, so the columns are cut to the limit here.
  for (Span& sp : spans) {
    sp.x0 = std::max(sp.x0, limit.Left);
    sp.x1 = std::min(sp.x1, limit.Right);
  }
  painter.Fill(spans, paint);
}

/// Where the first pen position lies in the text's frame (s along the baseline, t downwards), from the reference
/// point, for the alignment flags.
PointF FirstPenOffset(win::UINT align, int64_t width, const win::TEXTMETRIC& tm) {
  double s = 0, t = 0;
  // With the Win32 values TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE that of
  // TA_BOTTOM, so the masked field is compared as a whole; testing single bits would mix them up.
  switch (align & (win::TA_CENTER | win::TA_RIGHT)) {
    case win::TA_RIGHT:
      s = -double(width);
      break;
    case win::TA_CENTER:
      // Halved as an integer to stay on whole pixels: a width of 25 gives -12.
      s = -double(width / 2);
      break;
    default:
      break;
  }
  switch (align & win::TA_BASELINE) {
    case win::TA_BASELINE:
      t = 0;
      break;
    case win::TA_BOTTOM:
      t = -tm.tmDescent;
      break;
    default:
      // The pen sits on the baseline, so top alignment moves it down by the ascent. With ascent 12
      // and descent 4 the baseline lies 12 below the reference point here, and 4 above it for
      // TA_BOTTOM.
      t = tm.tmAscent;
      break;
  }
  return {s, t};
}

/// The surface box text may paint in: the clip, narrowed to the line's own clip rectangle; false if nothing is left.
bool LineLimit(DCObject& dc, const Painter& painter, const LineStyle& style, TRect& limit) {
  limit = painter.Bounds();
  if (!style.clip) return true;
  const TRect c = SurfaceRect(dc, *style.clip);
  limit = {std::max(limit.Left, c.Left), std::max(limit.Top, c.Top), std::min(limit.Right, c.Right),
           std::min(limit.Bottom, c.Bottom)};
  return limit.Left < limit.Right && limit.Top < limit.Bottom;
}

/// The line in surface coordinates: the first pen position and the direction of the baseline.
struct Baseline {
  double ox, oy;  // pen origin of the first character
  // Unit step along the baseline: a pen advance of p lands at (ox + p * ux, oy + p * uy).
  double angle, ux, uy;
};

// Expects one advance per character. Glyphs wholly outside the limit are skipped, those wholly
// inside may be written directly, and the others are cut run by run.
void DrawGlyphs(Painter& painter, const TRect& limit, FontFace& face, std::u32string_view text,
                std::span<const int> adv, const Baseline& line, const Paint& ink) {
  Surface& target = painter.Target();
  const uint32_t color = ink.color;
  // Unrotated, the origin and every pen position are whole pixels.
  const int64_t originX = std::llround(line.ox), originY = std::llround(line.oy);
  int64_t pen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const Glyph& g = face.GlyphOf(text[i]);
    // Rotated positions are rounded from the exact origin and the total advance, so rounding
    // errors do not add up along the line.
    const int64_t penX = line.angle == 0 ? originX + pen : std::llround(line.ox + double(pen) * line.ux);
    const int64_t penY = line.angle == 0 ? originY : std::llround(line.oy + double(pen) * line.uy);
    // Moved before the skips below, so that blank and clipped glyphs still take up their space.
    pen += adv[i];
    if (g.runs.empty()) continue;
    const int64_t left = penX + g.left, top = penY - g.top;
    // Right and bottom are exclusive, so a glyph that ends exactly at limit.Left has no pixel to
    // show.
    if (left >= limit.Right || top >= limit.Bottom || left + g.width <= limit.Left || top + g.height <= limit.Top) {
      continue;
    }
    const bool inside =
        left >= limit.Left && top >= limit.Top && left + g.width <= limit.Right && top + g.height <= limit.Bottom;
    if (inside && painter.Simple()) {  // one clip box holds the glyph: write the runs directly
      uint32_t* origin = target.Row(static_cast<int>(top)) + left;
      const ptrdiff_t step = target.RowStep();
      for (const Span& r : g.runs) std::fill(origin + r.y * step + r.x0, origin + r.y * step + r.x1, color);
      // The direct writes bypass Fill, so the painter is told here which box changed.
      painter.Touch({static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + g.width),
                     static_cast<int>(top + g.height)});
      continue;
    }
    for (const Span& r : g.runs) {
      const int64_t yy = top + r.y;
      if (yy < limit.Top || yy >= limit.Bottom) continue;
      // With left 10, a run 0..8 and limit.Left 12, this draws 12..18.
      const int64_t a = std::max<int64_t>(left + r.x0, limit.Left), b = std::min<int64_t>(left + r.x1, limit.Right);
      if (a < b) painter.Fill(static_cast<int>(yy), static_cast<int>(a), static_cast<int>(b), ink);
    }
  }
}

/// The font's underline and strike-out, and the line's own underlined range of characters.
void DrawRules(DCObject& dc, Painter& painter, const TRect& limit, const FontFace& face, std::span<const int> adv,
               int64_t width, const LineStyle& style, const Baseline& line, const Paint& ink) {
  // Without a selected font object there are no font rules to draw, but the line's own underlined
  // range below still applies.
  const win::LOGFONT* lf = dc.state.fontObj ? &dc.state.fontObj->lf : nullptr;
  const double thick = face.underlineThickness;
  if (lf && lf->lfUnderline) {
    FillBand(dc, painter, limit, line.ox, line.oy, line.angle, 0, double(width), face.underlinePosition,
             face.underlinePosition + thick, ink);
  }
  if (lf && lf->lfStrikeOut) {
    // strikePosition counts upwards from the baseline, hence the minus; underlinePosition counts
    // downwards.
    FillBand(dc, painter, limit, line.ox, line.oy, line.angle, 0, double(width), -face.strikePosition,
             -face.strikePosition + thick, ink);
  }
  if (style.underlineFrom >= 0 && style.underlineTo > style.underlineFrom) {
    int64_t from = 0, to = 0;
    // Sums the advances before the range and up to its end: advances 7, 8, 9 with the range 1..2
    // give from 7 and to 15. A range past the text ends at the last advance.
    for (int i = 0; i < style.underlineTo && i < static_cast<int>(adv.size()); ++i) {
      if (i < style.underlineFrom) from += adv[static_cast<size_t>(i)];
      to += adv[static_cast<size_t>(i)];
    }
    // Leaves out the extra spacing after the last marked character; with charExtra 2, 7..15
    // becomes 7..13.
    FillBand(dc, painter, limit, line.ox, line.oy, line.angle, double(from), double(to - dc.state.charExtra),
             face.underlinePosition, face.underlinePosition + thick, ink);
  }
}

}  // namespace

// Takes the reference point in DC coordinates and returns the sum of the advances, even when
// clipping leaves nothing to paint, because ExtTextOut moves the current position by it. If
// style.dx is set it replaces the font's advances and must hold one entry per character of text.
int DrawLine(DCObject& dc, int64_t x, int64_t y, win::UINT align, std::u32string_view text, const LineStyle& style) {
  FontFace& face = FaceOf(dc);
  const win::TEXTMETRIC& tm = face.metrics;
  std::vector<int> own;
  if (!style.dx) own = Advances(dc, text);
  const std::span<const int> adv(style.dx ? style.dx : own.data(), text.size());
  int64_t width = 0;
  for (int a : adv) width += a;
  Painter painter(dc);
  if (painter.Empty()) return static_cast<int>(width);
  TRect limit;
  if (!LineLimit(dc, painter, style, limit)) return static_cast<int>(width);
  const PointF first = FirstPenOffset(align, width, tm);
  const double angle = face.angle;
  const double ux = std::cos(angle), uy = -std::sin(angle), vx = -uy, vy = ux;
  const double rx = double(x + dc.OffsetX()), ry = double(y + dc.OffsetY());
  // The alignment offset is turned together with the text, so rotated text pivots about the
  // reference point.
  const Baseline line{rx + first.x * ux + first.y * vx, ry + first.x * uy + first.y * vy, angle, ux, uy};
  // Painted before the glyphs, which it would otherwise cover.
  if (style.opaque) {
    FillBand(dc, painter, limit, line.ox, line.oy, angle, 0, double(width), -tm.tmAscent, tm.tmDescent,
             ColorPaint(dc, dc.state.bkColor, 0xF0));
  }
  const Paint ink = ColorPaint(dc, dc.state.textColor, 0xF0);
  DrawGlyphs(painter, limit, face, text, adv, line, ink);
  DrawRules(dc, painter, limit, face, adv, width, style, line, ink);
  return static_cast<int>(width);
}

}  // namespace zyk::gdi::detail

namespace zyk::win {

using namespace zyk::gdi::detail;

UINT SetTextAlign(HDC h, UINT align) {
  DCObject* dc = FindDC(h);
  if (!dc) return 0xFFFFFFFF;  // GDI_ERROR
  const UINT old = dc->state.textAlign;
  dc->state.textAlign = align;
  return old;
}

UINT GetTextAlign(HDC h) {
  DCObject* dc = FindDC(h);
  return dc ? dc->state.textAlign : 0xFFFFFFFF;
}

int SetTextCharacterExtra(HDC h, int extra) {
  DCObject* dc = FindDC(h);
  // As an int this is the lowest value, outside the range the clamp below allows, so it cannot be
  // mistaken for a real spacing.
  if (!dc) return 0x80000000;
  const int old = dc->state.charExtra;
  dc->state.charExtra = std::clamp(extra, -10000, 10000);
  return old;
}

int GetTextCharacterExtra(HDC h) {
  DCObject* dc = FindDC(h);
  return dc ? dc->state.charExtra : 0x80000000;
}

BOOL ExtTextOut(HDC h, int x, int y, UINT options, const RECT* rect, const char* text, int length, const int* dx) {
  DCObject* dc = FindDC(h);
  if (!dc) return FALSE;
  // Done before the text is looked at, so a call with empty text still fills the rectangle.
  if (rect && (options & ETO_OPAQUE)) {
    const TRect r = SurfaceRect(*dc, *rect);
    Painter painter(*dc);
    painter.FillRect(r, ColorPaint(*dc, dc->state.bkColor, 0xF0));
  }
  const std::u32string chars = Decode(text, length);
  if (chars.empty()) return TRUE;
  LineStyle style;
  // The filled rectangle stands in for the text's own background band, which could reach beyond
  // it.
  style.opaque = dc->state.bkMode == OPAQUE && !(rect && (options & ETO_OPAQUE));
  style.clip = rect && (options & ETO_CLIPPED) ? rect : nullptr;
  style.dx = dx;
  const bool updateCp = dc->state.textAlign & TA_UPDATECP;
  // With TA_UPDATECP the x and y arguments are ignored in favour of the current position.
  const int64_t rx = updateCp ? dc->state.position.X : x, ry = updateCp ? dc->state.position.Y : y;
  const int width = DrawLine(*dc, rx, ry, dc->state.textAlign, chars, style);
  if (updateCp) {
    const double angle = FaceOf(*dc).angle;
    const UINT horizontal = dc->state.textAlign & (TA_CENTER | TA_RIGHT);
    // Left-aligned text moves the position to its end, right-aligned text back to its start, and
    // centred text leaves it alone. For an unrotated width of 50 that is +50, -50 and 0 in X.
    const int along = horizontal == TA_RIGHT ? -width : (horizontal == TA_CENTER ? 0 : width);
    dc->state.position.X = ClampCoord(rx + std::llround(along * std::cos(angle)));
    dc->state.position.Y = ClampCoord(ry - std::llround(along * std::sin(angle)));
  }
  return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, const char* text, int length) {
  return ExtTextOut(dc, x, y, 0, nullptr, text, length, nullptr);
}

// The arrays and the count go by decoded character, so dx needs one entry for each. Advances 7, 8,
// 9 with maxExtent 16 give dx 7, 15, 24 and fit 2; size still covers the whole text, width 24.
BOOL GetTextExtentExPoint(HDC h, const char* text, int length, int maxExtent, int* fit, int* dx, SIZE* size) {
  DCObject* dc = FindDC(h);
  // Null text is accepted only with length 0, which yields width 0 and the font's height.
  if (!dc || (!text && length != 0)) return FALSE;
  const std::u32string chars = Decode(text, length);
  const std::vector<int> adv = Advances(*dc, chars);
  int64_t sum = 0;
  int fits = 0;
  for (size_t i = 0; i < adv.size(); ++i) {
    sum += adv[i];
    if (dx) dx[i] = static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    if (sum <= maxExtent) fits = static_cast<int>(i + 1);
  }
  if (fit) *fit = fits;
  if (size) *size = {static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)), FaceOf(*dc).metrics.tmHeight};
  return TRUE;
}

BOOL GetTextExtentPoint32(HDC dc, const char* text, int length, SIZE* size) {
  return GetTextExtentExPoint(dc, text, length, 0, nullptr, nullptr, size);
}

BOOL GetTextExtentPoint(HDC dc, const char* text, int length, SIZE* size) {
  return GetTextExtentPoint32(dc, text, length, size);
}

BOOL GetCharWidth32(HDC h, UINT first, UINT last, int* widths) {
  DCObject* dc = FindDC(h);
  // widths must have room for last - first + 1 entries, as both ends are included.
  if (!dc || !widths || last < first || last - first > 0x10FFFF) return FALSE;
  FontFace& face = FaceOf(*dc);
  // Read straight from the glyph; the DC's extra spacing is not added here.
  for (UINT c = first; c <= last; ++c) widths[c - first] = face.GlyphOf(c).advance;
  return TRUE;
}

}  // namespace zyk::win
