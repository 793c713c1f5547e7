// How windows are shown and which icon and buttons a message box has: the
// codes that the shell and the window layer share.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

// ShowWindow.
constexpr int SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_NORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3,
              SW_MAXIMIZE = 3, SW_SHOWNOACTIVATE = 4, SW_SHOW = 5, SW_MINIMIZE = 6, SW_SHOWMINNOACTIVE = 7,
              SW_SHOWNA = 8, SW_RESTORE = 9, SW_SHOWDEFAULT = 10, SW_FORCEMINIMIZE = 11, SW_MAX = 11;
constexpr LPARAM SW_PARENTCLOSING = 1, SW_OTHERZOOM = 2, SW_PARENTOPENING = 3, SW_OTHERUNZOOM = 4;

// MessageBeep and MessageBox.
constexpr UINT MB_OK = 0x0000, MB_OKCANCEL = 0x0001, MB_ABORTRETRYIGNORE = 0x0002, MB_YESNOCANCEL = 0x0003,
               MB_YESNO = 0x0004, MB_RETRYCANCEL = 0x0005, MB_ICONHAND = 0x0010, MB_ICONERROR = 0x0010,
               MB_ICONSTOP = 0x0010, MB_ICONQUESTION = 0x0020, MB_ICONEXCLAMATION = 0x0030, MB_ICONWARNING = 0x0030,
               MB_ICONASTERISK = 0x0040, MB_ICONINFORMATION = 0x0040, MB_DEFBUTTON1 = 0x0000, MB_DEFBUTTON2 = 0x0100,
               MB_DEFBUTTON3 = 0x0200, MB_DEFBUTTON4 = 0x0300;
// What a message box answers.
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

}  // namespace zyk::win
