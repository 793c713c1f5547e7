/*
 * Plays the user for a test: each simulated act becomes display events queued on the headless
 * display, and the message loop then runs on the calling thread until it is empty, so the effects
 * can be checked when the call returns. Input made inside the display's idle handler is normally
 * only queued, for the program's waiting loop to take. Construction installs the display and
 * switches timers to a stepped clock; destruction clears windows and messages before undoing both.
 * Advance moves the display's clock and the timer clock together.
 */
#include <zyk/platform/display/headless/test_driver.h>

#include <algorithm>
#include <stdexcept>

#include <zyk/platform/gdi/bitmaps/png.h>
#include <zyk/platform/gdi/dc/surface.h>
#include <zyk/platform/system/time/timer_clock.h>

#include <zyk/platform/user/user.h>

namespace zyk::display {

using namespace zyk::user;

TestDriver::TestDriver() {
  auto display = std::make_unique<HeadlessDisplay>();
  // Taken before the move below, which leaves the local pointer empty; the installed display is
  // not owned here.
  display_ = display.get();
  InstallDisplay(std::move(display));
  win::UseSteppedTimerClock(true);
}

TestDriver::~TestDriver() {
  // Windows a failed test left behind go first; they must not outlive their display.
  std::vector<win::HWND> left;
  // The handles are collected first, so that no window is destroyed while the enumeration still
  // walks over them.
  win::EnumWindows(
      [](win::HWND h, win::LPARAM p) {
        reinterpret_cast<std::vector<win::HWND>*>(p)->push_back(h);
        return win::TRUE;
      },
      reinterpret_cast<win::LPARAM>(&left));
  for (win::HWND h : left) {
    // An exception leaving a destructor would end the whole test run; catching it here also lets
    // the remaining windows have their turn.
    try {
      win::DestroyWindow(h);
    } catch (...) {
    }
  }
  // Leftover messages are removed without being dispatched, a quit message among them, so the next
  // test does not start with them.
  win::MSG m;
  while (win::PeekMessage(&m, 0, 0, 0, win::PM_REMOVE)) {
  }
  UninstallDisplay();
  win::UseSteppedTimerClock(false);
}

// Relies on Picture giving packed rows of the screen's width: at 1280 pixels, row 2 starts at
// 2560.
bool TestDriver::SavePng(const std::string& path) const {
  std::vector<uint32_t> picture = display_->Picture();
  TRect screen = display_->ScreenRect();
  gdi::Surface surface(screen.Width(), screen.Height());
  for (int y = 0; y < screen.Height(); ++y)
    std::copy_n(picture.begin() + static_cast<ptrdiff_t>(y) * screen.Width(), screen.Width(), surface.Row(y));
  return gdi::SavePng(surface, path);
}

void TestDriver::Inject(DisplayEvent e) {
  display_->Inject(std::move(e));
  // From the idle handler a waiting loop of the program takes the input; a loop of ours would steal it.
  if (!display_->InIdle()) Pump();
}

void TestDriver::Pump() {
  win::MSG m;
  // A program that keeps posting messages to itself ends in the exception below instead of hanging
  // the test.
  for (int guard = 0; guard < 100000; ++guard) {
    if (!win::PeekMessage(&m, 0, 0, 0, win::PM_REMOVE)) return;
    if (m.message == win::WM_QUIT) {
      // PeekMessage has already removed the quit, hence the new post with the same exit code.
      // Looping on would only fetch it again.
      win::PostQuitMessage(static_cast<int>(m.wParam));  // leave it for the test's own loop
      return;
    }
    win::TranslateMessage(&m);
    win::DispatchMessage(&m);
  }
  throw std::runtime_error("the message loop never ran empty");
}

void TestDriver::Advance(uint64_t ms) {
  // In steps of the shortest timer interval, so that each tick arrives.
  constexpr uint64_t kStep = 10;
  // 25 ms run as 10, 10 and 5, with the loop emptied after each; 0 does nothing, not even a Pump.
  // Both clocks move before Pump, so handlers see them agree.
  while (ms > 0) {
    uint64_t step = ms < kStep ? ms : kStep;
    display_->Advance(step);
    win::AdvanceTimerClock(step);  // workers' and multimedia timers' ticks, settled before the loop runs
    ms -= step;
    Pump();
  }
}

TPoint TestDriver::ScreenPoint(win::HWND hwnd, TPoint client) {
  win::ClientToScreen(hwnd, &client);
  return client;
}

static DisplayEvent Pointer(DisplayEvent::Kind kind, TPoint at, int button) {
  DisplayEvent e;
  e.kind = kind;
  e.point = at;
  e.button = button;
  return e;
}

bool TestDriver::DropFiles(TPoint screen, std::vector<std::string> files) {
  const user::DisplayWindow window = display_->WindowAt(screen);
  const HeadlessDisplay::WindowInfo* info = display_->Info(window);
  if (!info || !info->acceptsFiles) return false;
  DisplayEvent e;
  e.kind = DisplayEvent::FilesDropped;
  e.window = window;
  e.point = screen;
  e.files = std::move(files);
  Inject(std::move(e));
  return true;
}

// The window is looked up once, since after the first place it may no longer lie under the point;
// pass the result to EndWindowManagerMove. One event is reused, and each place is injected
// separately, so outside the idle handler the program deals with it before the next.
user::DisplayWindow TestDriver::WindowManagerMove(TPoint screen, const std::vector<TRect>& places) {
  const user::DisplayWindow window = display_->WindowAt(screen);
  if (!window) return 0;
  DisplayEvent e;
  e.kind = DisplayEvent::MoveSizeStarted;
  e.window = window;
  Inject(e);
  e.kind = DisplayEvent::Configured;
  for (const TRect& place : places) {
    e.bounds = place;
    Inject(e);
  }
  return window;
}

void TestDriver::EndWindowManagerMove(user::DisplayWindow window) {
  DisplayEvent e;
  e.kind = DisplayEvent::MoveSizeEnded;
  e.window = window;
  Inject(e);
}

void TestDriver::ChangeScreen(TRect screen, TRect workArea) {
  // Set before the event goes out, so that a handler asking the display gets the new sizes. The
  // event itself carries only the screen, not the work area.
  display_->SetScreen(screen, workArea);
  DisplayEvent e;
  e.kind = DisplayEvent::ScreenChanged;
  e.bounds = screen;
  Inject(std::move(e));
}

void TestDriver::MoveTo(TPoint screen) { Inject(Pointer(DisplayEvent::MouseMove, screen, 0)); }
void TestDriver::Press(int button) { Inject(Pointer(DisplayEvent::ButtonDown, display_->CursorPos(), button)); }
void TestDriver::Release(int button) { Inject(Pointer(DisplayEvent::ButtonUp, display_->CursorPos(), button)); }

void TestDriver::Click(TPoint screen, int button) {
  // This places the pointer without queuing an event, so no mouse move comes before the press.
  display_->SetCursorPos(screen);
  Press(button);
  Release(button);
}

// Neither click advances the test clock, so the driver puts no time between the two presses.
void TestDriver::DoubleClick(TPoint screen, int button) {
  Click(screen, button);
  Click(screen, button);
}

void TestDriver::Drag(TPoint from, TPoint to, int steps) {
  display_->SetCursorPos(from);
  // The whole gesture is queued before the loop runs: a handler that answers the press with its
  // own loop until the release then finds the moves and the release waiting.
  display_->Inject(Pointer(DisplayEvent::ButtonDown, from, 1));
  // Multiplying before dividing makes the last move land exactly on the target: from 0 to 10 in 4
  // steps gives 2, 5, 7, 10. With 0 steps only the press and release remain.
  for (int i = 1; i <= steps; ++i)
    display_->Inject(Pointer(DisplayEvent::MouseMove,
                             {from.X + (to.X - from.X) * i / steps, from.Y + (to.Y - from.Y) * i / steps}, 0));
  display_->Inject(Pointer(DisplayEvent::ButtonUp, to, 1));
  Pump();
}

void TestDriver::Wheel(int notches) {
  DisplayEvent e = Pointer(DisplayEvent::Wheel, display_->CursorPos(), 0);
  // WHEEL_DELTA is 120, so 2 notches give 240 and -1 gives -120.
  e.delta = notches * win::WHEEL_DELTA;
  Inject(e);
}

void TestDriver::KeyDown(int vk, const std::string& text, bool repeat) {
  DisplayEvent e;
  e.kind = DisplayEvent::KeyDown;
  e.vk = vk;
  // The scan code is simply the low byte of the virtual key; KeyUp derives it the same way, so
  // both halves of a press agree.
  e.scan = vk & 0xFF;
  e.text = text;
  e.repeat = repeat;
  Inject(e);
}

void TestDriver::DeadKey(int vk, const std::string& accent) {
  DisplayEvent e;
  e.kind = DisplayEvent::KeyDown;
  e.vk = vk;
  e.scan = vk & 0xFF;
  e.text = accent;
  e.dead = true;
  Inject(e);
  KeyUp(vk);
}

void TestDriver::KeyUp(int vk) {
  DisplayEvent e;
  e.kind = DisplayEvent::KeyUp;
  e.vk = vk;
  e.scan = vk & 0xFF;
  Inject(e);
}

static std::string PlainText(int vk) {
  // Letter keys type lower case without Shift: 'A' is 65, and 65 + 32 is 'a'. Keys not listed
  // here, such as the arrows, carry no text.
  if (vk >= 'A' && vk <= 'Z') return std::string(1, static_cast<char>(vk + 32));
  if (vk >= '0' && vk <= '9') return std::string(1, static_cast<char>(vk));
  if (vk == win::VK_SPACE) return " ";
  if (vk == win::VK_DELETE) return "\x7f";  // as X11 reports it; the layer drops it
  return {};
}

void TestDriver::Key(int vk) {
  KeyDown(vk, PlainText(vk));
  KeyUp(vk);
}

void TestDriver::Type(const std::string& utf8) {
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    // The lead byte tells the length of a UTF-8 character: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4
    // is 14, so three. The text must be valid UTF-8, as any other lead byte from 0x80 up counts as
    // four.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    std::string ch = utf8.substr(i, n);
    i += n;
    if (c >= 'a' && c <= 'z') {
      // Virtual keys of letters are the capitals' codes, so 'a', 97, is sent as key 65 with its
      // own text.
      KeyDown(c - 32, ch);
      KeyUp(c - 32);
    } else if (c >= 'A' && c <= 'Z') {
      KeyDown(win::VK_LSHIFT);
      KeyDown(c, ch);
      KeyUp(c);
      KeyUp(win::VK_LSHIFT);
    } else if ((c >= '0' && c <= '9') || c == ' ') {
      KeyDown(c, ch);
      KeyUp(c);
    } else {
      // No key goes down or up for these. A newline or tab comes here too and arrives as text; use
      // Key to press Enter or Tab.
      DisplayEvent e;
      e.kind = DisplayEvent::Text;
      e.text = ch;
      Inject(e);
    }
  }
}

}  // namespace zyk::display
