// A window with an edit line, for driving under a real X server: it prints
// what happens to it, one line per event, so that a script can follow.
#include <cstdio>
#include <string>

#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/user/user.h>

using namespace zyk;
using namespace zyk::win;

namespace {

std::string g_text;
HWND g_edit = 0;

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

void Append(char32_t c) {
  if (c < 0x80) {
    g_text += static_cast<char>(c);
  } else if (c < 0x800) {
    g_text += static_cast<char>(0xC0 | (c >> 6));
    g_text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    g_text += static_cast<char>(0xE0 | (c >> 12));
    g_text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    g_text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

LRESULT EditProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  switch (m) {
    case WM_LBUTTONDOWN:
      SetFocus(h);
      Say("click " + std::to_string(GET_X_LPARAM(l)) + " " + std::to_string(GET_Y_LPARAM(l)));
      return 0;
    case WM_DEADCHAR: {
      std::string before = g_text;
      Append(static_cast<char32_t>(w));
      Say("deadchar " + g_text.substr(before.size()));
      g_text = before;
      return 0;
    }
    case WM_KEYDOWN:
      // F5 keeps the pointer inside the edit line, F6 frees it.
      if (w == VK_F5) {
        RECT r;
        GetWindowRect(h, &r);
        ClipCursor(&r);
        Say("clipped " + std::to_string(r.Left) + " " + std::to_string(r.Top) + " " + std::to_string(r.Right) + " " +
            std::to_string(r.Bottom));
        return 0;
      }
      if (w == VK_F6) {
        ClipCursor(nullptr);
        Say("freed");
        return 0;
      }
      return DefWindowProc(h, m, w, l);
    case WM_CHAR:
      if (w == 3) {
        user::SetClipboardText(g_text);
        Say("copied " + g_text);
      } else if (w == 22) {
        g_text += user::ClipboardText();
        Say("pasted " + g_text);
      } else if (w >= 32) {
        Append(static_cast<char32_t>(w));
        Say("text " + g_text);
      }
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      RECT r;
      GetClientRect(h, &r);
      r.Left += 4;
      SetBkMode(dc, TRANSPARENT);
      DrawText(dc, g_text.c_str(), static_cast<int>(g_text.size()), &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
      EndPaint(h, &ps);
      return 0;
    }
    default:
      return DefWindowProc(h, m, w, l);
  }
}

LRESULT FormProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  switch (m) {
    case WM_SIZE:
      Say("size " + std::to_string(LOWORD(l)) + " " + std::to_string(HIWORD(l)));
      if (g_edit) MoveWindow(g_edit, 10, 10, LOWORD(l) - 20, 24, TRUE);
      return 0;
    case WM_SYSCOMMAND: {
      char line[32];
      std::snprintf(line, sizeof line, "syscommand %x", static_cast<unsigned>(w));
      Say(line);
      return DefWindowProc(h, m, w, l);
    }
    case WM_CLOSE:
      Say("close");
      DestroyWindow(h);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProc(h, m, w, l);
  }
}

}  // namespace

int main() {
  desktop::UseDefaultDisplay();
  WNDCLASSEX form;
  form.style = CS_DBLCLKS;
  form.lpfnWndProc = FormProc;
  form.hbrBackground = COLOR_BTNFACE + 1;
  form.hCursor = LoadCursor(0, IDC_ARROW);
  form.lpszClassName = "ZykProbe";
  RegisterClassEx(&form);
  WNDCLASSEX edit;
  edit.lpfnWndProc = EditProc;
  edit.hbrBackground = COLOR_WINDOW + 1;
  // A cursor of the program's own drawing over the edit line: a 16 x 16 block, red and see-through.
  HBITMAP mask = CreateBitmap(16, 16, 1, 1, nullptr), color = CreateBitmap(16, 16, 1, 32, nullptr);
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, mask);
  PatBlt(dc, 0, 0, 16, 16, WHITENESS);
  PatBlt(dc, 4, 4, 8, 8, BLACKNESS);
  SelectObject(dc, color);
  PatBlt(dc, 0, 0, 16, 16, BLACKNESS);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT block{4, 4, 12, 12};
  FillRect(dc, &block, red);
  SelectObject(dc, old);
  DeleteObject(red);
  DeleteDC(dc);
  ICONINFO info;
  info.fIcon = FALSE;
  info.xHotspot = 8;
  info.yHotspot = 8;
  info.hbmMask = mask;
  info.hbmColor = color;
  edit.hCursor = CreateIconIndirect(&info);
  DeleteObject(mask);
  DeleteObject(color);
  edit.lpszClassName = "ZykProbeEdit";
  RegisterClassEx(&edit);
  HWND main = CreateWindowEx(0, "ZykProbe", "zyk probe", WS_OVERLAPPEDWINDOW, 100, 100, 420, 200, 0, 0, 0, nullptr);
  g_edit =
      CreateWindowEx(WS_EX_CLIENTEDGE, "ZykProbeEdit", "", WS_CHILD | WS_VISIBLE, 10, 10, 380, 24, main, 0, 0, nullptr);
  ShowWindow(main, SW_SHOW);
  UpdateWindow(main);
  Say("ready");
  MSG msg;
  while (GetMessage(&msg, 0, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  Say("exit");
  return static_cast<int>(msg.wParam);
}
