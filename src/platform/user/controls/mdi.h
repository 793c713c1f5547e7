// Windows inside a window: the MDI client ("MDICLIENT") that holds the child windows of a frame window, keeps one
// of them active, maximises, cascades, tiles and arranges them.
#pragma once

#include <zyk/platform/user/types.h>

namespace zyk::win {

/// What CreateWindowEx of an "MDICLIENT" passes as its last argument.
struct CLIENTCREATESTRUCT {
  HANDLE hWindowMenu = 0;
  UINT idFirstChild = 0;
};

/// What WM_MDICREATE carries: a child window to make in the client.
struct MDICREATESTRUCT {
  const char* szClass = nullptr;
  const char* szTitle = nullptr;
  HANDLE hOwner = 0;
  int x = CW_USEDEFAULT, y = CW_USEDEFAULT, cx = CW_USEDEFAULT, cy = CW_USEDEFAULT;
  DWORD style = 0;
  LPARAM lParam = 0;
};

constexpr UINT MDITILE_VERTICAL = 0x0000, MDITILE_HORIZONTAL = 0x0001, MDITILE_SKIPDISABLED = 0x0002;
constexpr const char* kMdiClientClass = "MDICLIENT";

/// The default handling of an MDI frame window's messages: what DefWindowProc does, and focus to the active child.
LRESULT DefFrameProc(HWND frame, HWND client, UINT msg, WPARAM wParam, LPARAM lParam);
/// The default handling of an MDI child window's messages: activation, maximising, minimising and closing go
/// through its client.
LRESULT DefMDIChildProc(HWND child, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace zyk::win
