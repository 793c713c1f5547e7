// Window classes, windows, their tree, styles, longs, properties and placement.
#pragma once

#include <string>

#include <zyk/platform/gdi/shapes/rect.h>
#include <zyk/platform/user/types.h>

namespace zyk::win {

ATOM RegisterClassEx(const WNDCLASSEX* wc);
ATOM RegisterClass(const WNDCLASS* wc);
/// Fails while windows of the class live.
BOOL UnregisterClass(const char* className, HINSTANCE instance);
BOOL GetClassInfoEx(HINSTANCE instance, const char* className, WNDCLASSEX* out);
BOOL GetClassInfo(HINSTANCE instance, const char* className, WNDCLASS* out);
int GetClassName(HWND hwnd, char* buffer, int size);
std::string GetClassName(HWND hwnd);

HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
HWND CreateWindow(const char* className, const char* windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);

LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
LONG GetWindowLong(HWND hwnd, int index);
LONG SetWindowLong(HWND hwnd, int index, LONG value);
uintptr_t GetClassLongPtr(HWND hwnd, int index);
uintptr_t SetClassLongPtr(HWND hwnd, int index, LONG_PTR value);
WORD GetWindowWord(HWND hwnd, int index);

// The window keeps just the handle value: replacing or removing a property frees nothing that the
// handle stands for, which stays the caller's to release.
BOOL SetProp(HWND hwnd, const char* name, HANDLE data);
HANDLE GetProp(HWND hwnd, const char* name);
// Returns the value that was stored, so the caller can release what it refers to; 0 when there was
// none.
HANDLE RemoveProp(HWND hwnd, const char* name);
/// The same name always gives the same number, from $C000.
UINT RegisterWindowMessage(const char* name);

BOOL SetWindowText(HWND hwnd, const char* text);
int GetWindowText(HWND hwnd, char* buffer, int size);
int GetWindowTextLength(HWND hwnd);
std::string GetWindowText(HWND hwnd);

// Gives the owner for a window without WS_CHILD, so a result other than 0 does not prove that the
// window lies inside another.
HWND GetParent(HWND hwnd);
HWND GetAncestor(HWND hwnd, UINT flags);
// Returns the former parent, which is 0 for a window that was top-level, so 0 alone does not tell
// failure from success. A `newParent` of 0 makes the window top-level, with a buffer and display
// window of its own.
HWND SetParent(HWND hwnd, HWND newParent);
HWND GetWindow(HWND hwnd, UINT cmd);
HWND GetTopWindow(HWND hwnd);
// The desktop has no record of its own: it is 0, which GetTopWindow, FindWindowEx and SetParent
// take to mean the top level.
HWND GetDesktopWindow();
HWND FindWindow(const char* className, const char* windowName);
HWND FindWindowEx(HWND parent, HWND after, const char* className, const char* windowName);
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);
// Reaches descendants at every depth, unlike EnumWindows. The callback returns TRUE to go on;
// stopping early does not show in the result, which is FALSE only for a missing callback or an
// unknown parent.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param);
// Lists this program's top-level windows from the front, owned and hidden ones included; windows
// of other programs are found through FindWindowEx alone.
BOOL EnumWindows(WNDENUMPROC proc, LPARAM param);
BOOL EnumThreadWindows(DWORD threadId, WNDENUMPROC proc, LPARAM param);
DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId);
HWND WindowFromPoint(POINT screenPoint);
HWND ChildWindowFromPoint(HWND parent, POINT clientPoint);

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL BringWindowToTop(HWND hwnd);
// Window procedures may run before this returns, so a Window pointer taken earlier must be looked
// up again, as SetParent does.
BOOL ShowWindow(HWND hwnd, int cmd);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsWindowEnabled(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* out);
BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement);
BOOL GetWindowRect(HWND hwnd, RECT* out);
BOOL GetClientRect(HWND hwnd, RECT* out);
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);
BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu);

}  // namespace zyk::win
