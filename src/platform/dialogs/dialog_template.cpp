#include <zyk/platform/dialogs/dialog_template.h>

#include <cstring>

#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/sys_colors.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

namespace {

/// Reads little-endian words of a template, never past its end.
class TemplateReader {
 public:
  TemplateReader(const void* data, size_t size) : data_(static_cast<const uint8_t*>(data)), size_(size) {}
  bool ok() const { return ok_; }
  size_t at() const { return at_; }
  void Align(size_t to) { at_ = (at_ + to - 1) / to * to; }
  void Skip(size_t n) {
    if (n > size_ || at_ > size_ - n) ok_ = false;
    at_ += n;
  }
  uint16_t Word() {
    uint8_t b[2] = {};
    Bytes(b, 2);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
  }
  uint32_t DWord() {
    const uint32_t low = Word();
    return low | (static_cast<uint32_t>(Word()) << 16);
  }
  /// A zero-ended UTF-16 text, as UTF-8.
  std::string Text() {
    std::string out;
    while (ok_) {
      uint32_t c = Word();
      if (c == 0) break;
      if (c >= 0xD800 && c < 0xDC00) {
        const uint32_t low = Word();
        c = low >= 0xDC00 && low < 0xE000 ? 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00) : 0xFFFD;
      }
      AppendUtf8(out, static_cast<char32_t>(c));  // a lone low surrogate becomes U+FFFD there
    }
    return out;
  }
  /// A menu, class or title: nothing, an ordinal, or a text; `ordinal` is set for the second.
  std::string NameOrOrdinal(uint16_t* ordinal) {
    if (ordinal) *ordinal = 0;
    if (at_ + 2 <= size_ && data_[at_] == 0 && data_[at_ + 1] == 0) {
      Skip(2);
      return {};
    }
    if (at_ + 2 <= size_ && data_[at_] == 0xFF && data_[at_ + 1] == 0xFF) {
      Skip(2);
      const uint16_t value = Word();
      if (ordinal) *ordinal = value;
      return {};
    }
    return Text();
  }

 private:
  void Bytes(uint8_t* out, size_t n) {
    if (n > size_ || at_ > size_ - n) {
      ok_ = false;
      at_ = size_;
      return;
    }
    std::memcpy(out, data_ + at_, n);
    at_ += n;
  }
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
  bool ok_ = true;
};

win::RECT UnitsRect(TemplateReader& r) {
  const auto x = static_cast<int16_t>(r.Word()), y = static_cast<int16_t>(r.Word());
  const auto cx = static_cast<int16_t>(r.Word()), cy = static_cast<int16_t>(r.Word());
  return win::RECT{x, y, x + cx, y + cy};
}

std::string PredefinedClass(uint16_t atom) {
  switch (atom) {
    case win::kButtonAtom:
      return "BUTTON";
    case win::kEditAtom:
      return "EDIT";
    case win::kStaticAtom:
      return "STATIC";
    default:
      return {};
  }
}

win::LRESULT DialogWindowProc(win::HWND dialog, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  return win::DefDlgProc(dialog, msg, wParam, lParam);
}

/// A static item: a placeholder or a line of text on the dialog's face.
win::LRESULT StaticWindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  if (msg == win::WM_PAINT) {
    win::PAINTSTRUCT ps;
    const win::HDC dc = win::BeginPaint(hwnd, &ps);
    win::RECT r;
    win::GetClientRect(hwnd, &r);
    win::FillRect(dc, &r, win::GetSysColorBrush(win::COLOR_BTNFACE));
    const std::string text = win::GetWindowText(hwnd);
    win::SetBkMode(dc, win::TRANSPARENT);
    win::DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, win::DT_LEFT | win::DT_WORDBREAK);
    win::EndPaint(hwnd, &ps);
    return 0;
  }
  return win::DefWindowProc(hwnd, msg, wParam, lParam);
}

void RegisterClasses() {
  static const bool done = [] {
    win::WNDCLASSEX dialog{};
    dialog.lpfnWndProc = &DialogWindowProc;
    dialog.cbWndExtra = win::DLGWINDOWEXTRA;
    dialog.hbrBackground = win::GetSysColorBrush(win::COLOR_BTNFACE);
    dialog.lpszClassName = win::kDialogClass;
    win::RegisterClassEx(&dialog);
    win::WNDCLASSEX label{};
    label.lpfnWndProc = &StaticWindowProc;
    label.lpszClassName = "STATIC";
    win::RegisterClassEx(&label);
    return true;
  }();
  (void)done;
}

}  // namespace

bool ParseDialogTemplate(const void* data, size_t size, TDialogTemplate& out) {
  if (!data) return false;
  TemplateReader r(data, size);
  out = {};
  out.style = r.DWord();
  out.exStyle = r.DWord();
  const uint16_t count = r.Word();
  out.bounds = UnitsRect(r);
  r.NameOrOrdinal(nullptr);  // menu: dialogs inside others have none
  r.NameOrOrdinal(nullptr);  // class: always the dialog class here
  out.title = r.NameOrOrdinal(nullptr);
  if (out.style & win::DS_SETFONT) {
    r.Word();  // point size
    r.Text();  // face: the dialogs draw in the system's font
  }
  for (uint16_t i = 0; i < count && r.ok(); ++i) {
    r.Align(4);
    TDialogTemplateItem item;
    item.style = r.DWord();
    item.exStyle = r.DWord();
    item.bounds = UnitsRect(r);
    item.id = r.Word();
    uint16_t atom = 0;
    item.className = r.NameOrOrdinal(&atom);
    if (atom) item.className = PredefinedClass(atom);
    item.title = r.NameOrOrdinal(nullptr);
    r.Skip(r.Word());  // creation data
    out.items.push_back(std::move(item));
  }
  return r.ok();
}

win::HWND CreateChildDialog(const TDialogTemplate& tmpl, win::HWND parent, win::DLGPROC proc) {
  RegisterClasses();
  win::RECT r = tmpl.bounds;
  win::MapDialogRect(parent, &r);
  const win::DWORD style = (tmpl.style | win::WS_CHILD) & ~(win::WS_POPUP | win::WS_CAPTION | win::WS_VISIBLE);
  const win::HWND dialog = win::CreateWindowEx(tmpl.exStyle, win::kDialogClass, tmpl.title.c_str(), style, r.Left,
                                               r.Top, r.Right - r.Left, r.Bottom - r.Top, parent, 0, 0, nullptr);
  if (!dialog) return 0;
  win::SetWindowLongPtr(dialog, win::DWLP_DLGPROC, reinterpret_cast<win::LONG_PTR>(proc));
  for (const TDialogTemplateItem& item : tmpl.items) {
    win::RECT b = item.bounds;
    win::MapDialogRect(dialog, &b);
    const win::HWND child =
        item.className.empty()
            ? 0
            : win::CreateWindowEx(item.exStyle, item.className.c_str(), item.title.c_str(), item.style | win::WS_CHILD,
                                  b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top, dialog, 0, 0, nullptr);
    // An item of a class that no one registered makes no dialog: a half-built one would not be what was asked.
    if (!child) {
      win::DestroyWindow(dialog);
      return 0;
    }
    win::SetWindowLongPtr(child, win::GWLP_ID, item.id);
  }
  return dialog;
}

}  // namespace zyk

namespace zyk::win {

BOOL MapDialogRect(HWND, RECT* rect) {
  if (!rect) return FALSE;
  const LONG units = GetDialogBaseUnits();
  const int bx = LOWORD(units), by = HIWORD(units);
  rect->Left = rect->Left * bx / 4;
  rect->Right = rect->Right * bx / 4;
  rect->Top = rect->Top * by / 8;
  rect->Bottom = rect->Bottom * by / 8;
  return TRUE;
}

LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  const auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtr(dialog, DWLP_DLGPROC));
  if (proc) {
    SetWindowLongPtr(dialog, DWLP_MSGRESULT, 0);
    if (const INT_PTR handled = proc(dialog, msg, wParam, lParam)) {
      // A notification's answer is what the procedure left in the window, or its own.
      if (msg == WM_NOTIFY) {
        const LONG_PTR stored = GetWindowLongPtr(dialog, DWLP_MSGRESULT);
        return stored ? stored : handled;
      }
      return handled;
    }
  }
  if (msg == WM_INITDIALOG || msg == WM_NOTIFY || msg == WM_COMMAND) return 0;
  return DefWindowProc(dialog, msg, wParam, lParam);
}

}  // namespace zyk::win
