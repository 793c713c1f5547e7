#include <zyk/foundation/graphics/frames.h>

#include <algorithm>
#include <array>
#include <climits>
#include <utility>
#include <vector>

#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

namespace {

using std::array;

/// a + b, held to the range of a coordinate: widths far beyond any rectangle must not wrap.
int Add(int64_t a, int64_t b) { return static_cast<int>(std::clamp<int64_t>(a + b, INT32_MIN, INT32_MAX)); }
TRect Inset(const TRect& r, int64_t left, int64_t top, int64_t right, int64_t bottom) {
  return Rect(Add(r.Left, left), Add(r.Top, top), Add(r.Right, -right), Add(r.Bottom, -bottom));
}

void SetPen(TCanvas& canvas, TColor color) {
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetStyle(psSolid);
  canvas.Pen().SetColor(color);
}

/// The etched rings [from, to) whose drawing can show: ring i frames (l+i+1, t+i+1, r, b) and (l, t, r-i-1, b-i-1).
/// Past ring 0, the fixed edges of both frames only repaint what ring 0 painted, so a ring matters only when one
/// of its moving edges (x = l+i+1, y = t+i+1, x = r-i-2, y = b-i-2) crosses the clip; rings past the rectangle's
/// size frame nothing.
std::vector<std::pair<int64_t, int64_t>> VisibleRings(const TRect& clip, const TRect& rect, int32_t width) {
  const int64_t l = rect.Left, t = rect.Top, r = rect.Right, b = rect.Bottom;
  const int64_t rings = std::min<int64_t>(width, std::max<int64_t>(0, std::min(r - l, b - t)));
  std::vector<std::pair<int64_t, int64_t>> windows = {
      {0, 1},
      {clip.Left - l - 1, clip.Right - l - 1},   // left edge of the first frame
      {clip.Top - t - 1, clip.Bottom - t - 1},   // its top edge
      {r - 1 - clip.Right, r - 1 - clip.Left},   // right edge of the second frame, at r - i - 2
      {b - 1 - clip.Bottom, b - 1 - clip.Top}};  // its bottom edge
  for (auto& [from, to] : windows) {
    from = std::clamp<int64_t>(from - 1, 0, rings);
    to = std::clamp<int64_t>(to + 1, from, rings);
  }
  std::sort(windows.begin(), windows.end());
  std::vector<std::pair<int64_t, int64_t>> merged;
  for (const auto& w : windows) {
    if (w.first >= w.second) continue;
    if (!merged.empty() && w.first <= merged.back().second) {
      merged.back().second = std::max(merged.back().second, w.second);
    } else {
      merged.push_back(w);
    }
  }
  return merged;
}

void FillPolygon(TCanvas& canvas, const array<TPoint, 6>& points, TColor color) {
  canvas.Brush().SetColor(color);
  canvas.Polygon(points);
}

}  // namespace

bool ZYKDrawFrame3D(TCanvas& canvas, TRect& rect, TZYKBevelStyle style, TColor light, TColor shadow, int32_t width) {
  using enum TZYKBevelStyle;
  if (width <= 0 || style == bvNone || style == bvShadow || style > bvShadow) return false;
  // `bottomRight` paints the bottom and right sides, `topLeft` the top and left.
  const bool lowered = style == bvLowered || style == bvFrameLowered;
  const TColor bottomRight = style == bvNormal ? clBlack : lowered ? light : shadow;
  const TColor topLeft = style == bvNormal ? clBlack : lowered ? shadow : light;
  const int l = rect.Left, t = rect.Top, r = rect.Right, b = rect.Bottom;
  if (style == bvFrameLowered || style == bvFrameRaised) {
    for (const auto& [from, to] : VisibleRings(canvas.ClipRect(), rect, width)) {
      for (int64_t i = from; i < to; ++i) {
        const int k = static_cast<int>(i);
        canvas.Brush().SetColor(bottomRight);
        canvas.FrameRect(Rect(l + k + 1, t + k + 1, r, b));
        canvas.Brush().SetColor(topLeft);
        canvas.FrameRect(Rect(l, t, r - k - 1, b - k - 1));
      }
    }
    rect = Inset(rect, int64_t{width} + 1, int64_t{width} + 1, int64_t{width} + 1, int64_t{width} + 1);
    return true;
  }
  if (width == 1) {
    SetPen(canvas, topLeft);
    const array<TPoint, 3> topLeftLine{TPoint{l, Add(b, -1)}, TPoint{l, t}, TPoint{Add(r, -1), t}};
    canvas.Polyline(topLeftLine);
    SetPen(canvas, bottomRight);
    const array<TPoint, 3> bottomRightLine{TPoint{Add(r, -1), t}, TPoint{Add(r, -1), Add(b, -1)},
                                           TPoint{l, Add(b, -1)}};
    canvas.Polyline(bottomRightLine);
    rect = Inset(rect, 1, 1, 1, 1);
    return true;
  }
  canvas.Pen().SetStyle(psClear);
  canvas.Brush().SetStyle(bsSolid);
  const int il = Add(l, width), it = Add(t, width), ir = Add(r, -int64_t{width}), ib = Add(b, -1 - int64_t{width});
  FillPolygon(canvas, {TPoint{l, b}, TPoint{il, ib}, TPoint{ir, ib}, TPoint{ir, it}, TPoint{r, t}, TPoint{r, b}},
              bottomRight);
  FillPolygon(canvas,
              {TPoint{l, Add(b, -1)}, TPoint{il, ib}, TPoint{il, it}, TPoint{Add(ir, -1), it}, TPoint{Add(r, -1), t},
               TPoint{l, t}},
              topLeft);
  rect = Inset(rect, width, width, width, width);
  return true;
}

bool ZYKDrawFrameShadow(TCanvas& canvas, TRect& rect, TColor frameColor, TColor shadowColor, TColor background,
                        uint8_t depth, uint8_t frameWidth, bool transparent, int32_t) {
  const int l = rect.Left, t = rect.Top, r = rect.Right, b = rect.Bottom, d = depth;
  canvas.Brush().SetStyle(bsSolid);
  canvas.Pen().SetStyle(psClear);
  canvas.Brush().SetColor(shadowColor);
  canvas.FillRect(Rect(Add(r, -d), Add(t, d), r, b));
  canvas.FillRect(Rect(Add(l, d), Add(b, -d), r, b));
  if (!transparent) {
    canvas.Brush().SetColor(background);
    canvas.FillRect(Rect(Add(r, -d), t, r, Add(t, d)));
    canvas.FillRect(Rect(l, Add(b, -d), Add(l, d), b));
  }
  rect = Inset(rect, 0, 0, d, d);
  canvas.Brush().SetColor(frameColor);
  for (int i = 0; i < frameWidth; ++i) {
    canvas.FrameRect(rect);
    rect = Inset(rect, 1, 1, 1, 1);
  }
  canvas.Pen().SetWidth(1);
  return true;
}

namespace {

/// One DrawEdge call of a standard border: the edge, the sides and options, and whether the caller's flags join.
struct EdgeCall {
  win::UINT edge;
  win::UINT flags;
  bool callerFlags;
};

/// A standard border: up to three calls, then extra insets of the left-top and right-bottom edges.
struct StdFrame {
  std::array<EdgeCall, 3> calls;
  int count;
  int afterCall;        ///< where the left-top move happens (lsWindowBorder moves between its calls)
  int moveLeftTop;      ///< added to left and top
  int moveRightBottom;  ///< added to right and bottom
};

using namespace win;
constexpr UINT kAdjust = BF_ADJUST;

constexpr std::array<StdFrame, 15> kStdFrames{{
    {{}, 0, 0, 0, 0},  // lsNone
    {{{{BDR_SUNKENOUTER, BF_SOFT | kAdjust | BF_TOPLEFT, true}, {BDR_RAISEDOUTER, BF_BOTTOMRIGHT, false}}}, 2, 2, 0, 0},
    {{{{EDGE_SUNKEN, BF_SOFT | kAdjust | BF_RECT, true}}}, 1, 1, 0, 0},
    {{{{EDGE_RAISED, BF_SOFT | kAdjust | BF_RECT, true}}}, 1, 1, 0, 0},
    {{{{BDR_RAISEDOUTER, BF_SOFT | kAdjust | BF_RECT, true}, {BDR_RAISEDINNER, kAdjust | BF_BOTTOMRIGHT, false}}},
     2,
     2,
     0,
     0},  // lsRaisedspb
    {{{{BDR_SUNKENOUTER, kAdjust | BF_RECT, true}, {BDR_SUNKENINNER, kAdjust | BF_TOPLEFT, true}}}, 2, 2, 0, 0},
    {{{{BDR_RAISEDOUTER, BF_SOFT | kAdjust | BF_RECT, true}, {BDR_RAISEDINNER, kAdjust | BF_BOTTOMRIGHT, false}}},
     2,
     2,
     1,
     0},  // lsRaisedExt
    {{{{BDR_SUNKENOUTER, kAdjust | BF_RECT, true}, {BDR_SUNKENINNER, kAdjust | BF_TOPLEFT, false}}}, 2, 2, 0, -1},
    {{{{EDGE_ETCHED, kAdjust | BF_RECT, true}}}, 1, 1, 0, 0},  // lsFrameInset
    {{{{BDR_RAISEDINNER, kAdjust | BF_RECT, true}, {BDR_SUNKENOUTER, kAdjust | BF_RECT, true}}}, 2, 2, 0, 0},
    {{{{BDR_RAISEDOUTER, kAdjust | BF_BOTTOMRIGHT, true}, {BDR_RAISEDINNER, kAdjust | BF_RECT, true}}},
     2,
     1,
     1,
     0},  // lsWindowBorder
    {{{{BDR_RAISEDINNER, kAdjust | BF_RECT, true}}}, 1, 1, 0, 0},
    {{{{BDR_SUNKENOUTER, kAdjust | BF_RECT, true}}}, 1, 1, 0, 0},
    {{{{BDR_RAISEDINNER, kAdjust | BF_RECT, true}, {BDR_RAISEDINNER, kAdjust | BF_RECT, true}}}, 2, 2, 0, 0},
    {{{{BDR_SUNKENOUTER, kAdjust | BF_RECT, true}, {BDR_SUNKENOUTER, kAdjust | BF_RECT, true}}}, 2, 2, 0, 0},
}};

}  // namespace

bool ZYKDrawStdFrame(TCanvas& canvas, TRect& rect, TZYKBorderStyle style, uint16_t flags) {
  if (style >= kStdFrames.size()) return true;
  const StdFrame& frame = kStdFrames[style];
  HDC dc = canvas.Handle();
  for (int i = 0; i <= frame.count; ++i) {
    if (i == frame.afterCall)
      rect = Inset(rect, frame.moveLeftTop, frame.moveLeftTop, -frame.moveRightBottom, -frame.moveRightBottom);
    if (i == frame.count) break;
    const EdgeCall& call = frame.calls[i];
    DrawEdge(dc, &rect, call.edge, call.flags | (call.callerFlags ? flags | kAdjust : 0));
  }
  return true;
}

int32_t ZYKDrawStdFrameExt(TZYKBorderStyle style) {
  switch (style) {
    case lsNone:
      return 0;
    case lsSingle:
    case lsSingleRaised:
    case lsSingleLowered:
      return 1;
    default:
      return 2;
  }
}

void ZYKDrawBorder(TCanvas& canvas, TRect rect, TColor topLeft, TColor bottomRight) {
  const int right = Add(rect.Right, -1), bottom = Add(rect.Bottom, -1);
  canvas.Pen().SetColor(topLeft);
  canvas.MoveTo(rect.Left, bottom);
  canvas.LineTo(rect.Left, rect.Top);
  canvas.LineTo(right, rect.Top);
  canvas.Pen().SetColor(bottomRight);
  canvas.LineTo(right, bottom);
  canvas.LineTo(rect.Left, bottom);
}

void ZYKDrawTriangle(TCanvas& canvas, int32_t x, int32_t y, int32_t size, TColor color, bool down, bool enabled) {
  if (size < 2 || size > 15) return;
  // Points this far out lie beyond any canvas; the arithmetic below must not wrap.
  constexpr int32_t kFar = INT32_MAX - 64;
  if (x > kFar || y > kFar || x < -kFar || y < -kFar) return;
  if (!enabled) {
    ZYKDrawTriangle(canvas, x + 1, y + 1, size, clHighlightText, down, true);
    color = clGrayText;
  }
  SetPen(canvas, color);
  auto row = [&](int from, int to, int at) {
    canvas.MoveTo(from, at);
    canvas.LineTo(to, at);
  };
  if (down) {
    for (int i = 0; i <= size - 2; ++i) row(x + i, x + 2 * size - i - 1, y + i);
    row(x + size - 1, x + size, y + size - 1);
  } else {
    const int c = x + size / 2;
    for (int i = 0; i < size; ++i) row(c - i, c + i + 1, y + i);
  }
}

}  // namespace zyk
