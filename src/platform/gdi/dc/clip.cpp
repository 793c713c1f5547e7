// The application's clip region of a DC.
#include <algorithm>
#include <optional>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/detail/raster.h>
#include <zyk/platform/gdi/detail/region_shapes.h>
#include <zyk/platform/gdi/shapes/region.h>

namespace zyk::win {

using namespace zyk::gdi::detail;

namespace {

/// The whole device when no clip is set, in device coordinates: what the clip calls start from.
TRect DeviceBounds(const DCObject& dc) {
  // A DC without a surface has empty bounds, so combining with them gives at most the caller's own
  // region.
  if (!dc.surface) return {};
  // The surface's top left corner lies at minus the origin in device coordinates: with origin (5,
  // 5), a 50 x 40 surface runs from (-5, -5) to (45, 35).
  return {-dc.origin.X, -dc.origin.Y, dc.surface->Width() - dc.origin.X, dc.surface->Height() - dc.origin.Y};
}
Region DeviceArea(const DCObject& dc) { return Region(DeviceBounds(dc)); }

/// Empty rectangles are all one: nothing.
TRect Intersection(const TRect& a, const TRect& b) {
  const TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                std::min(a.Bottom, b.Bottom)};
  // Rectangles that do not meet give crossed edges: 0 to 10 with 20 to 30 makes left 20 and right
  // 10, which is turned into the empty TRect.
  return r.Left < r.Right && r.Top < r.Bottom ? r : TRect{};
}

/// The application's clip becomes a region, a rectangle or nothing.
void SetClip(DCObject& dc, std::optional<Region> region) {
  // A clip is held as a region or as a rectangle, not both. Each SetClip clears the other form, so
  // a stale one cannot be read later.
  dc.state.clipRect.reset();
  dc.state.clip = std::move(region);
  dc.InvalidateClip();
}
void SetClip(DCObject& dc, const TRect& rect) {
  // The rectangle form spares building a region for the common case of nested rectangles.
  dc.state.clip.reset();
  dc.state.clipRect = rect;
  dc.InvalidateClip();
}

// Called after SetClip, whose InvalidateClip makes dc.Clip() reflect the new clip.
int ResultOf(DCObject& dc) { return Complexity(dc.Clip()); }

/// A logical rectangle in device coordinates, in order.
TRect DeviceRect(const DCObject& dc, int left, int top, int right, int bottom) {
  // Moves by viewport origin minus window origin, in 64 bits so that extreme coordinates reach
  // ClampCoord without overflow.
  const int64_t dx = int64_t{dc.state.viewportOrg.X} - dc.state.windowOrg.X;
  const int64_t dy = int64_t{dc.state.viewportOrg.Y} - dc.state.windowOrg.Y;
  int64_t l = left + dx, t = top + dy, r = right + dx, b = bottom + dy;
  // Callers may give the corners in either order; 30 to 10 is taken as 10 to 30.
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
    // Removing the clip takes a zero handle and RGN_COPY together; other calls without a valid
    // region fail and change nothing.
    if (region != 0 || mode != RGN_COPY) return ERROR;
    SetClip(*dc, std::nullopt);
    return ResultOf(*dc);
  }
  if (mode == RGN_COPY) {
    // The DC gets its own copy, and the application's region object stays as it was.
    SetClip(*dc, r->region);
  } else {
    // ClipRegion gives either form of clip as a region; its argument stands in when none is set.
    Region current = dc->state.ClipRegion(DeviceArea(*dc));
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
      // Joins the two one-sided differences, so the area common to both drops out.
      case RGN_XOR: {
        Region ab, ba;
        pixman_region32_subtract(ab.Raw(), a, b);
        pixman_region32_subtract(ba.Raw(), b, a);
        pixman_region32_union(result.Raw(), ab.Raw(), ba.Raw());
        break;
      }
      default:
        // The DC is still untouched here, because only a finished result reaches SetClip.
        return ERROR;
    }
    SetClip(*dc, std::move(result));
  }
  return ResultOf(*dc);
}

int SelectClipRgn(HDC dc, HRGN region) { return ExtSelectClipRgn(dc, region, RGN_COPY); }

int IntersectClipRect(HDC h, int left, int top, int right, int bottom) {
  DCObject* dc = FindDC(h);
  if (!dc) return ERROR;
  const TRect cut = DeviceRect(*dc, left, top, right, bottom);
  DCState& s = dc->state;
  if (s.clip) {
    // The old region can be moved out because SetClip replaces it at once.
    Region current = std::move(*s.clip);
    current.IntersectRect(cut);
    SetClip(*dc, std::move(current));
  } else {
    // A rectangle within a rectangle (the device's bounds when there is no clip) stays a rectangle.
    SetClip(*dc, Intersection(s.clipRect ? *s.clipRect : DeviceBounds(*dc), cut));
  }
  return ResultOf(*dc);
}

int ExcludeClipRect(HDC h, int left, int top, int right, int bottom) {
  DCObject* dc = FindDC(h);
  if (!dc) return ERROR;
  // Cutting a hole or a corner out of a rectangle need not leave a rectangle, so the result is
  // stored as a region even if the clip was one.
  Region current = dc->state.ClipRegion(DeviceArea(*dc));
  Region cut(DeviceRect(*dc, left, top, right, bottom));
  pixman_region32_subtract(current.Raw(), current.Raw(), cut.Raw());
  SetClip(*dc, std::move(current));
  return ResultOf(*dc);
}

int OffsetClipRgn(HDC h, int dx, int dy) {
  DCObject* dc = FindDC(h);
  if (!dc) return ERROR;
  if (dc->state.HasClip()) {
    // HasClip was true, so the empty fallback is not used. A rectangular clip is stored as a
    // region after the move.
    Region moved = dc->state.ClipRegion(Region());
    moved.Offset(dx, dy);
    SetClip(*dc, std::move(moved));
  }
  return ResultOf(*dc);
}

int GetClipRgn(HDC h, HRGN region) {
  DCObject* dc = FindDC(h);
  RegionObject* r = FindRegion(region);
  if (!dc || !r) return -1;
  // Without a clip the caller's region is left as it was; 0 tells this apart from the 1 of a
  // copied clip and the -1 of a bad handle.
  if (!dc->state.HasClip()) return 0;
  r->region = dc->state.ClipRegion(Region());
  return 1;
}

int GetClipBox(HDC h, RECT* rect) {
  DCObject* dc = FindDC(h);
  if (!dc || !rect) return ERROR;
  const TRect box = dc->Clip().Box();
  // Undoes the shift from logical to surface coordinates, with clamping in case the result leaves
  // the range.
  const int64_t dx = dc->OffsetX(), dy = dc->OffsetY();
  *rect = {ClampCoord(box.Left - dx), ClampCoord(box.Top - dy), ClampCoord(box.Right - dx),
           ClampCoord(box.Bottom - dy)};
  return ResultOf(*dc);
}

BOOL PtVisible(HDC h, int x, int y) {
  DCObject* dc = FindDC(h);
  if (!dc) return FALSE;
  const int64_t sx = x + dc->OffsetX(), sy = y + dc->OffsetY();
  // The 64-bit point is checked against the limits first, so the casts below cannot cut it off.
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
  // An empty rectangle touches no pixel and is reported as not visible.
  if (r.Left == r.Right || r.Top == r.Bottom) return FALSE;
  pixman_box32_t box{r.Left, r.Top, r.Right, r.Bottom};
  // Both full and partial overlap give TRUE.
  return pixman_region32_contains_rectangle(const_cast<pixman_region32_t*>(dc->Clip().Raw()), &box) != PIXMAN_REGION_OUT
             ? TRUE
             : FALSE;
}

}  // namespace zyk::win
