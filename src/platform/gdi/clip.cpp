// The application's clip region of a DC.
#include <algorithm>

#include <zyk/platform/gdi/dc.h>
#include <zyk/platform/gdi/detail/raster.h>
#include <zyk/platform/gdi/detail/region_shapes.h>
#include <zyk/platform/gdi/region.h>

namespace zyk::win {

using namespace zyk::gdi::detail;

namespace {

/// The whole device when no clip is set: what the clip calls start from.
Region DeviceArea(const DCObject& dc) {
  if (!dc.surface) return Region();
  // Device coordinates count from the DC's origin, so the surface starts at minus that origin:
  // origin (10, 20) on a 100 x 80 surface gives (-10, -20) to (90, 60).
  return Region(
      TRect{-dc.origin.X, -dc.origin.Y, dc.surface->Width() - dc.origin.X, dc.surface->Height() - dc.origin.Y});
}

// Measures the clip as it now stands, so callers that change it call InvalidateClip first.
int ResultOf(DCObject& dc) { return Complexity(dc.Clip()); }

/// A logical rectangle in device coordinates, in order.
TRect DeviceRect(const DCObject& dc, int left, int top, int right, int bottom) {
  // The sums are made in 64 bits so that large coordinates do not overflow before ClampCoord. With
  // viewport origin 10 and window origin 3, a left edge of 5 becomes 12.
  const int64_t dx = int64_t{dc.state.viewportOrg.X} - dc.state.windowOrg.X;
  const int64_t dy = int64_t{dc.state.viewportOrg.Y} - dc.state.windowOrg.Y;
  int64_t l = left + dx, t = top + dy, r = right + dx, b = bottom + dy;
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  return {ClampCoord(l), ClampCoord(t), ClampCoord(r), ClampCoord(b)};
}

}  // namespace

int ExtSelectClipRgn(HDC h, HRGN region, int mode) {
  DCObject* dc = FindDC(h);
  if (!dc) return ERROR;
  RegionObject* r = FindRegion(region);
  if (!r) {
    // Only a zero handle with RGN_COPY removes the clip. A zero handle with another mode, or a
    // handle that is no region, fails and leaves the clip alone.
    if (region != 0 || mode != RGN_COPY) return ERROR;
    dc->state.clip.reset();
    dc->InvalidateClip();
    return ResultOf(*dc);
  }
  if (mode == RGN_COPY) {
    dc->state.clip = r->region;
  } else {
    // Without a clip the modes combine with the whole device, so RGN_DIFF leaves the device minus
    // the region.
    Region current = dc->state.clip ? *dc->state.clip : DeviceArea(*dc);
    Region result;
    pixman_region32_t* a = current.Raw();
    pixman_region32_t* b = r->region.Raw();
    switch (mode) {
      case RGN_AND:
        pixman_region32_intersect(result.Raw(), a, b);
        break;
      case RGN_OR:
        pixman_region32_union(result.Raw(), a, b);
        break;
      case RGN_DIFF:
        pixman_region32_subtract(result.Raw(), a, b);
        break;
      // The union of what lies in only one of the two: spans 0 to 10 and 5 to 15 leave 0 to 5 and
      // 10 to 15.
      case RGN_XOR: {
        Region ab, ba;
        pixman_region32_subtract(ab.Raw(), a, b);
        pixman_region32_subtract(ba.Raw(), b, a);
        pixman_region32_union(result.Raw(), ab.Raw(), ba.Raw());
        break;
      }
      default:
        // Leaves before the clip is stored, so an unknown mode changes nothing.
        return ERROR;
    }
    dc->state.clip = result;
  }
  dc->InvalidateClip();
  return ResultOf(*dc);
}

int SelectClipRgn(HDC dc, HRGN region) { return ExtSelectClipRgn(dc, region, RGN_COPY); }

int IntersectClipRect(HDC h, int left, int top, int right, int bottom) {
  DCObject* dc = FindDC(h);
  if (!dc) return ERROR;
  Region current = dc->state.clip ? *dc->state.clip : DeviceArea(*dc);
  current.IntersectRect(DeviceRect(*dc, left, top, right, bottom));
  dc->state.clip = current;
  dc->InvalidateClip();
  return ResultOf(*dc);
}

int ExcludeClipRect(HDC h, int left, int top, int right, int bottom) {
  DCObject* dc = FindDC(h);
  if (!dc) return ERROR;
  Region current = dc->state.clip ? *dc->state.clip : DeviceArea(*dc);
  Region cut(DeviceRect(*dc, left, top, right, bottom));
  // pixman lets the destination also be a source, so the cut is made in place.
  pixman_region32_subtract(current.Raw(), current.Raw(), cut.Raw());
  dc->state.clip = current;
  dc->InvalidateClip();
  return ResultOf(*dc);
}

int OffsetClipRgn(HDC h, int dx, int dy) {
  DCObject* dc = FindDC(h);
  if (!dc) return ERROR;
  // Without a clip there is nothing to move, and the call still reports the current complexity.
  if (dc->state.clip) {
    dc->state.clip->Offset(dx, dy);
    dc->InvalidateClip();
  }
  return ResultOf(*dc);
}

int GetClipRgn(HDC h, HRGN region) {
  DCObject* dc = FindDC(h);
  RegionObject* r = FindRegion(region);
  if (!dc || !r) return -1;
  // 0 means that no clip is set, and the caller's region keeps its contents; -1 above means a bad
  // handle.
  if (!dc->state.clip) return 0;
  r->region = *dc->state.clip;
  return 1;
}

int GetClipBox(HDC h, RECT* rect) {
  DCObject* dc = FindDC(h);
  if (!dc || !rect) return ERROR;
  const TRect box = dc->Clip().Box();
  // The box is in surface coordinates; taking the offsets away gives the caller logical ones.
  const int64_t dx = dc->OffsetX(), dy = dc->OffsetY();
  *rect = {ClampCoord(box.Left - dx), ClampCoord(box.Top - dy), ClampCoord(box.Right - dx),
           ClampCoord(box.Bottom - dy)};
  return ResultOf(*dc);
}

BOOL PtVisible(HDC h, int x, int y) {
  DCObject* dc = FindDC(h);
  if (!dc) return FALSE;
  const int64_t sx = x + dc->OffsetX(), sy = y + dc->OffsetY();
  // Points outside the limits are refused before the narrowing to int.
  if (sx < -kCoordLimit || sx > kCoordLimit || sy < -kCoordLimit || sy > kCoordLimit) return FALSE;
  return pixman_region32_contains_point(const_cast<pixman_region32_t*>(dc->Clip().Raw()), static_cast<int>(sx),
                                        static_cast<int>(sy), nullptr)
             ? TRUE
             : FALSE;
}

BOOL RectVisible(HDC h, const RECT* rect) {
  DCObject* dc = FindDC(h);
  if (!dc || !rect) return FALSE;
  const TRect r = SurfaceRect(*dc, *rect);
  if (r.Left == r.Right || r.Top == r.Bottom) return FALSE;
  pixman_box32_t box{r.Left, r.Top, r.Right, r.Bottom};
  // A partial overlap counts as visible; only a rectangle wholly outside does not.
  return pixman_region32_contains_rectangle(const_cast<pixman_region32_t*>(dc->Clip().Raw()), &box) != PIXMAN_REGION_OUT
             ? TRUE
             : FALSE;
}

}  // namespace zyk::win
