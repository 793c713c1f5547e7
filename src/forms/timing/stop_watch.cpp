/*
 * Times an interval with the performance counter, or with the tick count when no frequency is
 * known, and reports it in an optional control. Start shows the caption and disables the control;
 * Stop computes time_, writes the text built from it and enables the control again.
 */
#include <zyk/forms/timing/stop_watch.h>

#include <zyk/foundation/application/application.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/float_text.h>
#include <zyk/platform/system/time/clock.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKStopWatch)
void TZYKStopWatch::Describe(ClassBuilder<TZYKStopWatch>& c) {
  using T = TZYKStopWatch;
  c.Property("About", &T::about_).NotStored();
  c.Published("Control", &T::Control, &T::SetControl);
  c.Published("Digits", &T::Digits);  // always stored
  c.Published("Caption", &T::Caption, &T::SetCaption);
  c.Published("Suffix", &T::Suffix);
  c.Published("WaitCursor", &T::WaitCursor).Default(false);
}

void TZYKStopWatch::SetControl(TControl* value) {
  if (value == control_) return;
  if (control_) control_->RemoveFreeNotification(this);
  control_ = value;
  if (control_) control_->FreeNotification(this);
}

void TZYKStopWatch::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  // Clears the pointer when the control is freed elsewhere, so that Start and Stop do not touch a
  // dead control.
  if (operation == opRemove && component == control_) control_ = nullptr;
}

namespace {
double Frequency() { return ZYKApplication ? ZYKApplication->GetTimerFrequency() : 0; }
}  // namespace

void TZYKStopWatch::Start() {
  if (running_) Stop();
  time_ = 0;
  running_ = true;
  if (WaitCursor && Screen) Screen->SetCursor(crHourGlass);
  if (control_) {
    control_->SetTextProperty(TCaption(caption_));
    control_->SetEnabled(false);
  }
  // The clock is read last here and first in Stop, which keeps the cursor and caption work out of
  // the measurement.
  if (Frequency() > 0) {
    win::QueryPerformanceCounter(&startCount_);
  } else {
    startTicks_ = win::GetTickCount();
  }
}

long double TZYKStopWatch::Stop() {
  if (!running_) return 0;
  if (const double frequency = Frequency(); frequency > 0) {
    win::QueryPerformanceCounter(&stopCount_);
    time_ = static_cast<long double>(stopCount_ - startCount_) / frequency;
  } else {
    stopTicks_ = win::GetTickCount();
    // Unsigned subtraction survives one wrap of the tick count: from 4294967290 to 10 gives 16
    // ticks, or 0.016 seconds.
    time_ = static_cast<long double>(stopTicks_ - startTicks_) * 0.001L;
  }
  if (WaitCursor && Screen) Screen->SetCursor(crDefault);
  if (control_) {
    control_->SetTextProperty(TCaption(GetDisplayCaption()));
    control_->SetEnabled(true);
  }
  return time_;
}

std::string TZYKStopWatch::GetTimeString() const { return FloatToStrF(time_, ffNumber, 16, Digits); }

}  // namespace zyk
