// Device contexts of windows on their top-level back buffer, and window regions.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/dc/surface.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/shapes/region.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/painting/window_dc_guard.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

using namespace zyk::win;

namespace {
HRGN MakeRegion(std::span<const TRect> rects);
HRGN MakeRegion(const RectSet& area) { return MakeRegion(area.Rects()); }

/// What each window DC we made draws on, and how, to make it again when the window changes.
struct WindowDC {
  HWND hwnd = 0;
  bool client = true;
  bool clipChildren = false;
  std::optional<RectSet> limit;
};
std::map<HDC, WindowDC> g_windowDCs;
/// A screen DC's picture of the part of the screen it covers (its `area`, in screen coordinates).
struct ScreenPicture {
  std::unique_ptr<gdi::Surface> surface;
  TRect area;
};
/// Screen DCs and the picture of the screen each draws on.
std::map<HDC, ScreenPicture> g_screenDCs;
/// The pixels copied from the windows into screen DCs' pictures so far.
std::atomic<uint64_t> g_screenPixelsCopied{0};
uint64_t g_lastPresent = 0;

/// Copies what this program's windows show of the screen's `area` into `surface`.
void CopyScreen(gdi::Surface& surface, const TRect& area) {
  Desktop& d = TheDesktop();
  for (auto it = d.topLevels.rbegin(); it != d.topLevels.rend(); ++it) {
    Window* w = Find(*it);
    if (!w || !w->buffer || !IsShowing(*w)) continue;
    RectSet shown = VisibleArea(*w, false, false);
    shown.Translate(w->rect.TopLeft());
    shown.IntersectWith(area);
    for (const TRect& r : shown.Rects()) {
      g_screenPixelsCopied += static_cast<uint64_t>(r.Width()) * static_cast<uint64_t>(r.Height());
      for (int y = r.Top; y < r.Bottom; ++y)
        std::copy_n(
            w->buffer->Shown() + static_cast<ptrdiff_t>(y - w->rect.Top) * w->buffer->width + (r.Left - w->rect.Left),
            r.Width(), surface.Row(y - area.Top) + (r.Left - area.Left));
    }
  }
}

TRect Intersection(const TRect& a, const TRect& b) {
  const TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                std::min(a.Bottom, b.Bottom)};
  return r.Right > r.Left && r.Bottom > r.Top ? r : TRect{a.Left, a.Top, a.Left, a.Top};
}

/// The screen as this program's windows show it, drawn on by a screen DC; with `limit` (screen coordinates) only
/// that part of it. The picture is made only when the DC first draws or reads: most screen DCs only measure text.
HDC MakeScreenDC(const RectSet* limit) {
  Desktop& d = TheDesktop();
  const TRect screen = HasDisplay() ? TheDisplay().ScreenRect() : TRect{0, 0, 1, 1};
  const TRect area = limit ? Intersection(screen, limit->Bounds()) : screen;
  auto surface = std::make_unique<gdi::Surface>(std::max(area.Width(), 1), std::max(area.Height(), 1),
                                                [area](gdi::Surface& s) { CopyScreen(s, area); });
  RectSet ours;
  for (auto it = d.topLevels.rbegin(); it != d.topLevels.rend(); ++it) {
    Window* w = Find(*it);
    if (!w || !w->buffer || !IsShowing(*w)) continue;
    RectSet shown = VisibleArea(*w, false, false);
    shown.Translate(w->rect.TopLeft());
    shown.IntersectWith(area);
    ours.Add(shown);
  }
  if (limit) ours.IntersectWith(*limit);
  ours.Translate({-area.Left, -area.Top});
  HDC dc;
  {
    gdi::OwnedObject region(MakeRegion(ours));
    dc = gdi::CreateSurfaceDC(*surface, {-area.Left, -area.Top}, region.Get());
  }
  g_screenDCs[dc] = ScreenPicture{std::move(surface), area};
  return dc;
}

HDC MakeWholeScreenDC() { return MakeScreenDC(nullptr); }

/// What a screen DC changed goes back into the windows' buffers, and shows at once.
void ReleaseScreenDC(HDC dc, gdi::Surface& surface, const TRect& screen) {
  Desktop& d = TheDesktop();
  RectSet changed;
  for (const TRect& r : surface.TakeDamage()) changed.Add(Offset(r, screen.TopLeft()));
  if (changed.Empty()) {  // measured on, or read: nothing to show
    DeleteDC(dc);
    return;
  }
  for (HWND h : d.topLevels) {  // front first: each takes what it shows
    Window* w = Find(h);
    if (!w || !w->buffer || !IsShowing(*w) || changed.Empty()) continue;
    RectSet area = VisibleArea(*w, false, false);
    area.Translate(w->rect.TopLeft());
    area.IntersectWith(changed);
    uint32_t* pixels = w->buffer->Pixels();
    for (const TRect& r : area.Rects())
      for (int y = r.Top; y < r.Bottom; ++y)
        std::copy_n(surface.Row(y - screen.Top) + (r.Left - screen.Left), r.Width(),
                    pixels + static_cast<ptrdiff_t>(y - w->rect.Top) * w->buffer->width + (r.Left - w->rect.Left));
    changed.Subtract(area);
    area.Translate({-w->rect.Left, -w->rect.Top});
    MarkDamage(*w, area);
  }
  DeleteDC(dc);
  PresentAll();
}

/// Drawing on a window that does not show goes nowhere; text still measures.
gdi::Surface& Nowhere() {
  static gdi::Surface* nowhere = new gdi::Surface(1, 1);
  return *nowhere;
}

// All the rectangles in one go (they may overlap): a form's visible area has one for each gap between its controls.
HRGN MakeRegion(std::span<const TRect> rects) {
  RGNDATAHEADER header;
  header.nCount = static_cast<DWORD>(rects.size());
  header.nRgnSize = static_cast<DWORD>(rects.size_bytes());
  for (const TRect& r : rects) header.rcBound = Union(header.rcBound, r);
  std::vector<unsigned char> data(sizeof header + rects.size_bytes());
  std::memcpy(data.data(), &header, sizeof header);
  if (!rects.empty()) std::memcpy(data.data() + sizeof header, rects.data(), rects.size_bytes());
  return ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<const RGNDATA*>(data.data()));
}
}  // namespace

/// GdiFlush: what was drawn shows now, also inside a paint, for drawing that moves step by step and must show
/// each step. Unlike the release of a DC outside a paint, which shows at most every 16 ms, this presents at once
/// and waits until a live display has taken the picture, so that each step reaches the screen and the next one
/// is paced by the server; the headless display shows at once and never waits.
void PresentDrawing() {
  if (!HasDisplay()) return;
  Display& display = TheDisplay();
  g_lastPresent = display.Now();
  PresentAll();
  if (display.Live()) display.Sync();
}

void InstallScreenDCs() {
  gdi::SetScreenDCFactory(&MakeWholeScreenDC, [](HDC dc) { ReleaseDC(0, dc); });
  gdi::SetFlushPresenter(&PresentDrawing);
}

RectSet RegionRects(HRGN region) {
  RectSet out;
  DWORD size = GetRegionData(region, 0, nullptr);
  if (size < sizeof(RGNDATAHEADER)) return out;
  std::vector<char> bytes(size);
  auto* data = reinterpret_cast<RGNDATA*>(bytes.data());
  if (GetRegionData(region, size, data) != size) return out;
  const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
  size_t count = std::min<size_t>(data->rdh.nCount, (size - sizeof(RGNDATAHEADER)) / sizeof(RECT));
  // A region's rectangles are disjoint bands.
  return RectSet::OfDisjoint(std::vector<TRect>(rects, rects + count));
}

RectSet CutOut(const RectSet& area, std::span<const TRect> cuts) {
  gdi::OwnedObject have(MakeRegion(area));
  gdi::OwnedObject gone(MakeRegion(cuts));
  CombineRgn(have.Get(), have.Get(), gone.Get(), RGN_DIFF);
  RectSet out = RegionRects(have.Get());
  have.Reset();  // given back in the order they were made
  return out;
}

namespace {

/// Points `dc` at where the window shows now: its top-level buffer, or nowhere.
void Target(HDC dc, Window* w, const WindowDC& how, bool gone, bool limitVisible = false) {
  Window* root = w && !gone ? RootOf(*w) : nullptr;
  if (!root || !root->buffer || !IsShowing(*w)) {
    gdi::OwnedObject none(CreateRectRgn(0, 0, 0, 0));
    gdi::SetSurfaceDCGeometry(dc, Nowhere(), {0, 0}, none.Get());
    return;
  }
  RectSet visible = limitVisible && how.limit ? *how.limit : VisibleArea(*w, how.client, how.clipChildren);
  if (how.limit && !limitVisible) visible.IntersectWith(*how.limit);
  TPoint origin = WindowOriginInRoot(*w);
  if (how.client) origin = {origin.X + w->client.Left, origin.Y + w->client.Top};
  gdi::OwnedObject region(MakeRegion(visible));
  gdi::SetSurfaceDCGeometry(dc, root->buffer->ToDrawOn(), origin, region.Get());
}

}  // namespace

HDC MakeWindowDC(Window& w, bool client, bool clipChildren, const RectSet* limit, bool limitVisible) {
  WindowDC how{w.handle, client, clipChildren, limit ? std::optional<RectSet>(*limit) : std::nullopt};
  HDC dc;
  {
    gdi::OwnedObject none(CreateRectRgn(0, 0, 0, 0));
    dc = gdi::CreateSurfaceDC(Nowhere(), {0, 0}, none.Get());
  }
  if (!dc) return 0;
  Target(dc, &w, how, false, limitVisible);
  g_windowDCs[dc] = std::move(how);
  return dc;
}

void ResetPresentThrottle() { g_lastPresent = 0; }

namespace {

/// Whether `inner` is `outer` or lies inside it.
bool Within(const Window& inner, HWND outer) {
  for (const Window* at = &inner; at; at = at->parent ? Find(at->parent) : nullptr)
    if (at->handle == outer) return true;
  return false;
}

bool Meets(const TRect& a, const TRect& b) { return !IsEmpty(Intersect(a, b)); }

}  // namespace

void RefreshWindowDCs(HWND dying, HWND changed, const TRect* before) {
  Window* c = changed ? Find(changed) : nullptr;
  Window* root = c ? RootOf(*c) : nullptr;
  TRect now, was;
  if (c && before) {
    const TPoint o = WindowOriginInRoot(*c);
    now = Bounds(o.X, o.Y, c->rect.Width(), c->rect.Height());
    was = *before;
  }
  for (auto& [dc, how] : g_windowDCs) {
    Window* w = Find(how.hwnd);
    const bool gone = !w || how.hwnd == dying || (w && RootOf(*w)->handle == dying);
    if (!gone && c && before && w != c) {
      // Another top-level window's DCs, and windows the change neither holds, lies in, nor covers, stay as they are.
      if (RootOf(*w) != root) continue;
      if (!Within(*w, changed) && !Within(*c, how.hwnd)) {
        const TPoint o = WindowOriginInRoot(*w);
        const TRect area = Bounds(o.X, o.Y, w->rect.Width(), w->rect.Height());
        if (!Meets(area, now) && !Meets(area, was)) continue;
      }
    }
    Target(dc, w, how, gone);
  }
}

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

HDC GetDC(HWND hwnd) { return GetDCEx(hwnd, 0, 0); }
HDC GetWindowDC(HWND hwnd) { return GetDCEx(hwnd, 0, DCX_WINDOW); }

HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags) {
  if (!hwnd) {
    if (!clip || !(flags & DCX_INTERSECTRGN)) return MakeScreenDC(nullptr);
    const RectSet limit = RegionRects(clip);
    return MakeScreenDC(&limit);
  }
  Window* w = Find(hwnd);
  if (!w) return 0;
  Window* target = w;
  bool parentClip = (flags & DCX_PARENTCLIP) || (w->cls->info.style & CS_PARENTDC);
  bool clipChildren = (flags & DCX_CLIPCHILDREN) || (!parentClip && (w->style & WS_CLIPCHILDREN));
  RectSet limit;
  bool limited = false;
  if (clip && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN))) {
    RectSet area = RegionRects(clip);
    TPoint origin = WindowOriginInRoot(*w);
    if (!(flags & DCX_WINDOW)) origin = {origin.X + w->client.Left, origin.Y + w->client.Top};
    area.Translate(origin);
    if (flags & DCX_INTERSECTRGN) {
      limit = area;
    } else {
      limit = VisibleArea(*w, !(flags & DCX_WINDOW), clipChildren);
      limit.Subtract(area);
    }
    limited = true;
  }
  return MakeWindowDC(*target, !(flags & DCX_WINDOW), clipChildren, limited ? &limit : nullptr);
}

int ReleaseDC(HWND, HDC dc) {
  if (auto screen = g_screenDCs.find(dc); screen != g_screenDCs.end()) {
    ScreenPicture picture = std::move(screen->second);
    g_screenDCs.erase(screen);
    ReleaseScreenDC(dc, *picture.surface, picture.area);
    return 1;
  }
  auto it = g_windowDCs.find(dc);
  if (it == g_windowDCs.end()) return 0;
  HWND hwnd = it->second.hwnd;
  g_windowDCs.erase(it);
  DeleteDC(dc);
  // Drawing outside a paint shows without a return to the loop, some sixty times a second at most.
  Window* w = Find(hwnd);
  if (w && !w->inPaint && HasDisplay()) {
    uint64_t now = TheDisplay().Now();
    if (now - g_lastPresent >= 16) {
      g_lastPresent = now;
      PresentAll();
    }
  }
  return 1;
}

BOOL ScrollDC(HDC dc, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update, RECT* updateRect) {
  if (!dc) return FALSE;
  RECT area;
  if (scroll)
    area = *scroll;
  else
    GetClipBox(dc, &area);
  if (clip) IntersectRect(&area, &area, clip);
  int saved = SaveDC(dc);
  IntersectClipRect(dc, area.Left, area.Top, area.Right, area.Bottom);
  BitBlt(dc, area.Left + dx, area.Top + dy, area.Width(), area.Height(), dc, area.Left, area.Top, SRCCOPY);
  RestoreDC(dc, saved);
  RectSet exposed(area);
  exposed.Subtract(Offset(area, {dx, dy}));
  if (updateRect) *updateRect = exposed.Empty() ? RECT{} : exposed.Bounds();
  if (update) {
    SetRectRgn(update, 0, 0, 0, 0);
    for (const TRect& r : exposed.Rects()) {
      gdi::OwnedObject part(CreateRectRgnIndirect(&r));
      CombineRgn(update, update, part.Get(), RGN_OR);
    }
  }
  return TRUE;
}

HWND WindowFromDC(HDC dc) {
  auto it = g_windowDCs.find(dc);
  return it == g_windowDCs.end() ? 0 : it->second.hwnd;
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  if (!region) return InvalidateRect(hwnd, nullptr, erase);
  RectSet area = RegionRects(region);
  area.Translate(w->client.TopLeft());
  InvalidateWindow(*w, &area, erase != FALSE, true, false);
  return TRUE;
}

BOOL ValidateRgn(HWND hwnd, HRGN region) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  if (!region) return ValidateRect(hwnd, nullptr);
  RectSet area = RegionRects(region);
  area.Translate(w->client.TopLeft());
  w->update.Subtract(area);
  return TRUE;
}

int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase) {
  Window* w = Find(hwnd);
  if (!w || !region) return ERROR;
  RectSet area = w->update;
  area.Translate({-w->client.Left, -w->client.Top});
  int kind;
  {
    gdi::OwnedObject copy(MakeRegion(area));
    kind = CombineRgn(region, copy.Get(), 0, RGN_COPY);
  }
  if (erase && w->erase && !w->update.Empty()) {
    w->erase = false;
    SendMessage(hwnd, WM_ERASEBKGND, 0, 0);
  }
  return kind;
}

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
  if (w->regionHandle && w->regionHandle != region) DeleteObject(w->regionHandle);
  w->regionHandle = region;
  w->hasRegion = region != 0;
  w->region = region ? RegionRects(region) : RectSet();
  LayoutChanged();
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
  return CombineRgn(region, w->regionHandle, 0, RGN_COPY);
}

}  // namespace zyk::win

namespace zyk::user {

uint64_t ScreenPixelsCopied() { return g_screenPixelsCopied; }

TakenDC TakenDC::ScreenPart(const TRect& area) {
  const gdi::OwnedObject region(win::CreateRectRgn(area.Left, area.Top, area.Right, area.Bottom));
  return Adopt(0, win::GetDCEx(0, static_cast<win::HRGN>(region.Get()), win::DCX_INTERSECTRGN));
}

}  // namespace zyk::user
