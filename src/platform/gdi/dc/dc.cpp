/*
 * Creates, resets and deletes device contexts, and reads and changes the drawing state they carry.
 * A handle leads to a DCObject, which points to the surface drawn on and holds the current DCState
 * and a stack of saved ones. Window surfaces get their DCs through CreateSurfaceDC, memory DCs
 * draw on the bitmap in their state, and CreateDC goes to a printer or to the installed screen
 * factory. The hooks for screens and flushing are shared by the whole program and must be
 * installed before the calls that use them have an effect.
 */
#include <zyk/platform/gdi/dc/dc.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string_view>

#include <zyk/platform/gdi/dc/printing.h>
#include <zyk/platform/gdi/detail/objects.h>
#include <zyk/platform/gdi/detail/printer_dc.h>

namespace zyk::gdi {

using namespace detail;

namespace {
win::HDC (*screenFactory)() = nullptr;
void (*screenRelease)(win::HDC) = nullptr;
void (*flushPresenter)() = nullptr;
/// The screen DCs that CreateDC made: DeleteDC gives them back to the windows layer, as ReleaseDC does.
std::set<win::HDC>& ScreenDCs() {
  // CreateDC adds handles here and DeleteDC removes them, which is how DeleteDC knows whose DC it
  // has.
  static std::set<win::HDC> dcs;
  return dcs;
}

// DefaultState(false) serves memory DCs here too, because their present bitmap is put back into
// the fresh state.
DCState FreshState(bool memory, const DCObject& dc) {
  DCState s = DefaultState(false);
  if (memory) {
    // A memory DC keeps the bitmap it has; everything else starts over.
    s.bitmap = dc.state.bitmap;
    // The handle and the object must travel together, or the state would name one bitmap and draw
    // on another.
    s.bitmapObj = dc.state.bitmapObj;
  }
  return s;
}
}  // namespace

void SetFlushPresenter(void (*present)()) { flushPresenter = present; }

void SetScreenDCFactory(win::HDC (*factory)(), void (*release)(win::HDC)) {
  screenFactory = factory;
  screenRelease = release;
}

win::HDC CreateSurfaceDC(Surface& surface, TPoint origin, win::HRGN visible) {
  auto dc = std::make_shared<DCObject>();
  // The DC keeps a bare pointer, so the surface must outlive the DC or be replaced through
  // SetSurfaceDCGeometry.
  dc->surface = &surface;
  dc->state = DefaultState(false);
  win::HDC h = AddObject(dc);
  SetSurfaceDCGeometry(h, origin, visible);
  return h;
}

void SetSurfaceDCGeometry(win::HDC h, TPoint origin, win::HRGN visible) {
  DCObject* dc = FindDC(h);
  // A memory DC draws on its selected bitmap and has no place in a window, so its geometry stays
  // fixed.
  if (!dc || dc->memory) return;
  dc->origin = origin;
  // The region is copied into the DC; a handle that is no region removes the limit instead.
  if (RegionObject* r = FindRegion(visible)) {
    dc->visible = r->region;
  } else {
    dc->visible.reset();
  }
  dc->InvalidateArea();
}

void SetSurfaceDCGeometry(win::HDC h, Surface& surface, TPoint origin, win::HRGN visible) {
  DCObject* dc = FindDC(h);
  if (!dc || dc->memory) return;
  // The surface is set first, so that the InvalidateArea in the other overload happens with the
  // new one in place.
  dc->surface = &surface;
  SetSurfaceDCGeometry(h, origin, visible);
}

void ResetDC(win::HDC h) {
  DCObject* dc = FindDC(h);
  if (!dc) return;
  AssignState(*dc, FreshState(dc->memory, *dc));
  // Levels saved before the reset are dropped, so a later RestoreDC cannot bring them back.
  dc->saved.clear();
}

}  // namespace zyk::gdi

namespace zyk::win {

using namespace zyk::gdi::detail;

HDC CreateCompatibleDC(HDC) {
  auto dc = std::make_shared<DCObject>();
  dc->memory = true;
  dc->state = DefaultState(true);
  // The surface lives inside the bitmap object that the state holds, so this pointer is good only
  // while that bitmap stays selected.
  dc->surface = &dc->state.bitmapObj->surface;
  return AddObject(dc);
}

HDC CreateDC(const char* driver, const char* device, const char*, const void* init) {
  // A null driver becomes an empty name and so takes the printer path.
  std::string_view d(driver ? driver : "");
  // The length is tested first because std::equal reads as many characters of "DISPLAY" as the
  // name has. Lower case is raised before comparing, so "Display" matches.
  if (d.size() != 7 || !std::equal(d.begin(), d.end(), "DISPLAY",
                                   [](char a, char b) { return (a >= 'a' && a <= 'z' ? a - 32 : a) == b; })) {
    // Any other driver names a printer.
    return device ? gdi::CreatePrinterDC(device, static_cast<const DEVMODE*>(init)) : 0;
  }
  if (!gdi::screenFactory) return 0;
  HDC dc = gdi::screenFactory();
  // Only DCs that can be given back are recorded; without a release function DeleteDC treats the
  // handle like any other.
  if (dc && gdi::screenRelease) gdi::ScreenDCs().insert(dc);
  return dc;
}

BOOL DeleteDC(HDC h) {
  DCObject* dc = FindDC(h);
  if (!dc) return FALSE;
  // Erasing finds and forgets the handle in one step. The DC is then left to the release function,
  // and the clean-up below is skipped.
  if (gdi::ScreenDCs().erase(h)) {
    // What was drawn on the screen shows; the layer frees the DC.
    gdi::screenRelease(h);
    return TRUE;
  }
  if (dc->printerDpi) gdi::ReleasePrinterDC(h);
  // The bitmap counts the DCs it is selected in, so the count must drop before the reference goes.
  if (dc->state.bitmapObj) --dc->state.bitmapObj->selectedIn;
  dc->state.bitmapObj.reset();
  return RemoveObject(h) ? TRUE : FALSE;
}

int GetDeviceCaps(HDC h, int index) {
  DCObject* dc = FindDC(h);
  if (!dc) return 0;
  const int w = dc->surface ? dc->surface->Width() : 0, hgt = dc->surface ? dc->surface->Height() : 0;
  if (dc->printerDpi) {
    // The page is the paper, all of it printable.
    switch (index) {
      case TECHNOLOGY:
        return DT_RASPRINTER;
      case LOGPIXELSX:
      case LOGPIXELSY:
        return dc->printerDpi;
      case HORZSIZE:
        // Pixels over dpi times 25.4 gives millimetres, kept in whole numbers: 2550 pixels at 300
        // dpi are 2550 * 254 / 3000 = 215. The product is 64-bit so that large pages do not
        // overflow.
        return static_cast<int>(int64_t{w} * 254 / (int64_t{dc->printerDpi} * 10));
      case VERTSIZE:
        return static_cast<int>(int64_t{hgt} * 254 / (int64_t{dc->printerDpi} * 10));
      case PHYSICALOFFSETX:
      case PHYSICALOFFSETY:
        return 0;
      default:
        // Other indexes get the general answers below, so a printer's HORZRES is its surface
        // width.
        break;
    }
  }
  switch (index) {
    case DRIVERVERSION:
      return 0x4000;
    case TECHNOLOGY:
      return DT_RASDISPLAY;
    case HORZRES:
    case DESKTOPHORZRES:
    case PHYSICALWIDTH:
      return w;
    case VERTRES:
    case DESKTOPVERTRES:
    case PHYSICALHEIGHT:
      return hgt;
    case HORZSIZE:
      // For example, 1920 pixels give 508.
      return w * 254 / 960;  // millimetres at 96 dpi
    case VERTSIZE:
      return hgt * 254 / 960;
    case BITSPIXEL:
      return dc->Mono() ? 1 : 32;
    case PLANES:
      return 1;
    case NUMCOLORS:
      // -1 says that there are more colours than a palette could list.
      return dc->Mono() ? 2 : -1;
    case RASTERCAPS:
      return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_FLOODFILL | RC_STRETCHDIB;
    case ASPECTX:
    case ASPECTY:
      return 36;
    case ASPECTXY:
      // The diagonal of the two aspects above: the root of 36 * 36 + 36 * 36 is about 50.9.
      return 51;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return 96;
    case COLORRES:
      return 24;
    case VREFRESH:
      return 60;
    default:
      return 0;
  }
}

int SaveDC(HDC h) {
  DCObject* dc = FindDC(h);
  if (!dc) return 0;
  dc->saved.push_back(dc->state);
  // The level is the depth after the push, so the first save returns 1, and RestoreDC takes the
  // same numbers.
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC h, int level) {
  DCObject* dc = FindDC(h);
  if (!dc) return FALSE;
  const int depth = static_cast<int>(dc->saved.size());
  // Negative levels count back from the newest: with three saved, -1 means level 3 and -3 means
  // level 1. Level 0 fails the range test below.
  const int target = level < 0 ? depth + level + 1 : level;
  if (target < 1 || target > depth) return FALSE;
  // The state is moved out before the resize destroys its slot. The restored level and all newer
  // ones are gone afterwards.
  DCState state = std::move(dc->saved[static_cast<size_t>(target - 1)]);
  dc->saved.resize(static_cast<size_t>(target - 1));
  AssignState(*dc, std::move(state));
  return TRUE;
}

namespace {
// Sets one field of the state and returns its old value, or `failure` for a bad handle. `member`
// must return a reference to the field, or the assignment would not reach the DC.
template <class T, class F>
T Exchange(HDC h, T failure, F&& member, T value) {
  DCObject* dc = FindDC(h);
  if (!dc) return failure;
  T& field = member(dc->state);
  T old = field;
  field = value;
  return old;
}
// The reading half of the pair: `member` picks the field, and `failure` answers for a handle that
// is no DC.
template <class T, class F>
T Read(HDC h, T failure, F&& member) {
  DCObject* dc = FindDC(h);
  return dc ? member(dc->state) : failure;
}
}  // namespace

COLORREF SetTextColor(HDC h, COLORREF c) {
  return Exchange(
      h, CLR_INVALID, [](DCState& s) -> COLORREF& { return s.textColor; }, c);
}
COLORREF GetTextColor(HDC h) {
  return Read(h, CLR_INVALID, [](DCState& s) { return s.textColor; });
}
COLORREF SetBkColor(HDC h, COLORREF c) {
  return Exchange(
      h, CLR_INVALID, [](DCState& s) -> COLORREF& { return s.bkColor; }, c);
}
COLORREF GetBkColor(HDC h) {
  return Read(h, CLR_INVALID, [](DCState& s) { return s.bkColor; });
}
int SetBkMode(HDC h, int mode) {
  // A bad mode leaves the state alone and returns 0, the same answer as for a bad handle.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return Exchange(
      h, 0, [](DCState& s) -> int& { return s.bkMode; }, mode);
}
int GetBkMode(HDC h) {
  return Read(h, 0, [](DCState& s) { return s.bkMode; });
}
int SetROP2(HDC h, int mode) {
  // The raster operations form one unbroken range, so two comparisons check them all.
  if (mode < R2_BLACK || mode > R2_WHITE) return 0;
  return Exchange(
      h, 0, [](DCState& s) -> int& { return s.rop2; }, mode);
}
int GetROP2(HDC h) {
  return Read(h, 0, [](DCState& s) { return s.rop2; });
}
int SetPolyFillMode(HDC h, int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  return Exchange(
      h, 0, [](DCState& s) -> int& { return s.polyFillMode; }, mode);
}
int GetPolyFillMode(HDC h) {
  return Read(h, 0, [](DCState& s) { return s.polyFillMode; });
}
int SetStretchBltMode(HDC h, int mode) {
  if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
  return Exchange(
      h, 0, [](DCState& s) -> int& { return s.stretchMode; }, mode);
}
int GetStretchBltMode(HDC h) {
  return Read(h, 0, [](DCState& s) { return s.stretchMode; });
}
int SetMapMode(HDC h, int mode) {
  if (mode != MM_TEXT) return 0;  // only pixels
  return Exchange(
      h, 0, [](DCState& s) -> int& { return s.mapMode; }, mode);
}
int GetMapMode(HDC h) {
  return Read(h, 0, [](DCState& s) { return s.mapMode; });
}
COLORREF SetDCBrushColor(HDC h, COLORREF c) {
  return Exchange(
      h, CLR_INVALID, [](DCState& s) -> COLORREF& { return s.dcBrushColor; }, c);
}
COLORREF SetDCPenColor(HDC h, COLORREF c) {
  return Exchange(
      h, CLR_INVALID, [](DCState& s) -> COLORREF& { return s.dcPenColor; }, c);
}
int SetArcDirection(HDC h, int d) {
  if (d != AD_COUNTERCLOCKWISE && d != AD_CLOCKWISE) return 0;
  return Exchange(
      h, 0, [](DCState& s) -> int& { return s.arcDirection; }, d);
}
int GetArcDirection(HDC h) {
  return Read(h, 0, [](DCState& s) { return s.arcDirection; });
}

namespace {
// Shared by the three origins, with `member` choosing which. The callers here pass false for
// `clipMoves`, since the clip is kept in device coordinates and does not follow a logical origin.
BOOL SetPoint(HDC h, TPoint DCState::*member, TPoint value, POINT* old, bool clipMoves) {
  DCObject* dc = FindDC(h);
  if (!dc) return FALSE;
  // `old` may be null; otherwise it is filled before the field is overwritten.
  if (old) *old = dc->state.*member;
  dc->state.*member = value;
  if (clipMoves) dc->InvalidateClip();
  return TRUE;
}
BOOL GetPoint(HDC h, TPoint DCState::*member, POINT* out) {
  DCObject* dc = FindDC(h);
  if (!dc || !out) return FALSE;
  *out = dc->state.*member;
  return TRUE;
}
// The sum is made in unsigned arithmetic, where overflow is defined: 2147483647 plus 1 becomes
// -2147483648.
TPoint Plus(TPoint p, int dx, int dy) {
  return {static_cast<int32_t>(static_cast<uint32_t>(p.X) + static_cast<uint32_t>(dx)),  // wraps like the system
          static_cast<int32_t>(static_cast<uint32_t>(p.Y) + static_cast<uint32_t>(dy))};
}
}  // namespace

BOOL SetViewportOrgEx(HDC h, int x, int y, POINT* old) {
  return SetPoint(h, &DCState::viewportOrg, {x, y}, old, false);
}
BOOL GetViewportOrgEx(HDC h, POINT* o) { return GetPoint(h, &DCState::viewportOrg, o); }
BOOL OffsetViewportOrgEx(HDC h, int dx, int dy, POINT* old) {
  DCObject* dc = FindDC(h);
  // The DC is looked up here as well because the new origin is reckoned from the current one.
  return dc ? SetPoint(h, &DCState::viewportOrg, Plus(dc->state.viewportOrg, dx, dy), old, false) : FALSE;
}
BOOL SetWindowOrgEx(HDC h, int x, int y, POINT* old) { return SetPoint(h, &DCState::windowOrg, {x, y}, old, false); }
BOOL GetWindowOrgEx(HDC h, POINT* o) { return GetPoint(h, &DCState::windowOrg, o); }
BOOL OffsetWindowOrgEx(HDC h, int dx, int dy, POINT* old) {
  DCObject* dc = FindDC(h);
  return dc ? SetPoint(h, &DCState::windowOrg, Plus(dc->state.windowOrg, dx, dy), old, false) : FALSE;
}
BOOL SetBrushOrgEx(HDC h, int x, int y, POINT* old) { return SetPoint(h, &DCState::brushOrg, {x, y}, old, false); }
BOOL GetBrushOrgEx(HDC h, POINT* o) { return GetPoint(h, &DCState::brushOrg, o); }

BOOL LPtoDP(HDC h, POINT* points, int count) {
  DCObject* dc = FindDC(h);
  // A null array is accepted when there is nothing to convert.
  if (!dc || (!points && count > 0)) return FALSE;
  // With viewport origin 10 and window origin 3, logical 5 becomes device 12. The DC's own origin
  // on the surface is not part of this.
  const int dx = dc->state.viewportOrg.X - dc->state.windowOrg.X, dy = dc->state.viewportOrg.Y - dc->state.windowOrg.Y;
  for (int i = 0; i < count; ++i) points[i] = Plus(points[i], dx, dy);
  return TRUE;
}
BOOL DPtoLP(HDC h, POINT* points, int count) {
  DCObject* dc = FindDC(h);
  if (!dc || (!points && count > 0)) return FALSE;
  // The difference is the other way round from LPtoDP, so the two calls undo each other: device 12
  // gives 5 again.
  const int dx = dc->state.windowOrg.X - dc->state.viewportOrg.X, dy = dc->state.windowOrg.Y - dc->state.viewportOrg.Y;
  for (int i = 0; i < count; ++i) points[i] = Plus(points[i], dx, dy);
  return TRUE;
}
BOOL GetDCOrgEx(HDC h, POINT* origin) {
  DCObject* dc = FindDC(h);
  if (!dc || !origin) return FALSE;
  *origin = dc->origin;
  return TRUE;
}

BOOL GdiFlush() {
  // Without an installed presenter the call does nothing and still succeeds.
  if (gdi::flushPresenter) gdi::flushPresenter();
  return TRUE;
}

}  // namespace zyk::win
