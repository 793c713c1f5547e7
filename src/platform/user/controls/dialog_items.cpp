/*
 * Every lookup by identifier goes through GetDlgItem; the message and text calls then act on the
 * child it finds, and answer zero, FALSE or an empty string without one.
 */
#include <zyk/platform/user/controls/dialog_items.h>

#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::win {

HWND GetDlgItem(HWND dialog, int id) {
  // Siblings come topmost first, so of several children sharing an id the one highest in the
  // z-order wins.
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (GetWindowLongPtr(child, GWLP_ID) == id) return child;
  return 0;
}

int GetDlgCtrlID(HWND hwnd) { return static_cast<int>(GetWindowLongPtr(hwnd, GWLP_ID)); }

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
  const HWND item = GetDlgItem(dialog, id);
  return item ? SendMessage(item, msg, wParam, lParam) : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, const char* text) {
  const HWND item = GetDlgItem(dialog, id);
  return item ? SetWindowText(item, text) : FALSE;
}

UINT GetDlgItemText(HWND dialog, int id, char* buffer, int size) {
  // Emptied before the lookup, so that a missing item leaves an empty string and not the buffer's
  // old bytes.
  if (buffer && size > 0) buffer[0] = '\0';
  const HWND item = GetDlgItem(dialog, id);
  if (!item || !buffer || size <= 0) return 0;
  return static_cast<UINT>(GetWindowText(item, buffer, size));
}

std::string GetDlgItemText(HWND dialog, int id) {
  const HWND item = GetDlgItem(dialog, id);
  return item ? GetWindowText(item) : std::string();
}

}  // namespace zyk::win
