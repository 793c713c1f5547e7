// The system menu of a window: made on first need, with a frame's child's own keys.
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/window_state.h>

namespace zyk::user {

using namespace zyk::win;

void DestroySystemMenu(Window& w) {
  if (w.systemMenu) DestroyMenu(w.systemMenu);
  w.systemMenu = 0;
}

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  if (revert) {
    DestroySystemMenu(*w);
    return 0;
  }
  if (!w->systemMenu) {
    HMENU m = CreatePopupMenu();
    AppendMenu(m, MF_STRING, SC_RESTORE, "&Restore");
    AppendMenu(m, MF_STRING, SC_MOVE, "&Move");
    AppendMenu(m, MF_STRING, SC_SIZE, "&Size");
    AppendMenu(m, MF_STRING, SC_MINIMIZE, "Mi&nimize");
    AppendMenu(m, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    AppendMenu(m, MF_SEPARATOR, 0, nullptr);
    if (w->exStyle & WS_EX_MDICHILD) {
      // A window inside a frame: its own keys close it and go to the next one.
      AppendMenu(m, MF_STRING, SC_CLOSE, "&Close\tCtrl+F4");
      AppendMenu(m, MF_SEPARATOR, 0, nullptr);
      AppendMenu(m, MF_STRING, SC_NEXTWINDOW, "Nex&t\tCtrl+F6");
    } else {
      AppendMenu(m, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    }
    w->systemMenu = m;
  }
  return w->systemMenu;
}

}  // namespace zyk::win
