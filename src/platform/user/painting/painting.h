// Invalidation, painting, device contexts of windows, and scrolling.
#pragma once

#include <cstdint>

#include <zyk/platform/user/types.h>

namespace zyk::win {

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
/// Regions are in client coordinates; 0 means the whole client area.
BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase);
BOOL ValidateRgn(HWND hwnd, HRGN region);
/// Copies the update area (client coordinates) into `region`; the result's complexity.
int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase);
BOOL GetUpdateRect(HWND hwnd, RECT* out, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags);
/// One window at a time; 0 unlocks and repaints what was drawn meanwhile.
BOOL LockWindowUpdate(HWND hwnd);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);

/// GetDC(0) is the screen: this program's windows, readable and writable;
/// what it changed shows when it is released. GetDCEx(0, region, DCX_INTERSECTRGN)
/// is only the part of the screen in the region (screen coordinates): all that
/// it reads of the windows.
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags);
int ReleaseDC(HWND hwnd, HDC dc);
HWND WindowFromDC(HDC dc);
/// Moves pixels of a DC; the part uncovered is given back in `update`/`updateRect`.
BOOL ScrollDC(HDC dc, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update, RECT* updateRect);

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip);
int ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update, RECT* updateRect,
                   UINT flags);

}  // namespace zyk::win

namespace zyk::user {
/// The pixels of this program's windows copied into the pictures of screen DCs so far: what reading the screen cost.
uint64_t ScreenPixelsCopied();
}  // namespace zyk::user
