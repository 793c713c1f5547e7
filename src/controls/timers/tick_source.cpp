#include <zyk/controls/timers/tick_source.h>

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
    poolTimer_.Take(interval, tick_);
    return;
  }
  hiTimer_ = New<TZYKHiTimer>(&owner_);
  hiTimer_->SetOnTimer(tick_);
  hiTimer_->SetUseThread(mode == tmThreaded);
}

void TZYKTickSource::Switch(bool on, uint16_t interval, TThreadPriority priority) {
  poolTimer_.Switch(on, on ? interval : 0);
  if (hiTimer_) {
    if (on) {
      hiTimer_->SetInterval(interval);
      hiTimer_->SetThreadPriority(priority);
    }
    hiTimer_->SetEnabled(on);
  }
}

void TZYKTickSource::Release() {
  poolTimer_.Deactivate();
  if (hiTimer_) {
    TZYKHiTimer* timer = hiTimer_;
    hiTimer_ = nullptr;
    timer->Free();
  }
}

}  // namespace zyk
