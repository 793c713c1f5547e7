#include <zyk/controls/timers/hi_timer.h>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/system/time/multimedia_timer.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {

constexpr char kTimerWindowClass[] = "ZykHiTimerWindow";
constexpr uint16_t kDefaultInterval = 1000;

// The worker whose Execute runs on this thread.
thread_local const TZYKThreadedTimer* currentWorker = nullptr;

bool ApplicationTerminated() { return Application && Application->Terminated(); }

}  // namespace

// The worker.

ZYK_CLASS_DEFINITION(TZYKThreadedTimer)
void TZYKThreadedTimer::Describe(ClassBuilder<TZYKThreadedTimer>&) {}

void TZYKThreadedTimer::Create(TZYKHiTimer* owner) {
  Inherited::Create(true);
  owner_ = owner;
  interval_ = kDefaultInterval;
}

void TZYKThreadedTimer::Stop() {
  owner_ = nullptr;
  Terminate();
  waiter_.Wake();
}

bool TZYKThreadedTimer::IsCurrentThread() const { return currentWorker == this; }

void TZYKThreadedTimer::Execute() {
  currentWorker = this;
  while (!Terminated()) {
    // Once the application is terminating the worker fires no more, but goes on sleeping rather than spinning.
    const bool fullTime = waiter_.Sleep(interval_);
    if (!fullTime || Terminated() || !owner_.load()) continue;
    Fire();
  }
  waiter_.Leave();
  currentWorker = nullptr;
}

void TZYKThreadedTimer::Fire() {
  TZYKHiTimer* owner = owner_;
  if (!owner || !owner->Enabled()) return;
  if (owner->Synchronize()) {
    // On the main thread, where a stop clears the owner: a tick that was on its way when it stopped does nothing.
    Inherited::Synchronize([this] {
      if (TZYKHiTimer* o = owner_; o && !Terminated() && !ApplicationTerminated()) o->Timer();
    });
  } else if (!ApplicationTerminated()) {
    // The stop of this worker waits for the tick to end, so the owner outlives it; it may stop from inside.
    owner->Timer();
  }
}

// The timer.

ZYK_CLASS_DEFINITION(TZYKHiTimer)
void TZYKHiTimer::Describe(ClassBuilder<TZYKHiTimer>& c) {
  using T = TZYKHiTimer;
  c.Property("About", &T::about_);
  c.Published("Enabled", &T::Enabled, &T::SetEnabled).Default(false);
  c.Published("Interval", &T::Interval, &T::SetInterval).Default(kDefaultInterval);
  c.Published("OnTimer", &T::onTimer_);  // bound by form files; Loaded arms the timer then
  c.Published("Synchronize", &T::Synchronize, &T::SetSynchronize).Default(true);
  c.Published("UseThread", &T::UseThread, &T::SetUseThread).Default(true);
  c.Published("ThreadPriority", &T::ThreadPriority, &T::SetThreadPriority).Default(tpNormal);
}

void TZYKHiTimer::Create(TComponent* owner) { Create(owner, kDefaultInterval); }

void TZYKHiTimer::Create(TComponent* owner, uint16_t interval) {
  Inherited::Create(owner);
  enabled_ = false;
  busy_ = false;
  win::TIMECAPS caps;
  win::timeGetDevCaps(&caps, sizeof(caps));
  minPeriod_ = static_cast<int32_t>(caps.wPeriodMin);
  maxPeriod_ = static_cast<int32_t>(caps.wPeriodMax);
  win::timeBeginPeriod(caps.wPeriodMin);
  interval_ = interval;
  window_ = 0;
  synchronize_ = true;
  useThread_ = true;
  threadPriority_ = tpNormal;
}

void TZYKHiTimer::Loaded() {
  Inherited::Loaded();
  UpdateTimer();
}

void TZYKHiTimer::Destroy() {
  onTimer_ = nullptr;  // nothing starts again
  StopSource();
  win::timeEndPeriod(static_cast<win::UINT>(minPeriod_));
  enabled_ = false;
  FreeWindow();
  Inherited::Destroy();
}

int32_t TZYKHiTimer::GetInteger(int index) const {
  switch (index) {
    case 0:
      return maxPeriod_;
    case 1:
      return minPeriod_;
    default:
      return 0;
  }
}

void TZYKHiTimer::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  UpdateTimer();
}

void TZYKHiTimer::SetInterval(uint16_t value) {
  if (value == interval_) return;
  interval_ = value >= minPeriod_ && value <= maxPeriod_ ? value : kDefaultInterval;
  UpdateTimer();
}

void TZYKHiTimer::SetOnTimer(TNotifyEvent value) {
  onTimer_ = std::move(value);
  UpdateTimer();
}

void TZYKHiTimer::SetUseThread(bool value) {
  if (value == useThread_) return;
  useThread_ = value;
  UpdateTimer();
}

void TZYKHiTimer::SetThreadPriority(TThreadPriority value) {
  if (value == threadPriority_) return;
  threadPriority_ = value;
  if (useThread_) UpdateTimer();
}

void TZYKHiTimer::Timer() { onTimer_(this); }

void TZYKHiTimer::StopSource() {
  if (TZYKThreadedTimer* worker = worker_) {
    worker_ = nullptr;
    worker->Stop();
    if (worker->IsCurrentThread())
      worker->SetFreeOnTerminate(true);  // stopped from inside its own tick: it frees itself when it ends
    else
      worker->Free();  // waits for a tick in progress, serving its synchronised call meanwhile
  }
  if (timerId_) {
    win::timeKillEvent(timerId_);
    timerId_ = 0;
  }
}

void TZYKHiTimer::FreeWindow() {
  if (!window_) return;
  win::DestroyWindow(window_);
  window_ = 0;
}

void TZYKHiTimer::UpdateTimer() {
  if (ComponentState().Contains(csDesigning)) return;
  StopSource();
  if (ComponentState().Contains(csDestroying)) return;
  if (useThread_) {
    FreeWindow();
    if (!enabled_ || !onTimer_) return;
    auto* worker = New<TZYKThreadedTimer>(this);
    worker->SetInterval(interval_);
    worker->SetPriority(threadPriority_);
    worker_ = worker;
    worker->Start();
    return;
  }
  if (!window_) {
    static const bool registered = [] {
      win::WNDCLASSEX wc;
      wc.lpfnWndProc = &TZYKHiTimer::WindowProc;
      wc.lpszClassName = kTimerWindowClass;
      win::RegisterClassEx(&wc);
      return true;
    }();
    (void)registered;
    window_ = win::CreateWindowEx(0, kTimerWindowClass, "", 0, 0, 0, 0, 0, win::HWND_MESSAGE, 0, 0, nullptr);
    if (!window_) throw EOutOfResources(LoadResString(SNoTimers));
    win::SetWindowLongPtr(window_, win::GWLP_USERDATA, reinterpret_cast<win::LONG_PTR>(this));
  }
  if (interval_ == 0 || !enabled_ || !onTimer_) return;
  timerId_ = win::timeSetEvent(interval_, interval_, &TZYKHiTimer::MultimediaTick, reinterpret_cast<uintptr_t>(window_),
                               win::TIME_PERIODIC);
  busy_ = false;
  if (!timerId_) throw EOutOfResources(LoadResString(SNoTimers));
}

void TZYKHiTimer::MultimediaTick(win::UINT id, win::UINT, uintptr_t user, uintptr_t, uintptr_t) {
  // On the multimedia timer's thread: only a message to the main thread. A stale window makes the post fail.
  win::PostMessage(static_cast<win::HWND>(user), win::WM_TIMER, id, 0);
}

win::LRESULT TZYKHiTimer::WindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  auto* timer = reinterpret_cast<TZYKHiTimer*>(win::GetWindowLongPtr(hwnd, win::GWLP_USERDATA));
  // Ticks still queued from a killed timer carry its old id and are passed on.
  if (msg == win::WM_TIMER && timer && timer->timerId_ != 0 && wParam == timer->timerId_) {
    timer->TimerMessage();
    return 0;
  }
  return win::DefWindowProc(hwnd, msg, wParam, lParam);
}

void TZYKHiTimer::TimerMessage() {
  if (busy_) return;  // a tick that a message loop inside the handler lets through
  busy_ = true;
  Weak<TZYKHiTimer> self(this);  // the handler may free the timer
  try {
    Timer();
  } catch (...) {
    if (self) self->busy_ = false;  // a handler that raised once still gets its next ticks
    if (!Application) throw;
    Application->HandleException(self.Get());
    return;
  }
  if (self) busy_ = false;
}

}  // namespace zyk
