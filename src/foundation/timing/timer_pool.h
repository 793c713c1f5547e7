// Pooled timers: many timers share one hidden window and one system timer that
// runs at the pool's minimum interval. Each item fires on every n-th tick of
// the shared count, n being its interval over the minimum interval. Every
// AddTimer restarts the count at 1 and so re-phases all items of the pool;
// switching an item on or off never starts or stops the system timer.
#pragma once

#include <cstdint>
#include <vector>

#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/rtl/wintypes.h>

namespace zyk {

/// Milliseconds, 1 to 65535.
using TZYKTimerInterval = uint16_t;
/// The pool-wide handler of items that have none of their own.
using TZYKTimerPoolEvent = Event<void(TObject* sender, uint16_t ident, int32_t counter)>;
/// Where an animated component takes its ticks from.
ZYK_ENUM(TZYKTimerMode, tmGlobalTimer, tmHiTimer, tmThreaded)

class TZYKTimerPool;

/// One pooled timer; made, held and freed by its pool.
class TZYKTimerItem : public TObject {
  ZYK_CLASS(TZYKTimerItem, TObject)

 public:
  /// Raises Exception ("<class>: Invalid Owner or List") without a pool or list.
  /// The item does not add itself to the list; the pool does.
  void Create(TZYKTimerPool* pool, std::vector<TZYKTimerItem*>* list, uint16_t ident);

  int32_t CallCount() const { return callCount_; }
  /// How many times it may fire before it switches itself off; -1 (or less) is
  /// unlimited, 0 switches it off and keeps it off.
  void SetCallCount(int32_t value);
  /// Firings since it was last switched on or re-timed.
  int32_t Counter() const { return counter_; }
  bool Enabled() const { return enabled_; }
  /// Switching on is refused while CallCount is 0; either way Counter restarts at 0.
  void SetEnabled(bool value);
  uint16_t Ident() const { return ident_; }
  uint16_t Interval() const { return interval_; }
  /// Ignored unless a multiple of the pool's MinInterval; 0 stands for MinInterval.
  void SetInterval(uint16_t value);
  /// Interval over the pool's MinInterval.
  int32_t Ticks() const { return ticks_; }
  /// Fires once when enabled: counts, switches off at CallCount, then runs the handler.
  void Timer();

  /// Called with the pool as sender.
  TNotifyEvent OnTimer;

 protected:
  void Destroy() override;

 private:
  int32_t callCount_ = -1;
  int32_t counter_ = 0;
  bool enabled_ = true;
  uint16_t ident_ = 0;
  uint16_t interval_ = 1000;
  int32_t ticks_ = 1;
  std::vector<TZYKTimerItem*>* list_ = nullptr;
  TZYKTimerPool* pool_ = nullptr;
};

class TZYKTimerPool : public TZYKComponent {
  ZYK_CLASS(TZYKTimerPool, TZYKComponent)

 public:
  void Create(TComponent* owner) override;
  /// A pool made in code: the minimum interval is taken as it is (0 counts as 1).
  static TZYKTimerPool* CreateRunTime(TComponent* owner, uint16_t minInterval);

  TZYKTimerInterval MinInterval() const { return minInterval_; }
  /// Accepted only while loading or designing; existing items are not re-timed.
  void SetInterval(TZYKTimerInterval value);

  /// Adds an enabled item and restarts the system timer; answers its index.
  /// Raises for an ident already in the pool, and for an interval that is 0,
  /// below MinInterval or not a multiple of it.
  int AddTimer(uint16_t ident, uint16_t interval, TNotifyEvent proc);
  /// AddTimer, then SetCallCount and SetEnabled on the new item, in this order.
  int AddTimerExt(uint16_t ident, uint16_t interval, int32_t callCount, bool enabled, TNotifyEvent proc);
  /// Frees the item; the system timer stops when the pool is empty.
  void RemoveTimer(uint16_t ident);
  /// Stops the system timer and frees every item, the last first.
  void ClearTimers();
  int IndexOf(uint16_t ident) const;
  /// nullptr when there is none.
  TZYKTimerItem* GetTimer(uint16_t ident) const;
  int GetCount() const { return static_cast<int>(timers_.size()); }
  int GetActiveTimers() const;
  bool HasTimerProc() const { return static_cast<bool>(OnTimer); }
  /// Whether the system timer is set.
  bool Running() const { return running_; }

  TZYKTimerPoolEvent OnTimer;

 protected:
  void Destroy() override;

 private:
  static win::LRESULT WindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  void SetTimerRunning(bool restart);
  void DispatchTick();
  void Tick(const Weak<TZYKTimerPool>& self);

  bool running_ = false;
  bool dispatching_ = false;
  win::HWND window_ = 0;
  int32_t tickCount_ = 0;
  TZYKTimerInterval minInterval_ = 1000;
  std::vector<TZYKTimerItem*> timers_;
  bool removing_ = false;
};

}  // namespace zyk
