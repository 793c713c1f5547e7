// Measures the time between Start and Stop with the high-resolution counter and can show it in a control's
// caption, with an hourglass while it runs. Stop leaves the watch running: each further Stop is a split time from
// the same Start.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/vcl/controls/control.h>

namespace zyk {

class TZYKStopWatch : public TZYKComponent {
  ZYK_CLASS(TZYKStopWatch, TZYKComponent)

 public:
  /// Begins a measurement; one that was started before is stopped first.
  void Start();
  /// The seconds since Start; 0, and nothing shown, when Start never ran.
  long double Stop();
  /// The measured time with thousands separators and Digits decimals.
  std::string GetTimeString() const;
  /// Caption, the time and Suffix.
  std::string GetDisplayCaption() const { return caption_ + GetTimeString() + Suffix; }

  TControl* Control() const { return control_; }
  void SetControl(TControl* value);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value) { caption_ = value; }
  uint8_t Digits = 2;
  std::string Suffix;
  bool WaitCursor = false;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  std::string caption_ = "Time: ";
  int64_t startCount_ = 0;
  int64_t stopCount_ = 0;
  uint32_t startTicks_ = 0;
  uint32_t stopTicks_ = 0;
  bool running_ = false;
  TControl* control_ = nullptr;
  long double time_ = 0;
};

}  // namespace zyk
