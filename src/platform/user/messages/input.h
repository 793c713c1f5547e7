// Focus, activation, capture, the keyboard, the pointer, the caret and beeps.
#pragma once

#include <zyk/platform/system/shell/shell.h>
#include <zyk/platform/user/types.h>

namespace zyk::win {

HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();

HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
BOOL TrackMouseEvent(TRACKMOUSEEVENT* track);

/// Bit 15: down; bit 0: toggled (the lock keys).
int16_t GetKeyState(int vk);
int16_t GetAsyncKeyState(int vk);
BOOL GetKeyboardState(BYTE* states256);
BOOL SetKeyboardState(const BYTE* states256);
void keybd_event(BYTE vk, BYTE scan, DWORD flags, uintptr_t extra);
UINT MapVirtualKey(UINT code, UINT mapType);
int16_t VkKeyScan(char ch);

HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
HCURSOR LoadCursor(HINSTANCE instance, uintptr_t name);
/// Whether the handle is one of LoadCursor's stock shapes rather than a cursor the program made.
bool IsStockCursor(HCURSOR cursor);
BOOL GetCursorPos(POINT* out);
/// Kept inside the rectangle of ClipCursor.
BOOL SetCursorPos(int x, int y);
/// nullptr lets the cursor go; a cursor outside the rectangle is moved into it.
BOOL ClipCursor(const RECT* rect);
BOOL GetClipCursor(RECT* out);
int ShowCursor(BOOL show);
UINT GetDoubleClickTime();
BOOL SetDoubleClickTime(UINT ms);
BOOL SwapMouseButton(BOOL swap);

/// `bitmap` 0 is a solid caret; the caller keeps a bitmap it gives. Born hidden.
BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
BOOL ShowCaret(HWND hwnd);
BOOL HideCaret(HWND hwnd);
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(POINT* out);
UINT GetCaretBlinkTime();
BOOL SetCaretBlinkTime(UINT ms);

// MessageBeep is the system layer's (shell.h); it rings the display in use.

BOOL RegisterHotKey(HWND hwnd, int id, UINT modifiers, UINT vk);
BOOL UnregisterHotKey(HWND hwnd, int id);

}  // namespace zyk::win
