// Messages as controls see them, and the class library's own control messages.
#pragma once

#include <zyk/platform/rtl/objects/event.h>
#include <zyk/platform/user/constants.h>

namespace zyk {

/// One message on its way through a control's WindowProc and Dispatch.
struct TMessage {
  // The order of the four fields matters: UtilityWindowProc fills them by position, as {msg,
  // wParam, lParam, 0}.
  win::UINT Msg = 0;
  win::WPARAM WParam = 0;
  win::LPARAM LParam = 0;
  // The answer to the sender. Handlers take the message by reference and write it here;
  // UtilityWindowProc returns it from the window procedure, so a handler that leaves it alone
  // answers 0.
  win::LRESULT Result = 0;
};

/// A control's window procedure: replaceable, and chained by whoever replaces it.
using TWndMethod = Event<void(TMessage& message)>;

// Control messages: told between controls, never sent by the window system.
constexpr win::UINT CM_BASE = 0xB000;
// Each code is a fixed offset from CM_BASE, so CM_ACTIVATE is 0xB000 and CM_MOUSEENTER is 0xB000 +
// 19 = 0xB013. Offsets run without a gap from 0 to 68 (0xB044), then jump to 102 for CM_REDOCK
// (0xB066). A new code needs an offset not used here, and must stay under 0xC00 or it runs into
// the codes that start at CN_BASE. The whole block lies between WM_APP (0x8000) and 0xBFFF, the
// range Windows leaves to applications, so it does not meet the system's own messages.
constexpr win::UINT CM_ACTIVATE = CM_BASE + 0, CM_DEACTIVATE = CM_BASE + 1, CM_GOTFOCUS = CM_BASE + 2,
                    CM_LOSTFOCUS = CM_BASE + 3, CM_CANCELMODE = CM_BASE + 4, CM_DIALOGKEY = CM_BASE + 5,
                    CM_DIALOGCHAR = CM_BASE + 6, CM_FOCUSCHANGED = CM_BASE + 7, CM_PARENTFONTCHANGED = CM_BASE + 8,
                    CM_PARENTCOLORCHANGED = CM_BASE + 9, CM_HITTEST = CM_BASE + 10, CM_VISIBLECHANGED = CM_BASE + 11,
                    CM_ENABLEDCHANGED = CM_BASE + 12, CM_COLORCHANGED = CM_BASE + 13, CM_FONTCHANGED = CM_BASE + 14,
                    CM_CURSORCHANGED = CM_BASE + 15, CM_CTL3DCHANGED = CM_BASE + 16,
                    CM_PARENTCTL3DCHANGED = CM_BASE + 17, CM_TEXTCHANGED = CM_BASE + 18, CM_MOUSEENTER = CM_BASE + 19,
                    CM_MOUSELEAVE = CM_BASE + 20, CM_MENUCHANGED = CM_BASE + 21, CM_APPKEYDOWN = CM_BASE + 22,
                    CM_APPSYSCOMMAND = CM_BASE + 23, CM_BUTTONPRESSED = CM_BASE + 24, CM_SHOWINGCHANGED = CM_BASE + 25,
                    CM_ENTER = CM_BASE + 26, CM_EXIT = CM_BASE + 27, CM_DESIGNHITTEST = CM_BASE + 28,
                    CM_ICONCHANGED = CM_BASE + 29, CM_WANTSPECIALKEY = CM_BASE + 30, CM_INVOKEHELP = CM_BASE + 31,
                    CM_WINDOWHOOK = CM_BASE + 32, CM_RELEASE = CM_BASE + 33, CM_SHOWHINTCHANGED = CM_BASE + 34,
                    CM_PARENTSHOWHINTCHANGED = CM_BASE + 35, CM_SYSCOLORCHANGE = CM_BASE + 36,
                    CM_WININICHANGE = CM_BASE + 37, CM_FONTCHANGE = CM_BASE + 38, CM_TIMECHANGE = CM_BASE + 39,
                    CM_TABSTOPCHANGED = CM_BASE + 40, CM_UIACTIVATE = CM_BASE + 41, CM_UIDEACTIVATE = CM_BASE + 42,
                    CM_DOCWINDOWACTIVATE = CM_BASE + 43, CM_CONTROLLISTCHANGE = CM_BASE + 44,
                    CM_GETDATALINK = CM_BASE + 45, CM_CHILDKEY = CM_BASE + 46, CM_DRAG = CM_BASE + 47,
                    CM_HINTSHOW = CM_BASE + 48, CM_DIALOGHANDLE = CM_BASE + 49, CM_ISTOOLCONTROL = CM_BASE + 50,
                    CM_RECREATEWND = CM_BASE + 51, CM_INVALIDATE = CM_BASE + 52, CM_SYSFONTCHANGED = CM_BASE + 53,
                    CM_CONTROLCHANGE = CM_BASE + 54, CM_CHANGED = CM_BASE + 55, CM_DOCKCLIENT = CM_BASE + 56,
                    CM_UNDOCKCLIENT = CM_BASE + 57, CM_FLOAT = CM_BASE + 58, CM_BORDERCHANGED = CM_BASE + 59,
                    CM_BIDIMODECHANGED = CM_BASE + 60, CM_PARENTBIDIMODECHANGED = CM_BASE + 61,
                    CM_ALLCHILDRENFLIPPED = CM_BASE + 62, CM_ACTIONUPDATE = CM_BASE + 63,
                    CM_ACTIONEXECUTE = CM_BASE + 64, CM_HINTSHOWPAUSE = CM_BASE + 65,
                    CM_DOCKNOTIFICATION = CM_BASE + 66, CM_MOUSEWHEEL = CM_BASE + 67, CM_ISSHORTCUT = CM_BASE + 68,
                    CM_REDOCK = CM_BASE + 102;

/// Notifications reflected back to the control that caused them.
constexpr win::UINT CN_BASE = 0xBC00;
// Each offset is the number of the window message being reflected: WM_COMMAND is 0x0111, so
// CN_COMMAND is 0xBC00 + 0x0111 = 0xBD11. Adding CN_BASE to a message number therefore gives the
// reflected code and subtracting it gives the number back, with no table; an offset that differed
// from its message would break that. The highest code here is CN_CTLCOLORSTATIC at 0xBD38. The
// list is not in numeric order, so look through all of it before adding an entry.
constexpr win::UINT CN_CHARTOITEM = CN_BASE + 0x002F, CN_COMMAND = CN_BASE + 0x0111, CN_COMPAREITEM = CN_BASE + 0x0039,
                    CN_CTLCOLORMSGBOX = CN_BASE + 0x0132, CN_CTLCOLORBTN = CN_BASE + 0x0135,
                    CN_CTLCOLORDLG = CN_BASE + 0x0136, CN_CTLCOLORSCROLLBAR = CN_BASE + 0x0137,
                    CN_CTLCOLOREDIT = CN_BASE + 0x0133, CN_CTLCOLORLISTBOX = CN_BASE + 0x0134,
                    CN_CTLCOLORSTATIC = CN_BASE + 0x0138, CN_DELETEITEM = CN_BASE + 0x002D,
                    CN_DRAWITEM = CN_BASE + 0x002B, CN_HSCROLL = CN_BASE + 0x0114, CN_MEASUREITEM = CN_BASE + 0x002C,
                    CN_NOTIFY = CN_BASE + 0x004E, CN_VKEYTOITEM = CN_BASE + 0x002E, CN_VSCROLL = CN_BASE + 0x0115,
                    CN_KEYDOWN = CN_BASE + 0x0100, CN_KEYUP = CN_BASE + 0x0101, CN_CHAR = CN_BASE + 0x0102,
                    CN_SYSKEYDOWN = CN_BASE + 0x0104, CN_SYSCHAR = CN_BASE + 0x0106;

}  // namespace zyk
