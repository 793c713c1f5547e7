/*
 * Fires a component's event from a system timer that posts to a hidden window. The window keeps a
 * pointer to its TTimer, through which WindowProc finds the object on each tick. Changes to the
 * settings go through UpdateTimer, which alone starts the system timer.
 */
#include <zyk/platform/vcl/stdctrls/timer.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {
constexpr char kTimerWindowClass[] = "ZykTimerWindow";
constexpr win::UINT_PTR kTimerId = 1;
}  // namespace

ZYK_CLASS_DEFINITION(TTimer)
void TTimer::Describe(ClassBuilder<TTimer>& c) {
  c.Published("Enabled", &TTimer::Enabled, &TTimer::SetEnabled).Default(true);
  c.Published("Interval", &TTimer::Interval, &TTimer::SetInterval).Default(1000u);
  c.Published("OnTimer", &TTimer::OnTimer);
}

void TTimer::Create(TComponent* owner) {
  Inherited::Create(owner);
  // A window class is registered once per process; the static makes later timers skip it.
  static const bool registered = [] {
    win::WNDCLASSEX wc;
    wc.lpfnWndProc = &TTimer::WindowProc;
    wc.lpszClassName = kTimerWindowClass;
    win::RegisterClassEx(&wc);
    return true;
  }();
  (void)registered;
  // A hidden window of its own, that only receives the timer's messages.
  window_ = win::CreateWindowEx(0, kTimerWindowClass, "", 0, 0, 0, 0, 0, win::HWND_MESSAGE, 0, 0, nullptr);
  if (!window_) throw EOutOfResources("Not enough timers available");
  // Messages sent while the window was being created found no pointer and went to DefWindowProc.
  win::SetWindowLongPtr(window_, win::GWLP_USERDATA, reinterpret_cast<win::LONG_PTR>(this));
  UpdateTimer();
}

void TTimer::Destroy() {
  if (window_) {
    win::KillTimer(window_, kTimerId);
    // Cleared first, so messages sent during DestroyWindow no longer reach this object.
    win::SetWindowLongPtr(window_, win::GWLP_USERDATA, 0);
    win::DestroyWindow(window_);
    window_ = 0;
  }
  Inherited::Destroy();
}

void TTimer::Loaded() {
  Inherited::Loaded();
  // UpdateTimer did nothing while loading, so the settings read take effect here, together.
  UpdateTimer();
}

win::LRESULT TTimer::WindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  auto* timer = reinterpret_cast<TTimer*>(win::GetWindowLongPtr(hwnd, win::GWLP_USERDATA));
  if (msg == win::WM_TIMER && timer && wParam == kTimerId) {
    try {
      timer->Timer();
    } catch (...) {
      // With an Application, the exception ends here and does not unwind through the system's
      // message dispatch.
      if (!Application) throw;
      Application->HandleException(timer);
    }
    return 0;
  }
  return win::DefWindowProc(hwnd, msg, wParam, lParam);
}

void TTimer::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  UpdateTimer();
}

void TTimer::SetInterval(uint32_t value) {
  if (value == interval_) return;
  interval_ = value;
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  if (!window_ || ComponentState().Contains(csLoading)) return;
  // A change starts a full new interval: going from 1000 to 200 ms, the next tick is 200 ms from
  // now.
  win::KillTimer(window_, kTimerId);
  // The handler may be set later: it is looked up at each tick.
  if (enabled_ && interval_ > 0 && !ComponentState().Contains(csDesigning))
    if (!win::SetTimer(window_, kTimerId, interval_, nullptr)) throw EOutOfResources("Not enough timers available");
}

}  // namespace zyk
