/*
 * Sends a control's notifications and owner-draw requests to its parent window with SendMessage,
 * which returns only once the parent has handled them, so a request's answer can be read straight
 * after the call.
 */
#include <zyk/platform/vcl/stdctrls/notifications.h>

#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

win::UINT_PTR ControlId(win::HWND window) {
  return static_cast<win::UINT_PTR>(win::GetWindowLongPtr(window, win::GWLP_ID));
}

bool NotifyParent(TWinControl& control, win::WORD code) {
  if (!control.HandleAllocated()) return false;
  const win::HWND window = control.Handle();
  const win::HWND parent = win::GetParent(window);
  if (!parent) return false;
  const auto id = static_cast<win::WORD>(win::GetWindowLongPtr(window, win::GWLP_ID));
  // The identifier goes in the low word and the code in the high word, where NotificationCode
  // reads it. The DWORD cast keeps a code with its top bit set from being sign-extended into a
  // 64-bit WPARAM.
  win::SendMessage(parent, win::WM_COMMAND, static_cast<win::WPARAM>(static_cast<win::DWORD>(win::MAKELONG(id, code))),
                   static_cast<win::LPARAM>(window));
  return true;
}

void RequestDrawItem(win::HWND window, win::DRAWITEMSTRUCT& request) {
  if (const win::HWND parent = win::GetParent(window))
    win::SendMessage(parent, win::WM_DRAWITEM, request.CtlID, reinterpret_cast<win::LPARAM>(&request));
}

void RequestMeasureItem(win::HWND window, win::MEASUREITEMSTRUCT& request) {
  if (const win::HWND parent = win::GetParent(window))
    win::SendMessage(parent, win::WM_MEASUREITEM, request.CtlID, reinterpret_cast<win::LPARAM>(&request));
}

}  // namespace zyk
