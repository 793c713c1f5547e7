#include <zyk/controls/timers/tick_source.h>

#include <zyk/foundation/application/application.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>

namespace zyk {

namespace {

constexpr uint16_t kPoolMinInterval = 50;
constexpr uint16_t kLargestPoolInterval = 65500;  // the last multiple of 50 that a Word holds

}  // namespace

uint16_t TZYKTickSource::PoolInterval(uint16_t interval) {
  if (interval % kPoolMinInterval == 0) return interval;
  if (interval > kLargestPoolInterval) return kLargestPoolInterval;
  return static_cast<uint16_t>((interval / kPoolMinInterval + 1) * kPoolMinInterval);
}

void TZYKTickSource::Obtain(TZYKTimerMode mode, uint16_t& interval) {
  if (mode == tmGlobalTimer) {
    interval = PoolInterval(interval);
    InitializeUnit(ZYKClassUnit);  // the pool lives in the application object
    const uint16_t ident = ZYKApplication->AddTimer(interval, tick_);
    if (ident == 0) throw EOutOfResources(LoadResString(SNoTimers));
    ident_ = ident;
    ZYKApplication->GetTimer(ident)->SetEnabled(false);
    return;
  }
  hiTimer_ = New<TZYKHiTimer>(&owner_);
  hiTimer_->SetOnTimer(tick_);
  hiTimer_->SetUseThread(mode == tmThreaded);
}

void TZYKTickSource::Switch(bool on, uint16_t interval, TThreadPriority priority) {
  if (ident_ && ZYKApplication) {
    if (TZYKTimerItem* item = ZYKApplication->GetTimer(ident_)) {
      if (on) item->SetInterval(interval);
      item->SetEnabled(on);
    }
  }
  if (hiTimer_) {
    if (on) {
      hiTimer_->SetInterval(interval);
      hiTimer_->SetThreadPriority(priority);
    }
    hiTimer_->SetEnabled(on);
  }
}

void TZYKTickSource::Release() {
  if (ident_) {
    if (ZYKApplication) ZYKApplication->RemoveTimer(ident_);
    ident_ = 0;
  }
  if (hiTimer_) {
    TZYKHiTimer* timer = hiTimer_;
    hiTimer_ = nullptr;
    timer->Free();
  }
}

}  // namespace zyk
