// Device contexts of windows on their top-level back buffer, and window regions.
#include <map>

#include <zyk/platform/gdi/dc.h>
#include <zyk/platform/gdi/objects.h>
#include <zyk/platform/gdi/region.h>
#include <zyk/platform/user/nonclient.h>
#include <zyk/platform/user/painting.h>
#include <zyk/platform/user/window_state.h>
#include <zyk/platform/user/windows.h>

namespace zyk::user {

using namespace zyk::win;

namespace {
/// The window each DC we made draws on.
std::map<HDC, HWND> g_windowDCs;

/// Drawing on a window that does not show goes nowhere; text still measures.
gdi::Surface& Nowhere() {
  // Allocated once and never deleted, so no static destructor takes the surface from a DC still
  // open at exit.
  static gdi::Surface* nowhere = new gdi::Surface(1, 1);
  return *nowhere;
}

HRGN MakeRegion(const RectSet& area) {
  // CombineRgn needs an existing destination. Starting from an empty region also gives an empty
  // area a real handle. The caller owns the result and must delete it.
  HRGN all = CreateRectRgn(0, 0, 0, 0);
  for (const TRect& r : area.Rects()) {
    HRGN part = CreateRectRgnIndirect(&r);
    CombineRgn(all, all, part, RGN_OR);
    DeleteObject(part);
  }
  return all;
}
}  // namespace

RectSet RegionRects(HRGN region) {
  RectSet out;
  // The call without a buffer only asks for the size; an answer too short for a header gives an
  // empty set.
  DWORD size = GetRegionData(region, 0, nullptr);
  if (size < sizeof(RGNDATAHEADER)) return out;
  std::vector<char> bytes(size);
  auto* data = reinterpret_cast<RGNDATA*>(bytes.data());
  if (GetRegionData(region, size, data) != size) return out;
  const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
  // The count is held to what fits in the buffer, so a larger count in the header cannot lead past
  // its end.
  size_t count = std::min<size_t>(data->rdh.nCount, (size - sizeof(RGNDATAHEADER)) / sizeof(RECT));
  for (size_t i = 0; i < count; ++i) out.Add(rects[i]);
  return out;
}

// `limit` is in the root's buffer coordinates. Null means no limit, while an empty set clips
// everything away. ReleaseDC must take the DC back, since it also drops the map entry.
HDC MakeWindowDC(Window& w, bool client, bool clipChildren, const RectSet* limit) {
  Window* root = RootOf(w);
  HDC dc;
  if (!root->buffer || !IsShowing(w)) {
    HRGN none = CreateRectRgn(0, 0, 0, 0);
    dc = gdi::CreateSurfaceDC(Nowhere(), {0, 0}, none);
    DeleteObject(none);
  } else {
    RectSet visible = VisibleArea(w, client, clipChildren);
    if (limit) visible.IntersectWith(*limit);
    TPoint origin = WindowOriginInRoot(w);
    // A window at (10, 20) in the root with its client area at (4, 23) gets origin (14, 43).
    if (client) origin = {origin.X + w.client.Left, origin.Y + w.client.Top};
    HRGN region = MakeRegion(visible);
    dc = gdi::CreateSurfaceDC(root->buffer->surface, origin, region);
    DeleteObject(region);
  }
  if (dc) g_windowDCs[dc] = w.handle;
  return dc;
}

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

HDC GetDC(HWND hwnd) { return GetDCEx(hwnd, 0, 0); }
HDC GetWindowDC(HWND hwnd) { return GetDCEx(hwnd, 0, DCX_WINDOW); }

HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags) {
  if (!hwnd) {
    // The screen: measuring works; this program's windows are drawn through their own DCs.
    HRGN none = CreateRectRgn(0, 0, 0, 0);
    HDC dc = gdi::CreateSurfaceDC(Nowhere(), {0, 0}, none);
    DeleteObject(none);
    return dc;
  }
  Window* w = Find(hwnd);
  if (!w) return 0;
  Window* target = w;
  // CS_PARENTDC cancels only the window's own WS_CLIPCHILDREN; an explicit DCX_CLIPCHILDREN still
  // applies.
  bool parentClip = (flags & DCX_PARENTCLIP) || (w->cls->info.style & CS_PARENTDC);
  bool clipChildren = (flags & DCX_CLIPCHILDREN) || (!parentClip && (w->style & WS_CLIPCHILDREN));
  RectSet limit;
  bool limited = false;
  // Without one of these two flags the region is ignored; with both, intersection wins.
  if (clip && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN))) {
    RectSet area = RegionRects(clip);
    TPoint origin = WindowOriginInRoot(*w);
    if (!(flags & DCX_WINDOW)) origin = {origin.X + w->client.Left, origin.Y + w->client.Top};
    area.Translate(origin);
    if (flags & DCX_INTERSECTRGN) {
      limit = area;
    } else {
      // An exclusion becomes a limit by subtraction: a visible area of rows 0 to 50 without rows 0
      // to 20 leaves rows 20 to 50.
      limit = VisibleArea(*w, !(flags & DCX_WINDOW), clipChildren);
      limit.Subtract(area);
    }
    // Kept apart from the set itself, because an empty limit must still clip.
    limited = true;
  }
  return MakeWindowDC(*target, !(flags & DCX_WINDOW), clipChildren, limited ? &limit : nullptr);
}

int ReleaseDC(HWND, HDC dc) {
  auto it = g_windowDCs.find(dc);
  if (it == g_windowDCs.end()) {
    DeleteDC(dc);  // the screen's
    return 1;
  }
  // Forgotten before deletion, so WindowFromDC cannot match a dead handle.
  g_windowDCs.erase(it);
  DeleteDC(dc);
  return 1;
}

HWND WindowFromDC(HDC dc) {
  auto it = g_windowDCs.find(dc);
  return it == g_windowDCs.end() ? 0 : it->second;
}

// On success the window owns `region` and a later call may delete it; on a 0 return it stays the
// caller's.
int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  if (region && GetObjectType(region) != OBJ_REGION) return 0;
  // What the old shape covered shows the parent again.
  TPoint origin = w->rect.TopLeft();
  if (Window* p = Find(w->parent); p && IsShowing(*w)) {
    RectSet old(
        Offset(TRect{0, 0, w->rect.Width(), w->rect.Height()}, {origin.X + p->client.Left, origin.Y + p->client.Top}));
    InvalidateWindow(*p, &old, true, true, false);
  }
  // Setting the same handle again must not delete it.
  if (w->regionHandle && w->regionHandle != region) DeleteObject(w->regionHandle);
  w->regionHandle = region;
  w->hasRegion = region != 0;
  // The rectangles are a snapshot: later changes through the handle do not reach them.
  w->region = region ? RegionRects(region) : RectSet();
  if (w->buffer && HasDisplay()) {
    std::vector<TRect> rects(w->region.Rects().begin(), w->region.Rects().end());
    TheDisplay().SetShape(w->buffer->display, rects);
  }
  if (redraw) InvalidateWindow(*w, nullptr, true, true, true);
  return 1;
}

int GetWindowRgn(HWND hwnd, HRGN region) {
  Window* w = Find(hwnd);
  if (!w || !w->hasRegion || !region) return ERROR;
  // Copies into the caller's existing region, so the window's own handle is never given out.
  return CombineRgn(region, w->regionHandle, 0, RGN_COPY);
}

}  // namespace zyk::win
