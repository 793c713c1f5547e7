// Timers: a component that fires OnTimer every Interval milliseconds while it is enabled.
#pragma once

#include <zyk/platform/rtl/objects/component.h>
#include <zyk/platform/rtl/wintypes.h>

namespace zyk {

class TTimer : public TComponent {
  ZYK_CLASS(TTimer, TComponent)

 public:
  void Create(TComponent* owner) override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  /// Milliseconds; 0 stops the timer.
  uint32_t Interval() const { return interval_; }
  void SetInterval(uint32_t value);

  TNotifyEvent OnTimer;

 protected:
  void Destroy() override;
  void Loaded() override;
  virtual void Timer() { OnTimer(this); }

 private:
  static win::LRESULT WindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  /// Starts or stops the system timer as the settings say.
  void UpdateTimer();

  bool enabled_ = true;
  uint32_t interval_ = 1000;
  win::HWND window_ = 0;
};

}  // namespace zyk
