/*
 * Records each message that reaches windows of the "Recorder" class and turns the record into
 * lists a test can compare. RecordingProc appends to a static log, then lets a test's hook answer
 * before the default handling runs. SetUp installs a fresh driver, an empty log and the window
 * class; Make creates windows, and Messages and Trace read the log back, filtered but still in
 * arrival order. Names are resolved only when Trace runs, not when a message is logged.
 */
#include "user_fixture.h"

namespace zyk::test {

using namespace zyk::win;

// Static because a window procedure is a plain function with no fixture object to reach; the state
// therefore outlives a single test and has to be reset around each one.
std::vector<Received> UserTest::log;
std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)> UserTest::hook;

// Logs before anything handles the message, so messages the hook swallows still appear, and
// messages sent from within the handling follow the one that caused them.
LRESULT RecordingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  UserTest::log.push_back({h, m, w, l});
  if (UserTest::hook) {
    LRESULT answer = 0;
    // The answer counts only when the hook returns true; on false it is dropped and the default
    // procedure decides.
    if (UserTest::hook(h, m, w, l, answer)) return answer;
  }
  return DefWindowProc(h, m, w, l);
}

void UserTest::SetUp() {
  driver_ = std::make_unique<display::TestDriver>();
  // Borrowed pointer: driver_ keeps ownership, so ui is good only until driver_ is reset.
  ui = driver_.get();
  log.clear();
  hook = nullptr;
  WNDCLASSEX wc;
  // Without this style a window gets a second WM_LBUTTONDOWN in place of WM_LBUTTONDBLCLK.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = RecordingProc;
  // A class background may be a system colour index plus one, which keeps index 0 distinct from no
  // brush.
  wc.hbrBackground = COLOR_WINDOW + 1;
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  wc.lpszClassName = "Recorder";
  wc.cbWndExtra = 16;
  RegisterClassEx(&wc);
}

void UserTest::TearDown() {
  // Cleared first, since a hook may capture locals of the test body, which are gone by now;
  // messages arriving during the teardown must not call it.
  hook = nullptr;
  driver_.reset();
  UnregisterClass("Recorder", 0);
  // Last, so that anything logged while the driver and class go away is dropped too.
  log.clear();
}

// Takes edges and passes on a size: left 10, right 110 gives a width of 100. A failed creation
// marks the test as failed but still returns 0, so the caller carries on.
HWND UserTest::Make(DWORD style, TRect b, HWND parent, DWORD exStyle, const char* cls) {
  HWND h = CreateWindowEx(exStyle, cls, "", style, b.Left, b.Top, b.Width(), b.Height(), parent, 0, 0, nullptr);
  EXPECT_NE(h, 0u);
  return h;
}

// An empty list lets every message through, and a zero window means any window. With A:WM_SIZE,
// B:WM_SIZE, A:WM_PAINT logged, asking for WM_SIZE from A yields one entry.
std::vector<UINT> UserTest::Messages(std::initializer_list<UINT> only, HWND from) const {
  std::vector<UINT> out;
  for (const Received& r : log) {
    if (from && r.hwnd != from) continue;
    if (only.size() && std::find(only.begin(), only.end(), r.msg) == only.end()) continue;
    out.push_back(r.msg);
  }
  return out;
}

// The first match wins. A window named after its creation still has its creation messages shown
// under that name.
std::string UserTest::Name(HWND h) const {
  for (auto& [hwnd, name] : names)
    if (hwnd == h) return name;
  return "?";
}

// Expected traces are compared with these spellings, some shorter than the constant, as POSCHANGED
// is. A message missing from the table appears as its decimal number, such as "1024".
static std::string MessageName(UINT m) {
  static const std::pair<UINT, const char*> kNames[] = {{WM_CREATE, "CREATE"},
                                                        {WM_DESTROY, "DESTROY"},
                                                        {WM_NCDESTROY, "NCDESTROY"},
                                                        {WM_SETFOCUS, "SETFOCUS"},
                                                        {WM_KILLFOCUS, "KILLFOCUS"},
                                                        {WM_ACTIVATE, "ACTIVATE"},
                                                        {WM_NCACTIVATE, "NCACTIVATE"},
                                                        {WM_ACTIVATEAPP, "ACTIVATEAPP"},
                                                        {WM_MOUSEACTIVATE, "MOUSEACTIVATE"},
                                                        {WM_NCHITTEST, "NCHITTEST"},
                                                        {WM_SETCURSOR, "SETCURSOR"},
                                                        {WM_MOUSEMOVE, "MOUSEMOVE"},
                                                        {WM_LBUTTONDOWN, "LBUTTONDOWN"},
                                                        {WM_LBUTTONUP, "LBUTTONUP"},
                                                        {WM_LBUTTONDBLCLK, "LBUTTONDBLCLK"},
                                                        {WM_KEYDOWN, "KEYDOWN"},
                                                        {WM_KEYUP, "KEYUP"},
                                                        {WM_CHAR, "CHAR"},
                                                        {WM_SYSKEYDOWN, "SYSKEYDOWN"},
                                                        {WM_SYSKEYUP, "SYSKEYUP"},
                                                        {WM_SYSCHAR, "SYSCHAR"},
                                                        {WM_ERASEBKGND, "ERASEBKGND"},
                                                        {WM_PAINT, "PAINT"},
                                                        {WM_NCPAINT, "NCPAINT"},
                                                        {WM_SIZE, "SIZE"},
                                                        {WM_MOVE, "MOVE"},
                                                        {WM_SHOWWINDOW, "SHOWWINDOW"},
                                                        {WM_WINDOWPOSCHANGING, "POSCHANGING"},
                                                        {WM_WINDOWPOSCHANGED, "POSCHANGED"},
                                                        {WM_CAPTURECHANGED, "CAPTURECHANGED"},
                                                        {WM_PARENTNOTIFY, "PARENTNOTIFY"},
                                                        {WM_TIMER, "TIMER"},
                                                        {WM_VSCROLL, "VSCROLL"},
                                                        {WM_SYSCOMMAND, "SYSCOMMAND"},
                                                        {WM_CLOSE, "CLOSE"},
                                                        {WM_MOUSEWHEEL, "MOUSEWHEEL"},
                                                        {WM_MOUSELEAVE, "MOUSELEAVE"},
                                                        {WM_NCLBUTTONDOWN, "NCLBUTTONDOWN"},
                                                        {WM_NCCREATE, "NCCREATE"},
                                                        {WM_NCCALCSIZE, "NCCALCSIZE"},
                                                        {WM_GETMINMAXINFO, "GETMINMAXINFO"},
                                                        {WM_ENABLE, "ENABLE"},
                                                        {WM_CANCELMODE, "CANCELMODE"}};
  for (auto& [n, name] : kNames)
    if (n == m) return name;
  return std::to_string(m);
}

// Gives entries such as "top:SIZE" for a window named top, or "?:SIZE" for an unnamed one. An
// empty list keeps everything.
std::vector<std::string> UserTest::Trace(std::initializer_list<UINT> only) const {
  std::vector<std::string> out;
  for (const Received& r : log) {
    if (only.size() && std::find(only.begin(), only.end(), r.msg) == only.end()) continue;
    out.push_back(Name(r.hwnd) + ":" + MessageName(r.msg));
  }
  return out;
}

}  // namespace zyk::test
