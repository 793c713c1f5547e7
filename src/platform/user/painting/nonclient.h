// The frame and caption, the metrics that describe them, scroll bars and the
// system settings.
#pragma once

#include <zyk/platform/user/types.h>

namespace zyk::win {

int GetSystemMetrics(int index);
BOOL SystemParametersInfo(UINT action, UINT param, void* value, UINT winIni);
/// Low word 8, high word 16.
LONG GetDialogBaseUnits();

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos);
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows);

/// Window coordinates, frame and caption included. The window takes the region
/// over and deletes the one it had; 0 removes it. It clips drawing and hits.
int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw);
/// Copies the window's region into `region`; ERROR when it has none.
int GetWindowRgn(HWND hwnd, HRGN region);

HMENU GetSystemMenu(HWND hwnd, BOOL revert);
BOOL DrawMenuBar(HWND hwnd);
BOOL FlashWindow(HWND hwnd, BOOL invert);

}  // namespace zyk::win
