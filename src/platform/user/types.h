// The structures that messages and window calls pass around.
#pragma once

#include <string>

#include <zyk/platform/user/constants.h>

namespace zyk::win {

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

struct MSG {
  HWND hwnd = 0;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt;
};

/// A window class. Names are UTF-8; `hbrBackground` may be a system colour number plus one.
struct WNDCLASSEX {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HINSTANCE hInstance = 0;
  HICON hIcon = 0;
  HCURSOR hCursor = 0;
  HBRUSH hbrBackground = 0;
  const char* lpszMenuName = nullptr;
  const char* lpszClassName = nullptr;
  HICON hIconSm = 0;
};
using WNDCLASS = WNDCLASSEX;

struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HINSTANCE hInstance = 0;
  HMENU hMenu = 0;
  HWND hwndParent = 0;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  LONG style = 0;
  const char* lpszName = nullptr;
  const char* lpszClass = nullptr;
  DWORD dwExStyle = 0;
};

struct WINDOWPOS {
  HWND hwnd = 0;
  HWND hwndInsertAfter = 0;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  UINT flags = 0;
};

struct NCCALCSIZE_PARAMS {
  RECT rgrc[3];
  WINDOWPOS* lppos = nullptr;
};

struct MINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
};

struct PAINTSTRUCT {
  HDC hdc = 0;
  BOOL fErase = FALSE;
  RECT rcPaint;
  BOOL fRestore = FALSE;
  BOOL fIncUpdate = FALSE;
};

struct WINDOWPLACEMENT {
  UINT length = sizeof(WINDOWPLACEMENT);
  UINT flags = 0;
  UINT showCmd = 0;
  POINT ptMinPosition;
  POINT ptMaxPosition;
  RECT rcNormalPosition;
};

struct SCROLLINFO {
  UINT cbSize = sizeof(SCROLLINFO);
  UINT fMask = 0;
  int nMin = 0;
  int nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};

struct TRACKMOUSEEVENT {
  DWORD cbSize = sizeof(TRACKMOUSEEVENT);
  DWORD dwFlags = 0;
  HWND hwndTrack = 0;
  DWORD dwHoverTime = 0;
};

struct STYLESTRUCT {
  DWORD styleOld = 0;
  DWORD styleNew = 0;
};

/// Caption and menu fonts of the non-client area, as face name and height in pixels.
struct NONCLIENTMETRICS {
  UINT cbSize = sizeof(NONCLIENTMETRICS);
  int iBorderWidth = 0;
  int iScrollWidth = 0;
  int iScrollHeight = 0;
  int iCaptionWidth = 0;
  int iCaptionHeight = 0;
  std::string lfCaptionFontName;
  int lfCaptionFontHeight = 0;
  bool lfCaptionFontBold = false;
  int iSmCaptionWidth = 0;
  int iSmCaptionHeight = 0;
  std::string lfSmCaptionFontName;
  int lfSmCaptionFontHeight = 0;
  int iMenuWidth = 0;
  int iMenuHeight = 0;
  std::string lfMenuFontName;
  int lfMenuFontHeight = 0;
  std::string lfStatusFontName;
  int lfStatusFontHeight = 0;
  std::string lfMessageFontName;
  int lfMessageFontHeight = 0;
};

/// Heads every WM_NOTIFY: who sends and what happened.
struct NMHDR {
  HWND hwndFrom = 0;
  UINT_PTR idFrom = 0;
  UINT code = 0;
};

/// WM_DRAWITEM: what an owner-drawn control or menu item asks its owner to paint.
struct DRAWITEMSTRUCT {
  UINT CtlType = 0;  ///< ODT_
  UINT_PTR CtlID = 0;
  UINT itemID = 0;      ///< the item; UINT(-1) for none (an empty list)
  UINT itemAction = 0;  ///< ODA_ bits
  UINT itemState = 0;   ///< ODS_ bits
  HWND hwndItem = 0;    ///< the control, or the menu of a menu item
  HDC hDC = 0;
  RECT rcItem;
  UINT_PTR itemData = 0;
};

/// WM_MEASUREITEM: the owner fills in the size of an item.
struct MEASUREITEMSTRUCT {
  UINT CtlType = 0;
  UINT_PTR CtlID = 0;  ///< a control's window identifier, which for a class-library control is its handle
  UINT itemID = 0;
  UINT itemWidth = 0;
  UINT itemHeight = 0;
  UINT_PTR itemData = 0;
};

/// WM_DELETEITEM: an item of a list or combo box is going.
struct DELETEITEMSTRUCT {
  UINT CtlType = 0;
  UINT_PTR CtlID = 0;
  UINT itemID = 0;
  HWND hwndItem = 0;
  UINT_PTR itemData = 0;
};

/// WM_COMPAREITEM: the owner orders two items of a sorted owner-drawn list (-1, 0 or 1).
struct COMPAREITEMSTRUCT {
  UINT CtlType = 0;
  UINT_PTR CtlID = 0;
  HWND hwndItem = 0;
  UINT itemID1 = 0;
  UINT_PTR itemData1 = 0;
  UINT itemID2 = 0;
  UINT_PTR itemData2 = 0;
  DWORD dwLocaleId = 0;
};

}  // namespace zyk::win
