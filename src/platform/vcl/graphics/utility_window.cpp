/*
 * Gives code without a window of its own a hidden message-only window whose messages go to a
 * method. The method sits in a heap block that the window's user data points to; the window
 * procedure finds it there for each message and frees it when the window is destroyed.
 */
#include <zyk/platform/vcl/graphics/utility_window.h>

#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

namespace {

constexpr const char* kUtilityWindowClass = "TPUtilWindow";

struct Handler {
  TWndMethod method;
};

win::LRESULT UtilityWindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  auto* handler = reinterpret_cast<Handler*>(win::GetWindowLongPtr(hwnd, win::GWLP_USERDATA));
  // WM_NCDESTROY is the last message a window gets, so the block is freed here however the window
  // came to be destroyed.
  if (msg == win::WM_NCDESTROY && handler) {
    win::SetWindowLongPtr(hwnd, win::GWLP_USERDATA, 0);
    delete handler;
    handler = nullptr;
  }
  // Messages sent during CreateWindowEx arrive before the block is attached and take this path.
  if (!handler || !handler->method) return win::DefWindowProc(hwnd, msg, wParam, lParam);
  TMessage message{msg, wParam, lParam, 0};
  const TWndMethod method = handler->method;  // the window may be freed by the method
  method(message);
  return message.Result;
}

}  // namespace

win::HWND AllocateHWnd(TWndMethod method) {
  // A static local is initialised once, so the class is registered on the first call alone.
  static const bool registered = [] {
    win::WNDCLASSEX wc;
    wc.lpfnWndProc = &UtilityWindowProc;
    wc.lpszClassName = kUtilityWindowClass;
    win::RegisterClassEx(&wc);
    return true;
  }();
  (void)registered;
  const win::HWND window =
      win::CreateWindowEx(0, kUtilityWindowClass, "", 0, 0, 0, 0, 0, win::HWND_MESSAGE, 0, 0, nullptr);
  if (window) win::SetWindowLongPtr(window, win::GWLP_USERDATA, reinterpret_cast<win::LONG_PTR>(new Handler{method}));
  return window;
}

void DeallocateHWnd(win::HWND window) {
  if (!window || !win::IsWindow(window)) return;
  auto* handler = reinterpret_cast<Handler*>(win::GetWindowLongPtr(window, win::GWLP_USERDATA));
  // Emptied first, so that messages sent during destruction no longer reach the owner.
  if (handler) handler->method = {};
  win::DestroyWindow(window);
}

}  // namespace zyk
