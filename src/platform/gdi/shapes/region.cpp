/*
 * Implements region objects on top of pixman's box lists: creating, combining, querying, saving
 * and painting them. Curved and polygonal shapes are first turned into row spans, which
 * RegionFromSpans packs into boxes, and Make stores the result behind a handle. Later calls find
 * the object through its handle and work on its boxes directly. CombineRgn may park single
 * rectangles in an object's pending list, and Flush merges them into the region in one go.
 * Painting copies the region, moves it to surface coordinates, cuts it to the DC's clip and fills
 * box by box.
 */
#include <zyk/platform/gdi/shapes/region.h>

#include <algorithm>
#include <cstring>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/detail/raster.h>
#include <zyk/platform/gdi/detail/region_shapes.h>
#include <zyk/platform/gdi/detail/rop.h>

namespace zyk::gdi::detail {

// Merges the region and its pending boxes with a single pixman call, which accepts overlapping
// input. The boxes are copied out first, because `boxes` points into the region that is replaced
// at the end.
void RegionObject::Flush() {
  if (pending.empty()) return;
  int n = 0;
  const pixman_box32_t* boxes = region.Boxes(n);
  std::vector<pixman_box32_t> all(boxes, boxes + n);
  all.insert(all.end(), pending.begin(), pending.end());
  pending.clear();
  Region merged;
  pixman_region32_init_rects(merged.Raw(), all.data(), static_cast<int>(all.size()));
  region = merged;
}

// Turns row spans into boxes. Spans (y 0, 2 to 5), (y 1, 2 to 5) and (y 2, 1 to 6) give {2, 0, 5,
// 2} and {1, 2, 6, 3}. Only the latest box can grow, so rows merge well when they arrive from top
// to bottom.
Region RegionFromSpans(const std::vector<Span>& spans) {
  std::vector<pixman_box32_t> boxes;
  boxes.reserve(spans.size());
  for (const Span& s : spans) {
    if (s.x0 >= s.x1) continue;
    // Rows with the same extent grow the box above them.
    if (!boxes.empty() && boxes.back().x1 == s.x0 && boxes.back().x2 == s.x1 && boxes.back().y2 == s.y) {
      boxes.back().y2 = s.y + 1;
      continue;
    }
    boxes.push_back({s.x0, s.y, s.x1, s.y + 1});
  }
  Region r;
  // With no boxes the region stays as it was constructed.
  if (!boxes.empty()) pixman_region32_init_rects(r.Raw(), boxes.data(), static_cast<int>(boxes.size()));
  return r;
}

// Judges by the number of boxes: none is a null region, one a simple region, and more a complex
// one.
int Complexity(const Region& r) {
  int n = 0;
  r.Boxes(n);
  return n == 0 ? win::NULLREGION : (n == 1 ? win::SIMPLEREGION : win::COMPLEXREGION);
}

namespace {

// Accepts corners in any order: (10, 10, 0, 0) gives the same rectangle as (0, 0, 10, 10).
TRect Ordered(int64_t l, int64_t t, int64_t r, int64_t b) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  return {ClampCoord(l), ClampCoord(t), ClampCoord(r), ClampCoord(b)};
}

// Wraps the region in a new object and returns its handle. Whoever receives the handle has to
// delete it, as FrameRgn does with its temporary one.
win::HRGN Make(Region region) {
  auto obj = std::make_shared<RegionObject>();
  obj->region = std::move(region);
  return AddObject(obj);
}

// Exclusive or, as the union of the two differences. Both are built in regions of their own before
// dst is written.
void Xor(Region& dst, const Region& a, const Region& b) {
  Region ab, ba;
  pixman_region32_subtract(ab.Raw(), const_cast<pixman_region32_t*>(a.Raw()), const_cast<pixman_region32_t*>(b.Raw()));
  pixman_region32_subtract(ba.Raw(), const_cast<pixman_region32_t*>(b.Raw()), const_cast<pixman_region32_t*>(a.Raw()));
  pixman_region32_union(dst.Raw(), ab.Raw(), ba.Raw());
}

/// The pixels of `r` whose neighbours up to `w` across and `h` down are all in `r`.
Region Eroded(const Region& r, int w, int h) {
  // A pixel stays only if every shifted copy covers it as well, so each pass trims the edges by
  // one more pixel. All distances up to w are tried, not just w itself, because a narrow gap
  // nearby could be jumped over by the full shift. Zero for both returns the region unchanged.
  Region out = r;
  for (int k = 1; k <= w; ++k) {
    for (int sign : {-1, 1}) {
      Region s = r;
      s.Offset(sign * k, 0);
      out.Intersect(s);
    }
  }
  for (int k = 1; k <= h; ++k) {
    for (int sign : {-1, 1}) {
      Region s = r;
      s.Offset(0, sign * k);
      out.Intersect(s);
    }
  }
  return out;
}

win::BOOL PaintRegion(win::HDC h, win::HRGN region, const BrushObject* brush, uint8_t rop, bool useDcBrush) {
  DCObject* dc = FindDC(h);
  RegionObject* rgn = FindRegion(region);
  if (!dc || !rgn) return FALSE;
  // Works on a copy, since the offset and the clip below must not change the caller's region.
  Region r = rgn->region;
  r.Offset(static_cast<int>(std::clamp<int64_t>(dc->OffsetX(), -kCoordLimit, kCoordLimit)),
           static_cast<int>(std::clamp<int64_t>(dc->OffsetY(), -kCoordLimit, kCoordLimit)));
  Painter painter(*dc);
  r.Intersect(dc->Clip());
  // With useDcBrush the `brush` argument is ignored, which is why some callers pass null.
  const Paint paint = useDcBrush ? BrushPaint(*dc, rop) : BrushPaint(*dc, brush, rop);
  int n = 0;
  const pixman_box32_t* boxes = r.Boxes(n);
  for (int i = 0; i < n; ++i) painter.FillRect({boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2}, paint);
  return TRUE;
}

}  // namespace

}  // namespace zyk::gdi::detail

namespace zyk::win {

using namespace zyk::gdi::detail;

HRGN CreateRectRgn(int left, int top, int right, int bottom) { return Make(Region(Ordered(left, top, right, bottom))); }

HRGN CreateRectRgnIndirect(const RECT* rect) {
  return rect ? CreateRectRgn(rect->Left, rect->Top, rect->Right, rect->Bottom) : 0;
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  std::vector<Span> spans;
  EllipseSpans(Ordered(left, top, right, bottom), kRegionRows, spans);
  return Make(RegionFromSpans(spans));
}

HRGN CreateEllipticRgnIndirect(const RECT* rect) {
  return rect ? CreateEllipticRgn(rect->Left, rect->Top, rect->Right, rect->Bottom) : 0;
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  std::vector<Span> spans;
  RoundRectSpans(Ordered(left, top, right, bottom), std::abs(cornerWidth), std::abs(cornerHeight), kRegionRows, spans);
  return Make(RegionFromSpans(spans));
}

HRGN CreatePolyPolygonRgn(const POINT* points, const int* counts, int polygons, int fillMode) {
  // Bad pointers, counts or fill modes give a null handle before anything is created.
  if (!points || !counts || polygons <= 0 || (fillMode != ALTERNATE && fillMode != WINDING)) return 0;
  std::vector<std::vector<PointF>> polys;
  size_t at = 0;
  for (int i = 0; i < polygons; ++i) {
    if (counts[i] < 0) return 0;
    std::vector<PointF> poly;
    // `at` runs on from one polygon to the next, because all points lie in one array. Counts {3,
    // 4} use points 0 to 2 and then 3 to 6.
    for (int k = 0; k < counts[i]; ++k, ++at) poly.push_back({double(points[at].X), double(points[at].Y)});
    polys.push_back(std::move(poly));
  }
  std::vector<Span> spans;
  PolygonSpans(polys, fillMode == WINDING, kRegionRows, spans);
  return Make(RegionFromSpans(spans));
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
  if (count < 0) return 0;
  return CreatePolyPolygonRgn(points, &count, 1, fillMode);
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
  RegionObject* r = FindRegion(region);
  if (!r) return FALSE;
  r->region = Region(Ordered(left, top, right, bottom));
  return TRUE;
}

int CombineRgn(HRGN dst, HRGN src1, HRGN src2, int mode) {
  // The shortcut needs a source of exactly one box that isn't the target itself. An empty or
  // complex src2, or a bad handle, goes on to the ordinary path below.
  if (mode == RGN_OR && dst == src1 && dst != src2) {
    // Growing a region rectangle by rectangle: keep the rectangle for one merge later.
    auto* d = FindAs<RegionObject>(dst, Kind::Region);
    RegionObject* b = FindRegion(src2);
    int n = 0;
    const pixman_box32_t* box = b ? b->region.Boxes(n) : nullptr;
    if (d && b && n == 1) {
      d->pending.push_back(*box);
      return COMPLEXREGION;
    }
  }
  RegionObject* d = FindRegion(dst);
  RegionObject* a = FindRegion(src1);
  if (!d || !a) return ERROR;
  // Copying is settled before src2 is looked up, so src2 may be anything in this mode.
  if (mode == RGN_COPY) {
    d->region = a->region;
    return Complexity(d->region);
  }
  RegionObject* b = FindRegion(src2);
  if (!b) return ERROR;
  pixman_region32_t* out = d->region.Raw();
  pixman_region32_t* x = a->region.Raw();
  pixman_region32_t* y = b->region.Raw();
  switch (mode) {
    // The target may also be one of the sources; pixman allows the result to overwrite an operand.
    case RGN_AND:
      pixman_region32_intersect(out, x, y);
      break;
    case RGN_OR:
      pixman_region32_union(out, x, y);
      break;
    case RGN_DIFF:
      pixman_region32_subtract(out, x, y);
      break;
    case RGN_XOR: {
      Region result;
      Xor(result, a->region, b->region);
      d->region = result;
      break;
    }
    default:
      // An unknown mode leaves the target's region as it was.
      return ERROR;
  }
  return Complexity(d->region);
}

int OffsetRgn(HRGN region, int dx, int dy) {
  RegionObject* r = FindRegion(region);
  if (!r) return ERROR;
  r->region.Offset(dx, dy);
  return Complexity(r->region);
}

BOOL PtInRegion(HRGN region, int x, int y) {
  RegionObject* r = FindRegion(region);
  if (!r) return FALSE;
  return pixman_region32_contains_point(r->region.Raw(), x, y, nullptr) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
  RegionObject* r = FindRegion(region);
  if (!r || !rect) return FALSE;
  const TRect o = Ordered(rect->Left, rect->Top, rect->Right, rect->Bottom);
  // A rectangle without area touches nothing, so pixman isn't asked.
  if (o.Left == o.Right || o.Top == o.Bottom) return FALSE;
  pixman_box32_t box{o.Left, o.Top, o.Right, o.Bottom};
  // Partial overlap counts as well; only a rectangle wholly outside gives FALSE.
  return pixman_region32_contains_rectangle(r->region.Raw(), &box) != PIXMAN_REGION_OUT ? TRUE : FALSE;
}

int GetRgnBox(HRGN region, RECT* rect) {
  RegionObject* r = FindRegion(region);
  if (!r || !rect) return ERROR;
  *rect = r->region.Box();
  return Complexity(r->region);
}

BOOL EqualRgn(HRGN a, HRGN b) {
  RegionObject* x = FindRegion(a);
  RegionObject* y = FindRegion(b);
  if (!x || !y) return FALSE;
  return pixman_region32_equal(x->region.Raw(), y->region.Raw()) ? TRUE : FALSE;
}

DWORD GetRegionData(HRGN region, DWORD size, RGNDATA* data) {
  RegionObject* r = FindRegion(region);
  if (!r) return 0;
  int n = 0;
  const pixman_box32_t* boxes = r->region.Boxes(n);
  // The header plus four 32-bit coordinates, 16 bytes, per box. A null `data` asks for this size,
  // and a buffer that is too small gets 0 with nothing written.
  const DWORD need = static_cast<DWORD>(sizeof(RGNDATAHEADER) + 16 * static_cast<size_t>(n));
  if (!data) return need;
  if (size < need) return 0;
  RGNDATAHEADER header;
  header.nCount = static_cast<DWORD>(n);
  header.nRgnSize = static_cast<DWORD>(16 * n);
  header.rcBound = r->region.Box();
  std::memcpy(static_cast<void*>(data), &header, sizeof header);
  auto* out = reinterpret_cast<unsigned char*>(data) + sizeof header;
  for (int i = 0; i < n; ++i) {
    const int32_t v[4] = {boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2};
    std::memcpy(out + 16 * static_cast<size_t>(i), v, sizeof v);
  }
  return need;
}

HRGN ExtCreateRegion(const void* transform, DWORD size, const RGNDATA* data) {
  if (transform || !data || size < sizeof(RGNDATAHEADER)) return 0;
  RGNDATAHEADER header;
  std::memcpy(&header, static_cast<const void*>(data), sizeof header);
  if (header.dwSize != sizeof(RGNDATAHEADER) || header.iType != RDH_RECTANGLES) return 0;
  // Dividing the space that is left avoids an overflow that nCount * 16 could cause. With 40 bytes
  // after the header, at most 2 rectangles are accepted.
  if (header.nCount > (size - sizeof(RGNDATAHEADER)) / 16) return 0;
  const auto* in = reinterpret_cast<const unsigned char*>(data) + sizeof header;
  std::vector<pixman_box32_t> boxes;
  boxes.reserve(header.nCount);
  for (DWORD i = 0; i < header.nCount; ++i) {
    int32_t v[4];
    std::memcpy(v, in + 16 * static_cast<size_t>(i), sizeof v);
    if (v[0] >= v[2] || v[1] >= v[3]) continue;  // empty rectangles add nothing
    for (int32_t c : v) {
      // One coordinate out of range rejects the whole call, but empty rectangles were skipped
      // earlier and are not checked.
      if (c < -kCoordLimit || c > kCoordLimit) return 0;
    }
    boxes.push_back({v[0], v[1], v[2], v[3]});
  }
  Region region;
  if (!boxes.empty()) pixman_region32_init_rects(region.Raw(), boxes.data(), static_cast<int>(boxes.size()));
  return Make(std::move(region));
}

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) {
  BrushObject* b = FindAs<BrushObject>(brush, Kind::Brush);
  if (!b) return FALSE;
  return PaintRegion(dc, region, b, 0xF0, false);
}

BOOL PaintRgn(HDC dc, HRGN region) {
  DCObject* d = FindDC(dc);
  if (!d) return FALSE;
  // Uses the DC's own brush and its current drawing mode, where FillRgn takes a given brush and a
  // fixed operation.
  return PaintRegion(dc, region, nullptr, Rop2AsRop3(d->state.rop2), true);
}

BOOL InvertRgn(HDC dc, HRGN region) { return PaintRegion(dc, region, nullptr, 0x55, true); }

BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height) {
  RegionObject* r = FindRegion(region);
  if (!r || !FindAs<BrushObject>(brush, Kind::Brush)) return FALSE;
  // Eroded does two intersections per pixel of width and height, so the limit caps it at 4000.
  // Negative sizes become 0.
  width = std::clamp(width, 0, 1000);
  height = std::clamp(height, 0, 1000);
  Region frame;
  const Region inner = Eroded(r->region, width, height);
  // The frame is the region less its eroded inside. A 10 by 10 square with width and height 1
  // keeps an 8 by 8 inside, which leaves 36 pixels to fill.
  pixman_region32_subtract(frame.Raw(), r->region.Raw(), const_cast<pixman_region32_t*>(inner.Raw()));
  HRGN tmp = Make(frame);
  const BOOL ok = FillRgn(dc, tmp, brush);
  // The temporary region is deleted whether or not the fill worked, and the fill's result is kept
  // for the caller.
  DeleteObject(tmp);
  return ok;
}

}  // namespace zyk::win
