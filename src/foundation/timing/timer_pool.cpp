#include <zyk/foundation/timing/timer_pool.h>

#include <algorithm>
#include <limits>

#include <zyk/foundation/resources/library_strings.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/sysutils/format.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {

constexpr char kPoolWindowClass[] = "ZykTimerPoolWindow";
constexpr win::UINT_PTR kSystemTimer = 1;

// One more, or 0 after the largest 32-bit value: counts run on forever.
int32_t NextCount(int32_t count) { return count == std::numeric_limits<int32_t>::max() ? 0 : count + 1; }

}  // namespace

// --- TZYKTimerItem ---

ZYK_CLASS_DEFINITION(TZYKTimerItem)
void TZYKTimerItem::Describe(ClassBuilder<TZYKTimerItem>&) {}

void TZYKTimerItem::Create(TZYKTimerPool* pool, std::vector<TZYKTimerItem*>* list, uint16_t ident) {
  Inherited::Create();
  if (!pool || !list) throw Exception(std::string(ClassName()) + ": Invalid Owner or List");
  pool_ = pool;
  list_ = list;
  ident_ = ident;
  ticks_ = 1000 / pool->MinInterval();
}

void TZYKTimerItem::Destroy() {
  enabled_ = false;
  OnTimer = nullptr;
  if (list_) std::erase(*list_, this);
  Inherited::Destroy();
}

void TZYKTimerItem::SetCallCount(int32_t value) {
  if (value == callCount_) return;
  callCount_ = std::max(value, -1);
  if (callCount_ == 0) enabled_ = false;
}

void TZYKTimerItem::SetEnabled(bool value) {
  if (value == enabled_) return;
  if (value && callCount_ == 0) return;
  enabled_ = value;
  counter_ = 0;
}

void TZYKTimerItem::SetInterval(uint16_t value) {
  if (value == interval_) return;
  const uint16_t minimum = pool_->MinInterval();
  if (value % minimum != 0) return;
  if (value == 0) value = minimum;
  interval_ = value;
  ticks_ = value / minimum;
  counter_ = 0;
}

void TZYKTimerItem::Timer() {
  if (!enabled_) return;
  counter_ = NextCount(counter_);
  if (counter_ == callCount_) enabled_ = false;  // this last firing still runs the handler
  if (OnTimer)
    OnTimer(pool_);
  else if (pool_->OnTimer)
    pool_->OnTimer(pool_, ident_, counter_);
}

// --- TZYKTimerPool ---

ZYK_CLASS_DEFINITION(TZYKTimerPool)
void TZYKTimerPool::Describe(ClassBuilder<TZYKTimerPool>& c) {
  c.Published("MinInterval", &TZYKTimerPool::MinInterval, &TZYKTimerPool::SetInterval).Default(uint16_t{1000});
  c.Published("OnTimer", &TZYKTimerPool::OnTimer);
}

void TZYKTimerPool::Create(TComponent* owner) {
  Inherited::Create(owner);
  minInterval_ = 1000;
}

TZYKTimerPool* TZYKTimerPool::CreateRunTime(TComponent* owner, uint16_t minInterval) {
  auto* pool = New<TZYKTimerPool>(owner);
  // The interval's range starts at 1: a 0 would divide by zero in every tick and interval test.
  pool->minInterval_ = std::max<uint16_t>(minInterval, 1);
  return pool;
}

void TZYKTimerPool::Destroy() {
  ClearTimers();
  if (window_) {
    win::SetWindowLongPtr(window_, win::GWLP_USERDATA, 0);
    win::DestroyWindow(window_);
    window_ = 0;
  }
  Inherited::Destroy();
}

void TZYKTimerPool::SetInterval(TZYKTimerInterval value) {
  if (value == 0) return;  // outside the interval's range
  const TComponentState state = ComponentState();
  if (state.Contains(csLoading) || state.Contains(csDesigning)) minInterval_ = value;
}

int TZYKTimerPool::AddTimer(uint16_t ident, uint16_t interval, TNotifyEvent proc) {
  if (IndexOf(ident) >= 0) throw Exception(Format(SListIndexError, {static_cast<int>(ident)}));
  if (interval < minInterval_ || interval % minInterval_ != 0) throw Exception(LoadResString(IDS_INTERVALNOTFIT));
  auto* item = New<TZYKTimerItem>(this, &timers_, ident);
  timers_.push_back(item);
  item->SetInterval(interval);
  item->OnTimer = std::move(proc);
  try {
    SetTimerRunning(true);
  } catch (...) {
    RemoveTimer(ident);  // a timer that cannot run is not kept: its ident stays free
    throw;
  }
  return static_cast<int>(std::find(timers_.begin(), timers_.end(), item) - timers_.begin());
}

int TZYKTimerPool::AddTimerExt(uint16_t ident, uint16_t interval, int32_t callCount, bool enabled, TNotifyEvent proc) {
  const int index = AddTimer(ident, interval, std::move(proc));
  TZYKTimerItem* item = timers_[static_cast<size_t>(index)];
  item->SetCallCount(callCount);
  item->SetEnabled(enabled);
  return index;
}

void TZYKTimerPool::RemoveTimer(uint16_t ident) {
  const Restore<bool> removing(removing_, true);
  TZYKTimerItem* item = GetTimer(ident);
  if (!item) return;
  item->SetEnabled(false);
  item->OnTimer = nullptr;
  item->Free();
  if (timers_.empty()) SetTimerRunning(false);
}

void TZYKTimerPool::ClearTimers() {
  SetTimerRunning(false);
  while (!timers_.empty()) timers_.back()->Free();
}

int TZYKTimerPool::IndexOf(uint16_t ident) const {
  for (size_t i = 0; i < timers_.size(); ++i)
    if (timers_[i]->Ident() == ident) return static_cast<int>(i);
  return -1;
}

TZYKTimerItem* TZYKTimerPool::GetTimer(uint16_t ident) const {
  const int index = IndexOf(ident);
  return index < 0 ? nullptr : timers_[static_cast<size_t>(index)];
}

int TZYKTimerPool::GetActiveTimers() const {
  return static_cast<int>(std::count_if(timers_.begin(), timers_.end(), [](auto* t) { return t->Enabled(); }));
}

void TZYKTimerPool::SetTimerRunning(bool restart) {
  if (ComponentState().Contains(csDesigning)) return;
  running_ = false;
  // A window the layer has taken away (its display closed) is made again when the pool next needs one.
  if (window_ && !win::IsWindow(window_)) window_ = 0;
  if (!window_ && !restart) return;  // nothing runs yet: stopping needs no window (nor a display)
  if (!window_) {
    static const bool registered = [] {
      win::WNDCLASSEX wc;
      wc.lpfnWndProc = &TZYKTimerPool::WindowProc;
      wc.lpszClassName = kPoolWindowClass;
      win::RegisterClassEx(&wc);
      return true;
    }();
    (void)registered;
    // A hidden window of its own, made on first need: a pool costs no window until it has a timer.
    window_ = win::CreateWindowEx(0, kPoolWindowClass, "", 0, 0, 0, 0, 0, win::HWND_MESSAGE, 0, 0, nullptr);
    if (!window_) throw EOutOfResources(LoadResString(SNoTimers));
    win::SetWindowLongPtr(window_, win::GWLP_USERDATA, reinterpret_cast<win::LONG_PTR>(this));
  }
  running_ = false;
  win::KillTimer(window_, kSystemTimer);
  if (restart && GetActiveTimers() > 0) {
    if (!win::SetTimer(window_, kSystemTimer, minInterval_, nullptr)) throw EOutOfResources(LoadResString(SNoTimers));
    tickCount_ = 1;
    running_ = true;
  }
}

win::LRESULT TZYKTimerPool::WindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  auto* pool = reinterpret_cast<TZYKTimerPool*>(win::GetWindowLongPtr(hwnd, win::GWLP_USERDATA));
  if (msg == win::WM_TIMER && pool) {
    pool->DispatchTick();
    return 0;
  }
  return win::DefWindowProc(hwnd, msg, wParam, lParam);
}

void TZYKTimerPool::DispatchTick() {
  if (dispatching_) return;  // a handler that pumps messages: the nested tick is dropped
  dispatching_ = true;
  Weak<TZYKTimerPool> self(this);  // a handler may free the pool
  try {
    Tick(self);
  } catch (...) {
    if (self) dispatching_ = false;
    if (!Application) throw;
    Application->HandleException(self.Get());
    return;
  }
  if (self) dispatching_ = false;
}

void TZYKTimerPool::Tick(const Weak<TZYKTimerPool>& self) {
  if (removing_) return;
  // The count is read again at each step: handlers may add or remove timers.
  for (size_t i = 0; i < timers_.size(); ++i) {
    TZYKTimerItem* item = timers_[i];
    // Ticks is at least 1 for every item AddTimer made; a 0 would divide by zero, so it never fires.
    if (item->Enabled() && item->Ticks() > 0 && tickCount_ % item->Ticks() == 0) {
      // One handler's error is reported on its own: the items after it still fire on this tick.
      try {
        item->Timer();
      } catch (...) {
        if (!Application) throw;
        Application->HandleException(self.Get());
      }
      if (!self) return;
    }
  }
  tickCount_ = NextCount(tickCount_);
}

}  // namespace zyk
