// Painting runs of pixels through a DC: its clip, its brush or pen, its mix mode, and the damage it leaves.
#pragma once

#include <cstdint>
#include <vector>

#include <zyk/platform/gdi/detail/objects.h>

namespace zyk::gdi::detail {

/// Pixels [x0, x1) of row y.
struct Span {
  int32_t y;
  int32_t x0;
  int32_t x1;
};

/// 0x00BBGGRR to the surface's 0x00RRGGBB; palette flags are dropped.
constexpr uint32_t ToPixel(win::COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
constexpr win::COLORREF FromPixel(uint32_t p) { return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF); }
/// The nearer of black and white.
constexpr uint32_t ToMonoPixel(uint32_t pixel) {
  const uint32_t sum = ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
  return sum >= 383 ? 0xFFFFFFu : 0u;
}
/// A colour as the DC's surface stores it: palette indices looked up, monochrome mapped to black or white.
uint32_t DevicePixel(const DCObject& dc, win::COLORREF color);

/// What fills a span: a solid colour or a brush pattern, combined with the destination by a ternary code.
struct Paint {
  uint8_t rop = 0xF0;  ///< PATCOPY
  bool solid = true;
  uint32_t color = 0;
  const Surface* pattern = nullptr;     ///< full-colour pattern pixels (already mapped to the surface's format)
  std::vector<uint32_t> patternPixels;  ///< for hatches and monochrome patterns, resolved to colours
  std::vector<uint8_t> patternMask;     ///< 1 where a transparent pattern paints
  int patternWidth = 0, patternHeight = 0;
  int originX = 0, originY = 0;  ///< surface coordinates of the pattern's (0,0)
  bool none = false;             ///< a null brush or pen: nothing is painted
};

/// The DC's brush (with the mix mode given as a ternary code).
Paint BrushPaint(DCObject& dc, uint8_t rop);
/// Another brush on the DC.
Paint BrushPaint(DCObject& dc, const BrushObject* brush, uint8_t rop);
/// The pattern's pixels for row y, columns [x0, x0+n) in surface coordinates; null for a solid paint.
const uint32_t* PatternRow(const Paint& paint, int y, int x0, int n, std::vector<uint32_t>& buffer);
/// A solid colour with the DC's mix mode.
Paint ColorPaint(DCObject& dc, win::COLORREF color, uint8_t rop);

/// Clips and paints spans on the DC's surface; adds the damage when it goes.
class Painter {
 public:
  explicit Painter(DCObject& dc);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  bool Empty() const { return boxCount_ == 0; }
  /// The clip is one rectangle.
  bool Simple() const { return boxCount_ == 1; }
  /// The clip's bounding box in surface coordinates.
  const TRect& Bounds() const { return bounds_; }
  void Fill(int y, int x0, int x1, const Paint& paint);
  void Fill(const std::vector<Span>& spans, const Paint& paint) {
    for (const Span& s : spans) Fill(s.y, s.x0, s.x1, paint);
  }
  void FillRect(const TRect& r, const Paint& paint);
  /// Calls f(y, x0, x1) for each visible piece of the row, in order.
  template <class F>
  void ForEachVisible(int y, int x0, int x1, F&& f);
  Surface& Target() { return *surface_; }
  void Touch(const TRect& r);

 private:
  void FillRun(int y, int x0, int x1, const Paint& paint);

  Surface* surface_;
  const pixman_box32_t* boxes_ = nullptr;
  int boxCount_ = 0;
  TRect bounds_;
  TRect damage_{0, 0, 0, 0};
  std::vector<uint32_t> row_;
};

template <class F>
void Painter::ForEachVisible(int y, int x0, int x1, F&& f) {
  if (x0 >= x1 || y < bounds_.Top || y >= bounds_.Bottom) return;
  if (boxCount_ == 1) {
    const int a = x0 > bounds_.Left ? x0 : bounds_.Left, b = x1 < bounds_.Right ? x1 : bounds_.Right;
    if (a < b) f(y, a, b);
    return;
  }
  // Find the band holding y: the first box whose bottom lies below y.
  int lo = 0, hi = boxCount_;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (boxes_[mid].y2 <= y) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  for (int i = lo; i < boxCount_ && boxes_[i].y1 <= y; ++i) {
    const pixman_box32_t& b = boxes_[i];
    if (b.x1 >= x1) break;
    const int a = x0 > b.x1 ? x0 : b.x1, e = x1 < b.x2 ? x1 : b.x2;
    if (a < e) f(y, a, e);
  }
}

/// Logical to surface coordinates, clamped into the range the rasterisers work in.
inline int32_t SurfaceX(const DCObject& dc, int64_t x) { return ClampCoord(x + dc.OffsetX()); }
inline int32_t SurfaceY(const DCObject& dc, int64_t y) { return ClampCoord(y + dc.OffsetY()); }
/// A logical rectangle in surface coordinates, corners put in order.
TRect SurfaceRect(const DCObject& dc, const TRect& r);

}  // namespace zyk::gdi::detail
