// Icons in the desktop's notification area: each is owned by a window and an id of its choosing, and the mouse on
// it comes to that window as the callback message, with the id in wParam and the mouse message in lParam.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

constexpr DWORD NIM_ADD = 0, NIM_MODIFY = 1, NIM_DELETE = 2;
constexpr UINT NIF_MESSAGE = 0x1, NIF_ICON = 0x2, NIF_TIP = 0x4;

struct NOTIFYICONDATA {
  DWORD cbSize = sizeof(NOTIFYICONDATA);
  HWND hWnd = 0;
  UINT uID = 0;
  UINT uFlags = 0;
  UINT uCallbackMessage = 0;
  HICON hIcon = 0;      ///< copied: the caller keeps its own
  char szTip[64] = {};  ///< ended by a zero byte; what follows it is ignored
};

/// FALSE when the desktop has no notification area, when an icon of that window and id is added twice, and for
/// a change or removal of an icon that is not there.
BOOL Shell_NotifyIcon(DWORD message, const NOTIFYICONDATA* data);

}  // namespace zyk::win
