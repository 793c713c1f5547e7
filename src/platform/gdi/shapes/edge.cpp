/*
 * Paints three-dimensional edges, frame controls and focus rectangles by breaking each shape into
 * solid rectangles, pixels and spans. The three public functions look up the DC, return FALSE when
 * it or the rectangle is missing, and otherwise wrap the DC in a Pencil that they or the helpers
 * draw with. Shapes are laid out in logical coordinates, and Pencil turns these into surface
 * coordinates. The order of drawing matters, because later fills cover earlier ones: highlights go
 * under shadows, and faces go down before glyphs. System colours are read again on each call, so
 * nothing is remembered between calls.
 */
#include <zyk/platform/gdi/shapes/edge.h>

#include <algorithm>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/sys_colors.h>
#include <zyk/platform/gdi/detail/outline.h>

namespace zyk::gdi::detail {

namespace {

/// Solid painting in logical coordinates, clipped by the DC.
class Pencil {
 public:
  explicit Pencil(DCObject& dc) : dc_(dc), painter_(dc) {}
  // Empty or inverted rectangles are dropped before clamping, so callers can pass a computed
  // extent without testing it first. The 64-bit parameters let a sum such as x + 1 at the end of
  // the 32-bit range reach ClampCoord without wrapping.
  void Rect(int64_t l, int64_t t, int64_t r, int64_t b, win::COLORREF color) {
    if (l >= r || t >= b) return;
    painter_.FillRect(SurfaceRect(dc_, {ClampCoord(l), ClampCoord(t), ClampCoord(r), ClampCoord(b)}),
                      ColorPaint(dc_, color, 0xF0));
  }
  void Pixel(int64_t x, int64_t y, win::COLORREF color) { Rect(x, y, x + 1, y + 1, color); }
  // The paint is built once and shared by the whole list, instead of once per row as repeated
  // calls to Rect would do.
  void Spans(const std::vector<Span>& spans, win::COLORREF color) {  // logical coordinates
    const Paint p = ColorPaint(dc_, color, 0xF0);
    for (const Span& s : spans) painter_.Fill(SurfaceY(dc_, s.y), SurfaceX(dc_, s.x0), SurfaceX(dc_, s.x1), p);
  }
  /// The clip's bounds in logical coordinates: nothing outside them shows.
  TRect Bounds() const {
    // The painter's bounds are surface coordinates, so the DC offset is taken off again. With an
    // offset of 20, a clip that starts at surface x 50 starts at logical x 30.
    const TRect& b = painter_.Bounds();
    return {ClampCoord(b.Left - dc_.OffsetX()), ClampCoord(b.Top - dc_.OffsetY()), ClampCoord(b.Right - dc_.OffsetX()),
            ClampCoord(b.Bottom - dc_.OffsetY())};
  }
  // A second call on the same pixel undoes the first, so a caller must visit each pixel once per
  // pass.
  void Invert(int64_t x, int64_t y) {
    painter_.Fill(SurfaceY(dc_, y), SurfaceX(dc_, x), SurfaceX(dc_, x + 1), ColorPaint(dc_, 0, 0x55));
  }

 private:
  DCObject& dc_;
  Painter painter_;
};

win::COLORREF Sys(int index) { return win::GetSysColor(index); }

// Top and left lines share one colour, bottom and right lines the other. Giving both the same
// value makes a plain one-colour frame.
struct BorderColors {
  win::COLORREF topLeft, bottomRight;
};

/// The classic colours of one border (1, 2, 4 or 8).
BorderColors ColorsOf(win::UINT border, bool soft) {
  using namespace win;
  // Expects a single border bit: a combined value such as 0x3 matches no case and would get the
  // colours of BDR_SUNKENINNER, which the default serves. `soft` changes the top-left colour only.
  switch (border) {
    case BDR_RAISEDOUTER:
      return {Sys(soft ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT), Sys(COLOR_3DDKSHADOW)};
    case BDR_SUNKENOUTER:
      return {Sys(soft ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW), Sys(COLOR_BTNHIGHLIGHT)};
    case BDR_RAISEDINNER:
      return {Sys(soft ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT), Sys(COLOR_BTNSHADOW)};
    default:
      return {Sys(soft ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW), Sys(COLOR_3DLIGHT)};
  }
}

/// One border on the chosen sides of r; the bottom and right lines take the far corners.
void Border(Pencil& pen, const TRect& r, win::UINT flags, BorderColors c) {
  const int64_t l = r.Left, t = r.Top, rr = r.Right, b = r.Bottom;
  // In {0, 0, 10, 10} the top line covers x 0 to 8 and the left line y 0 to 8, while the bottom
  // and right lines run from 0 to 9. With all sides on, the corners (9, 0) and (0, 9) therefore
  // show the bottom-right colour.
  if (flags & win::BF_TOP) pen.Rect(l, t, rr - 1, t + 1, c.topLeft);
  if (flags & win::BF_LEFT) pen.Rect(l, t, l + 1, b - 1, c.topLeft);
  if (flags & win::BF_BOTTOM) pen.Rect(l, b - 1, rr, b, c.bottomRight);
  if (flags & win::BF_RIGHT) pen.Rect(rr - 1, t, rr, b, c.bottomRight);
}

// Moves in only the sides that were drawn, so that the next border or the middle fill touches the
// last one without a gap. For {0, 0, 10, 10}, BF_RECT gives {1, 1, 9, 9}, but BF_TOP alone gives
// {0, 1, 10, 10}.
TRect Shrink(const TRect& r, win::UINT flags) {
  return {r.Left + ((flags & win::BF_LEFT) ? 1 : 0), r.Top + ((flags & win::BF_TOP) ? 1 : 0),
          r.Right - ((flags & win::BF_RIGHT) ? 1 : 0), r.Bottom - ((flags & win::BF_BOTTOM) ? 1 : 0)};
}

// Draws a 45 degree line, one pixel per column, as long as the shorter side of r less `shift`.
// Falling lines start from the top left and rising ones from the bottom left; both run rightwards.
void Diagonal(Pencil& pen, const TRect& r, win::UINT flags, BorderColors c, int shift) {
  // The inner line lies beside the outer one, `shift` pixels further right.
  const int64_t size = std::min<int64_t>(int64_t{r.Right} - r.Left, int64_t{r.Bottom} - r.Top) - shift;
  if (size <= 0) return;
  // The line has a single colour, chosen by whether the top flag is set, as there are no separate
  // sides to tell apart.
  const win::COLORREF color = (flags & win::BF_TOP) ? c.topLeft : c.bottomRight;
  // The low four bits must equal one of the two pairs exactly; any other combination of sides
  // gives a falling line.
  const bool rising = (flags & 0xF) == win::BF_TOPRIGHT || (flags & 0xF) == win::BF_BOTTOMLEFT;
  // Only the steps that land inside the clip: a line across a huge rectangle costs what shows of it.
  const TRect clip = pen.Bounds();
  const int64_t x0 = int64_t{r.Left} + shift;
  int64_t first = std::max<int64_t>(0, clip.Left - x0), last = std::min<int64_t>(size, clip.Right - x0);
  if (rising) {
    // Solves y = Bottom - 1 - i for the visible rows. With Bottom 100 and a clip from row 20 up to
    // 40, i runs from 60 to 79, which gives rows 39 down to 20.
    first = std::max<int64_t>(first, int64_t{r.Bottom} - clip.Bottom);
    last = std::min<int64_t>(last, int64_t{r.Bottom} - clip.Top);
  } else {
    first = std::max<int64_t>(first, int64_t{clip.Top} - r.Top);
    last = std::min<int64_t>(last, int64_t{clip.Bottom} - r.Top);
  }
  for (int64_t i = first; i < last; ++i) {
    const int64_t y = rising ? int64_t{r.Bottom} - 1 - i : int64_t{r.Top} + i;
    pen.Pixel(x0 + i, y, color);
  }
}

/// A picture of '#' marks scaled to `size` pixels and drawn at (x, y).
void Mark(Pencil& pen, const char* const* rows, int n, int64_t x, int64_t y, int size, win::COLORREF color) {
  // Nearest-neighbour scaling: each target pixel looks up the source cell it falls in. With n 7
  // and size 14, each mark becomes 2 by 2 pixels. The picture must have n rows of n characters, or
  // the index leaves the array. A size of 0 runs no loop, so it never divides by zero.
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      if (rows[py * n / size][px * n / size] == '#') pen.Pixel(x + px, y + py, color);
    }
  }
}

constexpr const char* kCheck[] = {"......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#...."};
constexpr const char* kBullet[] = {"..##..", ".####.", "######", "######", ".####.", "..##.."};

// The largest square that fits, kept at the left edge and centred vertically. {0, 0, 20, 31} gives
// size 20 and top 5, so {0, 5, 20, 25}. An inverted rectangle gives size 0, which callers test
// for.
TRect Square(const TRect& r) {
  const int size = std::max(0, std::min(r.Right - r.Left, r.Bottom - r.Top));
  const int top = r.Top + (r.Bottom - r.Top - size) / 2;
  return {r.Left, top, r.Left + size, top + size};
}

void CheckBox(Pencil& pen, const TRect& rect, win::UINT state) {
  using namespace win;
  const TRect r = Square(rect);
  const int size = r.Right - r.Left;
  if (size <= 0) return;
  const bool flat = state & (DFCS_FLAT | DFCS_MONO);
  // `inset` is the thickness of the frame: two nested borders here, one in the flat and mono
  // styles. The background and the mark are both placed from it.
  int inset = 2;
  if (flat) {
    const COLORREF frame = Sys((state & DFCS_MONO) ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW);
    Border(pen, r, BF_RECT, {frame, frame});
    inset = 1;
  } else {
    Border(pen, r, BF_RECT, ColorsOf(BDR_SUNKENOUTER, false));
    Border(pen, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, BF_RECT, ColorsOf(BDR_SUNKENINNER, false));
  }
  // A checked three-state box gets the grey background too, which sets it apart from an ordinary
  // checked box.
  const bool grey =
      (state & (DFCS_INACTIVE | DFCS_PUSHED)) || ((state & 0xFF) == DFCS_BUTTON3STATE && (state & DFCS_CHECKED));
  pen.Rect(r.Left + inset, r.Top + inset, r.Right - inset, r.Bottom - inset, Sys(grey ? COLOR_BTNFACE : COLOR_WINDOW));
  if (!(state & DFCS_CHECKED)) return;
  // Leaves one pixel free between background edge and mark on each side. A 13 pixel box with inset
  // 2 gives 13 - 4 - 2 = 7, so the 7 by 7 check mark is drawn unscaled; the flat style gives 9.
  const int markSize = std::max(1, size - 2 * inset - 2);
  const COLORREF ink = Sys((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
  // The three-state colour wins over the inactive one, so such a mark looks the same whether or
  // not the control is enabled.
  const COLORREF mark = (state & 0xFF) == DFCS_BUTTON3STATE ? Sys(COLOR_BTNSHADOW) : ink;
  Mark(pen, kCheck, 7, r.Left + inset + 1, r.Top + inset + 1, markSize, mark);
}

void RadioButton(Pencil& pen, const TRect& rect, win::UINT state) {
  using namespace win;
  const TRect r = Square(rect);
  const int size = r.Right - r.Left;
  if (size <= 0) return;
  // Each disc is the ellipse inside the square moved in by `inset`, returned as one list of row
  // spans. The rings and the background both use it, so their edges meet exactly.
  auto disc = [&](int inset) {
    std::vector<Span> s;
    EllipseSpans({r.Left + inset, r.Top + inset, r.Right - inset, r.Bottom - inset}, {r.Top, r.Bottom}, s);
    return s;
  };
  // The centre is measured in pixel indices, hence the - 1: a square from 0 to 13 has its centre
  // at pixel 6.
  const double cx = (double(r.Left) + r.Right - 1) / 2, cy = (double(r.Top) + r.Bottom - 1) / 2;
  // A ring between two discs, split along the rising diagonal into its two colours.
  auto ring = [&](int inset, BorderColors c) {
    const std::vector<Span> outer = disc(inset), inner = disc(inset + 1);
    for (const Span& s : outer) {
      // Rows that the inner disc doesn't reach keep the empty range 0 to 0, so the whole outer
      // span is painted there. These are the caps at the top and bottom of the ring.
      int32_t ix0 = 0, ix1 = 0;
      for (const Span& i : inner) {
        if (i.y == s.y) ix0 = i.x0, ix1 = i.x1;
      }
      for (int32_t x = s.x0; x < s.x1; ++x) {
        if (x >= ix0 && x < ix1) continue;
        // Pixels above and to the left of the rising diagonal have a negative sum. Around centre
        // (6, 6), pixel (6, 0) gives -6 and takes the top-left colour, while (10, 2) gives 0 and
        // takes the bottom-right one.
        pen.Pixel(x, s.y, (x - cx) + (s.y - cy) < 0 ? c.topLeft : c.bottomRight);
      }
    }
  };
  // Returns before the other state bits are looked at, so the mask is the same for checked, pushed
  // and inactive buttons.
  if ((state & 0xFF) == DFCS_BUTTONRADIOMASK) {  // black disc on white: a mask of the shape
    pen.Rect(r.Left, r.Top, r.Right, r.Bottom, RGB(255, 255, 255));
    pen.Spans(disc(0), RGB(0, 0, 0));
    return;
  }
  const bool flat = state & (DFCS_FLAT | DFCS_MONO);
  int inner = 2;
  if (flat) {
    const COLORREF frame = Sys((state & DFCS_MONO) ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW);
    ring(0, {frame, frame});
    inner = 1;
  } else {
    ring(0, {Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNHIGHLIGHT)});
    ring(1, {Sys(COLOR_3DDKSHADOW), Sys(COLOR_3DLIGHT)});
  }
  const bool grey = state & (DFCS_INACTIVE | DFCS_PUSHED);
  // `inner` equals the number of rings drawn, so this disc fills exactly the hole that the last
  // ring left.
  pen.Spans(disc(inner), Sys(grey ? COLOR_BTNFACE : COLOR_WINDOW));
  if (state & DFCS_CHECKED) {
    // The dot is about a third of the button. For size 13 it is 14 / 3 = 4 pixels, placed (13 - 4)
    // / 2 = 4 pixels in.
    const int dot = std::max(2, (size + 1) / 3);
    const int off = (size - dot) / 2;
    std::vector<Span> s;
    EllipseSpans({r.Left + off, r.Top + off, r.Left + off + dot, r.Top + off + dot}, {r.Top, r.Bottom}, s);
    if (dot <= 4) {  // small dots are squares with their corners cut, as ellipses that small look best
      s.clear();
      for (int y = 0; y < dot; ++y) {
        const bool edge = y == 0 || y == dot - 1;
        // A dot of 4 gets rows 2, 4, 4 and 2 pixels wide, and a dot of 3 gets 1, 3 and 1. A dot of
        // 2 keeps its corners, because cutting them would leave nothing.
        s.push_back({r.Top + off + y, r.Left + off + (edge && dot > 2 ? 1 : 0),
                     r.Left + off + dot - (edge && dot > 2 ? 1 : 0)});
      }
    }
    pen.Spans(s, Sys((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
  }
}

/// A raised (or pushed) button face filling r.
void ButtonFace(Pencil& pen, const TRect& r, win::UINT state) {
  using namespace win;
  // Pushed is tested before flat, so a flat button shows a border only while pressed. The pushed
  // border is one pixel thick and the raised one two, which is why the face starts at a different
  // depth in each branch.
  if (state & DFCS_PUSHED) {
    const COLORREF shadow = Sys(COLOR_BTNSHADOW);
    if (state & DFCS_FLAT) {
      Border(pen, r, BF_RECT, {shadow, Sys(COLOR_BTNHIGHLIGHT)});
    } else {
      Border(pen, r, BF_RECT, {shadow, shadow});
    }
    pen.Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1, Sys(COLOR_BTNFACE));
    return;
  }
  if (state & DFCS_FLAT) {
    pen.Rect(r.Left, r.Top, r.Right, r.Bottom, Sys(COLOR_BTNFACE));
    return;
  }
  Border(pen, r, BF_RECT, ColorsOf(BDR_RAISEDOUTER, false));
  const TRect in{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  Border(pen, in, BF_RECT, ColorsOf(BDR_RAISEDINNER, false));
  pen.Rect(in.Left + 1, in.Top + 1, in.Right - 1, in.Bottom - 1, Sys(COLOR_BTNFACE));
}

enum class Direction { Up, Down, Left, Right };

/// A solid triangle pointing in `d`, centred in r; inactive ones are etched.
void Arrow(Pencil& pen, const TRect& r, Direction d, win::UINT state) {
  using namespace win;
  const int w = r.Right - r.Left, h = r.Bottom - r.Top;
  const bool vertical = d == Direction::Up || d == Direction::Down;
  // The base lies across the pointing direction. For an up arrow in 16 by 16, (16 - 4) / 2 = 6
  // becomes 7 when made odd, the depth is 4, and the triangle starts 4 pixels in and 6 down. In
  // tiny rectangles the arrow shrinks to a single pixel.
  int base = ((vertical ? w : h) - 4) / 2;
  base = std::max(1, base | 1);  // odd, so it has a tip
  const int depth = (base + 1) / 2;
  // A pushed control moves its glyph one pixel right and down, so that it seems to sink with the
  // face.
  const int shift = (state & DFCS_PUSHED) ? 1 : 0;
  const int64_t cx = r.Left + (w - (vertical ? base : depth)) / 2 + shift;
  const int64_t cy = r.Top + (h - (vertical ? depth : base)) / 2 + shift;
  auto draw = [&](int64_t ox, int64_t oy, COLORREF color) {
    for (int i = 0; i < depth; ++i) {
      // With depth 4, row 0 is one pixel at position 3 and row 3 is seven pixels from position 0.
      // Down and Right use the same rows, but count them back from the far side, so that the tip
      // comes last.
      const int from = depth - 1 - i, len = 2 * i + 1;  // row i from the tip
      switch (d) {
        case Direction::Up:
          pen.Rect(ox + from, oy + i, ox + from + len, oy + i + 1, color);
          break;
        case Direction::Down:
          pen.Rect(ox + from, oy + depth - 1 - i, ox + from + len, oy + depth - i, color);
          break;
        case Direction::Left:
          pen.Rect(ox + i, oy + from, ox + i + 1, oy + from + len, color);
          break;
        case Direction::Right:
          pen.Rect(ox + depth - 1 - i, oy + from, ox + depth - i, oy + from + len, color);
          break;
      }
    }
  };
  if (state & DFCS_INACTIVE) {
    // The highlight must come first: the shadow copy then covers it except for a rim at the lower
    // right, which makes the etched look.
    draw(cx + 1, cy + 1, Sys(COLOR_BTNHIGHLIGHT));
    draw(cx, cy, Sys(COLOR_BTNSHADOW));
  } else {
    draw(cx, cy, Sys(COLOR_BTNTEXT));
  }
}

void SizeGrip(Pencil& pen, const TRect& r) {
  using namespace win;
  pen.Rect(r.Left, r.Top, r.Right, r.Bottom, Sys(COLOR_BTNFACE));
  const int size = std::min(r.Right - r.Left, r.Bottom - r.Top);
  // Three pairs of diagonal lines towards the bottom-right corner.
  for (int k = 0; k < 3; ++k) {
    // Lines start 4 pixels apart: for size 16 at columns 13, 9 and 5, with 3, 7 and 11 steps. Each
    // step paints one light and two dark pixels, which leaves one face pixel between neighbouring
    // lines.
    const int start = size - 4 * (k + 1) + 1;
    for (int i = 0; start + i < size; ++i) {
      const int64_t x = r.Right - size + start + i, y = r.Bottom - 1 - i;
      // In a small grip the longer lines begin left of the square. Size 6 gives -5 for the third
      // one, so its first five steps are skipped.
      if (start + i < 0) continue;
      pen.Pixel(x, y, Sys(COLOR_BTNHIGHLIGHT));
      pen.Pixel(x + 1, y, Sys(COLOR_BTNSHADOW));
      pen.Pixel(x + 2, y, Sys(COLOR_BTNSHADOW));
    }
  }
}

// Draws the button face, then a glyph in about the middle half of it. Each glyph is written once
// as a function of an offset and a colour, so the etched inactive form needs no drawing code of
// its own.
void CaptionGlyph(Pencil& pen, const TRect& r, win::UINT kind, win::UINT state) {
  using namespace win;
  ButtonFace(pen, r, state);
  const int w = r.Right - r.Left, h = r.Bottom - r.Top;
  const int shift = (state & DFCS_PUSHED) ? 1 : 0;
  const int unit = std::max(1, std::min(w, h) / 7);  // stroke width
  const int64_t gx = r.Left + w / 4 + shift, gy = r.Top + h / 4 + shift;
  // The glyph is inset by a quarter on each side: a 16 by 14 button gives 8 by 8. The minimum of 3
  // also keeps the divisions by gw and gh below from dividing by zero.
  const int gw = std::max(3, w - 2 * (w / 4)), gh = std::max(3, h - 2 * (h / 4));
  // Calls `draw` twice for inactive buttons, with the highlight offset by one pixel and first, so
  // that the shadow lies on top. Other buttons get one pass in the text colour.
  auto ink = [&](auto&& draw) {
    if (state & DFCS_INACTIVE) {
      draw(1, Sys(COLOR_BTNHIGHLIGHT));
      draw(0, Sys(COLOR_BTNSHADOW));
    } else {
      draw(0, Sys(COLOR_BTNTEXT));
    }
  };
  ink([&](int o, COLORREF c) {
    switch (kind) {
      case DFCS_CAPTIONCLOSE: {
        const int n = std::min(gw, gh);
        for (int i = 0; i < n; ++i) {
          // Each row holds one run of both strokes, unit + 1 pixels wide. With n 8 and unit 2, row
          // 0 covers columns 0 to 2 and 5 to 7; the runs move towards each other, cross and part
          // again.
          pen.Rect(gx + o + i, gy + o + i, gx + o + i + unit + 1, gy + o + i + 1, c);
          pen.Rect(gx + o + n - 1 - i - unit, gy + o + i, gx + o + n - i, gy + o + i + 1, c);
        }
        break;
      }
      case DFCS_CAPTIONMIN:
        pen.Rect(gx + o, gy + o + gh - 2, gx + o + gw - 2, gy + o + gh, c);
        break;
      case DFCS_CAPTIONMAX:
        pen.Rect(gx + o, gy + o, gx + o + gw, gy + o + 2, c);
        pen.Rect(gx + o, gy + o, gx + o + 1, gy + o + gh, c);
        pen.Rect(gx + o + gw - 1, gy + o, gx + o + gw, gy + o + gh, c);
        pen.Rect(gx + o, gy + o + gh - 1, gx + o + gw, gy + o + gh, c);
        break;
      case DFCS_CAPTIONRESTORE: {
        // Two windows, each two thirds of the glyph. With gw and gh 8 they are 5 by 5, the back
        // one at (3, 0) and the front one at (0, 3).
        const int bw = gw * 2 / 3, bh = gh * 2 / 3;
        for (int k = 0; k < 2; ++k) {
          const int64_t x = gx + o + (k == 0 ? gw - bw : 0), y = gy + o + (k == 0 ? 0 : gh - bh);
          // Clears the inside of the front window before its outline is drawn; otherwise the lines
          // of the back window would show through.
          if (k == 1) pen.Rect(x + 1, y + 2, x + bw - 1, y + bh - 1, Sys(COLOR_BTNFACE));
          pen.Rect(x, y, x + bw, y + 2, c);
          pen.Rect(x, y, x + 1, y + bh, c);
          pen.Rect(x + bw - 1, y, x + bw, y + bh, c);
          pen.Rect(x, y + bh - 1, x + bw, y + bh, c);
        }
        break;
      }
      default: {  // help: a question mark
        static constexpr const char* kQuestion[] = {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."};
        for (int y = 0; y < gh; ++y) {
          for (int x = 0; x < gw; ++x) {
            // Scales the 5 by 7 picture separately in each direction, so unlike Mark it may be
            // stretched to a glyph that isn't square.
            if (kQuestion[y * 7 / gh][x * 5 / gw] == '#') pen.Pixel(gx + o + x, gy + o + y, c);
          }
        }
      }
    }
  });
}

void MenuGlyph(Pencil& pen, const TRect& r, win::UINT kind) {
  using namespace win;
  // Black on white, to be used as a mask.
  pen.Rect(r.Left, r.Top, r.Right, r.Bottom, RGB(255, 255, 255));
  const int size = std::min(r.Right - r.Left, r.Bottom - r.Top);
  const int64_t x = r.Left + (r.Right - r.Left - size) / 2, y = r.Top + (r.Bottom - r.Top - size) / 2;
  switch (kind) {
    case DFCS_MENUCHECK:
      Mark(pen, kCheck, 7, x + size / 4, y + size / 4, std::max(1, size / 2), 0);
      break;
    case DFCS_MENUBULLET:
      Mark(pen, kBullet, 6, x + size / 3, y + size / 3, std::max(1, size / 3), 0);
      break;
    default: {
      // Right-pointing triangle, drawn column by column. For size 16 the depth is 4 and the
      // columns are 7, 5, 3 and 1 pixels high.
      const int depth = std::max(1, size / 4);
      for (int i = 0; i < depth; ++i) {
        pen.Rect(x + size / 2 - depth / 2 + i, y + size / 2 - depth + 1 + i, x + size / 2 - depth / 2 + i + 1,
                 y + size / 2 + depth - i, 0);
      }
    }
  }
}

}  // namespace

}  // namespace zyk::gdi::detail

namespace zyk::win {

using namespace zyk::gdi::detail;

BOOL DrawEdge(HDC h, RECT* rect, UINT edge, UINT flags) {
  DCObject* dc = FindDC(h);
  if (!dc || !rect) return FALSE;
  TRect r = *rect;
  Pencil pen(*dc);
  const bool soft = flags & BF_SOFT;
  const UINT outer = edge & BDR_OUTER, inner = edge & BDR_INNER;
  // Picks the colours for one border. BF_MONO is tested before BF_FLAT and wins when both are set;
  // only without either does the raised or sunken choice matter.
  auto colors = [&](UINT border) {
    if (flags & BF_MONO)
      return BorderColors{GetSysColor(border & BDR_OUTER ? COLOR_WINDOWFRAME : COLOR_WINDOW),
                          GetSysColor(border & BDR_OUTER ? COLOR_WINDOWFRAME : COLOR_WINDOW)};
    if (flags & BF_FLAT)
      return BorderColors{GetSysColor(border & BDR_OUTER ? COLOR_BTNSHADOW : COLOR_BTNFACE),
                          GetSysColor(border & BDR_OUTER ? COLOR_BTNSHADOW : COLOR_BTNFACE)};
    // Both raised and sunken bits in one place: the sunken one.
    const UINT one = (border & BDR_OUTER) ? ((border & BDR_SUNKENOUTER) ? BDR_SUNKENOUTER : BDR_RAISEDOUTER)
                                          : ((border & BDR_SUNKENINNER) ? BDR_SUNKENINNER : BDR_RAISEDINNER);
    return ColorsOf(one, soft);
  };
  if (flags & BF_DIAGONAL) {
    if (outer) Diagonal(pen, r, flags, colors(outer), 0);
    // The inner line moves over only when there is an outer one to lie beside; alone, it takes the
    // outer line's place.
    if (inner) Diagonal(pen, r, flags, colors(inner), outer ? 1 : 0);
    if (flags & BF_MIDDLE) {
      // The triangle on the far side of the line, in the face colour.
      const int64_t size = std::min<int64_t>(int64_t{r.Right} - r.Left, int64_t{r.Bottom} - r.Top);
      const TRect clip = pen.Bounds();
      const int64_t rows = std::min<int64_t>(size, int64_t{clip.Bottom} - r.Top);
      // Only visible rows are walked, so the cost depends on the clip and not on the rectangle's
      // height.
      for (int64_t i = std::max<int64_t>(1, int64_t{clip.Top} - r.Top); i < rows; ++i) {
        const bool rising = (flags & 0xF) == BF_TOPRIGHT || (flags & 0xF) == BF_BOTTOMLEFT;
        const bool below = flags & BF_TOP;
        const int64_t y = r.Top + i;
        int64_t from = r.Left, to = r.Left + size;
        const int64_t lineX = rising ? r.Left + (size - 1 - i) : r.Left + i;
        // Fills to the right of the line for BF_TOPRIGHT and BF_BOTTOMRIGHT, and to the left for
        // BF_TOPLEFT and BF_BOTTOMLEFT.
        if (rising == below) {
          from = lineX + 1 + (inner ? 1 : 0);
        } else {
          to = lineX - (inner ? 1 : 0);
        }
        pen.Rect(from, y, to, y + 1, GetSysColor(COLOR_BTNFACE));
      }
    }
    // Leaves before the BF_ADJUST step, so the diagonal forms don't change the caller's rectangle.
    return TRUE;
  }
  // Each border is drawn on what the last one left. EDGE_RAISED with BF_RECT on {0, 0, 100, 50}
  // draws the outer border there and the inner one on {1, 1, 99, 49}. That leaves {2, 2, 98, 48}
  // for the middle fill and for BF_ADJUST.
  if (outer) {
    Border(pen, r, flags, colors(outer));
    r = Shrink(r, flags);
  }
  if (inner) {
    Border(pen, r, flags, colors(inner));
    r = Shrink(r, flags);
  }
  if (flags & BF_MIDDLE) {
    pen.Rect(r.Left, r.Top, r.Right, r.Bottom, GetSysColor((flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE));
  }
  if (flags & BF_ADJUST) *rect = r;
  return TRUE;
}

BOOL DrawFrameControl(HDC h, RECT* rect, UINT type, UINT state) {
  DCObject* dc = FindDC(h);
  if (!dc || !rect) return FALSE;
  Pencil pen(*dc);
  const TRect r = *rect;
  // The low byte names the glyph, and the higher bits hold flags such as pushed or inactive. The
  // same low values mean different glyphs under different types.
  const UINT kind = state & 0xFF;
  switch (type) {
    case DFC_BUTTON:
      // The push bit is tested first, then the radio bits; what is left, including
      // DFCS_BUTTON3STATE, becomes a check box.
      if (kind & DFCS_BUTTONPUSH) {
        ButtonFace(pen, r, state);
      } else if (kind & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE | DFCS_BUTTONRADIOMASK)) {
        // Radio kinds other than the mask are folded into DFCS_BUTTONRADIO with their flags kept,
        // so RadioButton has only the mask to tell apart.
        RadioButton(pen, r, kind == DFCS_BUTTONRADIOMASK ? state : (state & ~0xFFu) | DFCS_BUTTONRADIO);
      } else {
        CheckBox(pen, r, state);
      }
      return TRUE;
    case DFC_SCROLL:
      if (kind == DFCS_SCROLLSIZEGRIP || kind == DFCS_SCROLLSIZEGRIPRIGHT) {
        SizeGrip(pen, r);
        return TRUE;
      }
      ButtonFace(pen, r, state);
      switch (kind) {
        case DFCS_SCROLLUP:
          Arrow(pen, r, Direction::Up, state);
          break;
        case DFCS_SCROLLLEFT:
          Arrow(pen, r, Direction::Left, state);
          break;
        case DFCS_SCROLLRIGHT:
          Arrow(pen, r, Direction::Right, state);
          break;
        // Also serves DFCS_SCROLLCOMBOBOX, whose button shows the same down arrow.
        default:
          Arrow(pen, r, Direction::Down, state);
          break;
      }
      return TRUE;
    case DFC_CAPTION:
      CaptionGlyph(pen, r, kind, state);
      return TRUE;
    case DFC_MENU:
      MenuGlyph(pen, r, kind);
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL DrawFocusRect(HDC h, const RECT* rect) {
  DCObject* dc = FindDC(h);
  if (!dc || !rect) return FALSE;
  const int64_t l = rect->Left, t = rect->Top, r = rect->Right, b = rect->Bottom;
  // An empty rectangle counts as success, with nothing to draw.
  if (l >= r || t >= b) return TRUE;
  Pencil pen(*dc);
  // Bounded by what can be seen, so far-out rectangles cost nothing.
  RECT clip;
  GetClipBox(h, &clip);
  // The pattern depends on the coordinates and not on the distance from the corner. The same
  // rectangle therefore picks the same pixels each time, which lets a second call erase the first.
  auto on = [](int64_t x, int64_t y) { return ((x + y) & 1) == 0; };
  for (int64_t x = std::max<int64_t>(l, clip.Left - 1); x < std::min<int64_t>(r, clip.Right + 1); ++x) {
    if (on(x, t)) pen.Invert(x, t);
    // The guard skips the bottom row when it is also the top row; inverting it twice would make
    // the line vanish.
    if (b - 1 > t && on(x, b - 1)) pen.Invert(x, b - 1);
  }
  // Starts below the top row and ends above the bottom one, since the loop above did the corners.
  // For {0, 0, 4, 3} the rows give x 0 and 2 at y 0 and 2, and the sides add only (3, 1).
  for (int64_t y = std::max<int64_t>(t + 1, clip.Top - 1); y < std::min<int64_t>(b - 1, clip.Bottom + 1); ++y) {
    if (on(l, y)) pen.Invert(l, y);
    if (r - 1 > l && on(r - 1, y)) pen.Invert(r - 1, y);
  }
  return TRUE;
}

}  // namespace zyk::win
