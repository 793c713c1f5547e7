#include <zyk/platform/user/controls/common_controls.h>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::win {

namespace {

/// The low bits of SC_SIZE that name the corner taken hold of.
constexpr WPARAM kSizeBottomRight = 8;

/// The square at the bottom-right corner of the bar's client area that sizes the form.
TRect GripRect(HWND hwnd) {
  TRect client;
  GetClientRect(hwnd, &client);
  const int size = GetSystemMetrics(SM_CXVSCROLL);
  return {client.Right - size, client.Bottom - size, client.Right, client.Bottom};
}

/// The top-level window that the grip sizes, or 0 when none may be sized by it now: the bar needs the grip style,
/// and the window a sizing frame and no maximised state.
HWND SizedWindow(HWND hwnd) {
  if (!(GetWindowLongPtr(hwnd, GWL_STYLE) & SBARS_SIZEGRIP)) return 0;
  const HWND root = GetAncestor(hwnd, GA_ROOT);
  if (!root || root == hwnd || IsZoomed(root) || IsIconic(root)) return 0;
  if (!(GetWindowLongPtr(root, GWL_STYLE) & WS_THICKFRAME)) return 0;
  return root;
}

LRESULT CALLBACK_StatusBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCHITTEST: {
      TPoint at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ScreenToClient(hwnd, &at);
      const TRect grip = GripRect(hwnd);
      if (SizedWindow(hwnd) && PtInRect(&grip, at)) return HTBOTTOMRIGHT;
      break;
    }
    case WM_NCLBUTTONDOWN:
      // The grip sizes the form that the bar lies in, not the bar.
      if (wParam == HTBOTTOMRIGHT) {
        if (const HWND root = SizedWindow(hwnd)) SendMessage(root, WM_SYSCOMMAND, SC_SIZE + kSizeBottomRight, lParam);
        return 0;
      }
      break;
    default:
      break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
  if (!init || init->dwSize != sizeof(INITCOMMONCONTROLSEX) || !(init->dwICC & ICC_BAR_CLASSES)) return FALSE;
  WNDCLASSEX existing;
  if (GetClassInfoEx(0, STATUSCLASSNAME, &existing)) return TRUE;
  WNDCLASSEX wc;
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = &CALLBACK_StatusBarProc;
  wc.lpszClassName = STATUSCLASSNAME;
  wc.hCursor = LoadCursor(0, 32512);  // IDC_ARROW
  return RegisterClassEx(&wc) != 0;
}

}  // namespace zyk::win
