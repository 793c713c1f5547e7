// Pop-up menus at a point, and the places of open menus' items.
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/user/menus/detail/menu_tracking.h>
#include <zyk/platform/user/menus/menu_data.h>
#include <zyk/platform/user/menus/menu_draw.h>
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::win {

using namespace zyk::user;
using namespace zyk::user::look;
using namespace zyk::user::tracking;

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params) {
  if (!FindMenu(menu) || !IsWindow(owner) || g_tracker) return FALSE;
  Tracker t;
  t.owner = owner;
  t.flags = flags;
  t.notify = !(flags & TPM_NONOTIFY);
  // The system menu of the owner's window sends its choice as WM_SYSCOMMAND.
  Window* root = Find(RootWindow(owner));
  t.system = root && root->systemMenu == menu;
  if (params) {
    t.exclude = params->rcExclude;
    t.hasExclude = true;
  }
  t.vertical = (flags & TPM_VERTICAL) != 0;
  UINT_PTR result = Track(t, true, [&] {
    Notify(t, WM_INITMENU, static_cast<WPARAM>(menu), 0);
    if (!FindMenu(menu) || !IsWindow(owner)) return false;
    Layout l = LayoutPopup(menu, owner);
    TPoint at{x, y};
    if (flags & TPM_CENTERALIGN)
      at.X -= l.size.cx / 2;
    else if (flags & TPM_RIGHTALIGN)
      at.X -= l.size.cx;
    if (flags & TPM_VCENTERALIGN)
      at.Y -= l.size.cy / 2;
    else if (flags & TPM_BOTTOMALIGN)
      at.Y -= l.size.cy;
    // A menu that would leave the screen opens on the other side of its point.
    TRect s = Screen();
    if (at.X + l.size.cx > s.Right && x - l.size.cx >= s.Left && !(flags & (TPM_CENTERALIGN | TPM_RIGHTALIGN)))
      at.X = x - l.size.cx;
    if (at.Y + l.size.cy > s.Bottom && y - l.size.cy >= s.Top && !(flags & (TPM_VCENTERALIGN | TPM_BOTTOMALIGN)))
      at.Y = y - l.size.cy;
    return OpenPopup(t, menu, at, std::nullopt, 0, false);
  });
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(t.chose ? t.chosen : 0);
  return result ? TRUE : FALSE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}

BOOL EndMenu() {
  if (!g_tracker) return FALSE;
  g_tracker->done = true;
  PostMessage(g_tracker->owner, WM_NULL, 0, 0);  // wakes the loop
  return TRUE;
}

BOOL GetMenuItemRect(HWND hwnd, HMENU menu, UINT position, RECT* rect) {
  if (!rect) return FALSE;
  if (g_tracker)
    for (Level& l : g_tracker->levels)
      if (l.menu == menu && position < l.layout.items.size()) {
        *rect = ItemScreenRect(*g_tracker, l, position);
        return TRUE;
      }
  Window* w = Find(hwnd);
  if (!w || w->menu != menu || !HasBar(*w)) return FALSE;
  int lines = 0;
  Layout l = LayoutBar(*w, w->rect.Width(), &lines);
  if (position >= l.items.size()) return FALSE;
  *rect = BarScreenRect(*w, l.items[position]);
  return TRUE;
}

}  // namespace zyk::win
