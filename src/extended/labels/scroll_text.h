// Lines of text moved across the area inside the bevel, one step a tick: up, down, right or left, in a loop, in a
// loop that turns back, or once; as a block (marquee) or joined into one line (ticker). Each frame is composed off
// screen over the control's colour or over a copy of what lies behind it, and drawn at once. The ticks come from
// the application's timer pool or from a high-resolution timer of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/timing/timer_pool.h>
#include <zyk/platform/rtl/box.h>
#include <zyk/platform/rtl/thread.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

class TZYKHiTimer;
class TZYKTickSource;

ZYK_ENUM(TZYKScrollDirection, sdBottomToTop, sdLeftToRight, sdRightToLeft, sdTopToBottom)
ZYK_ENUM(TZYKScrollStyle, ssLoop, ssLoopReverse, ssOnce)
ZYK_ENUM(TZYKScrollMode, smMarquee, smTicker)

class TZYKScrollText : public TZYKGraphicControl {
  ZYK_CLASS(TZYKScrollText, TZYKGraphicControl)

 public:
  /// 200 x 20, opaque, one line holding the class name; a pool timer is taken at once, also in the designer.
  /// Raises EOutOfResources when the pool has none.
  void Create(TComponent* owner) override;

  /// Starts from step 0.
  void Execute() { ExecuteEnh(0); }
  /// Starts at `startStep` (0 for one outside 0..Steps - 1). Nothing while loading or without lines; a hidden
  /// control is shown with MakeVisible and stays still without it.
  void ExecuteEnh(int32_t startStep);
  /// Ends a run: the timer goes off, the step count to 0, and OnStop fires.
  void Stop();
  /// The step count counts back from Steps and the direction turns; nothing stops or repaints.
  void Reverse();
  /// Composes the frame of the current step and draws it at once.
  void PaintImage();
  /// Measures the line height and the text block again.
  void CalculateDimensions();
  /// Every line followed by one blank.
  std::string GetAsTickerText() const;

  /// 0 MakeVisible, 1 Scroll, 2 Transparent.
  bool GetBool(int index) const;
  void SetBool(int index, bool value);
  bool MakeVisible() const { return makeVisible_; }
  bool Scroll() const { return scroll_; }
  void SetScroll(bool value) { SetBool(1, value); }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TZYKScrollDirection Direction() const { return direction_; }
  void SetDirection(TZYKScrollDirection value);
  TZYK3DCaption& Font3D() const { return *font3D_; }
  void SetFont3D(TZYK3DCaption* value) { font3D_->Assign(value); }
  /// Milliseconds between steps, 1 to 65535; the timer takes it at the next start, the pool at the next multiple of
  /// its 50 ms.
  uint16_t Interval() const { return interval_; }
  void SetInterval(uint16_t value);
  TStrings& Lines() const { return *lines_; }
  void SetLines(TStrings* value) { lines_->Assign(value); }
  TZYKScrollStyle ScrollStyle() const { return scrollStyle_; }
  void SetStyle(TZYKScrollStyle value);
  TZYKScrollMode ScrollMode() const { return scrollMode_; }
  void SetMode(TZYKScrollMode value);
  /// Steps from entry to exit; 0 or less is ignored.
  int32_t Steps() const { return steps_; }
  void SetSteps(int32_t value);
  int32_t StepCount() const { return stepCount_; }
  TZYKTimerMode TimerMode() const { return timerMode_; }
  /// Raises EOutOfResources when switching to the pool and it has no timer.
  void SetTimerMode(TZYKTimerMode value);
  /// Stored; the timer takes it at the next start (an unprivileged process cannot raise it).
  TThreadPriority ThreadPriority() const { return threadPriority_; }
  void SetThreadPriority(TThreadPriority value) { threadPriority_ = value; }

  /// The text's measures, as CalculateDimensions leaves them.
  int32_t LineHeight();
  int32_t TextBlockHeight();
  int32_t TextBlockWidth();
  /// The picture of what lies behind a transparent control, captured at a paint after it was marked invalid.
  TBitmap& BackImage() const { return *backImage_; }
  bool BackInvalid() const { return backInvalid_; }
  /// The pool timer's ident (0 in the other modes), and the high-resolution timer (nullptr in the pool's mode).
  uint16_t TimerId() const;
  TZYKHiTimer* HiTimer() const;

  void Invalidate() override;

  TNotifyEvent OnStart;
  /// After each frame is composed, before it is drawn.
  TNotifyEvent OnScroll;
  TNotifyEvent OnStop;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Paint() override;
  void BoundsChange(TZYKBoundsChangeStates state) override;
  /// Font, Font3D and Lines mark the measures for renewal before the repaint.
  void GetChange(TObject* sender) override;
  bool GetEmpty() override { return lines_->Count() == 0; }
  void Dispatch(TMessage& message) override;

 private:
  void CreateTimer();
  void FreeTimer();
  void EnableTimer(bool enable);
  void TimerTick(TObject* sender);
  void CaptureBack(const TRect& inner);
  void Measure();
  bool Loading() const { return ComponentState().Contains(csLoading); }
  void DrawLine(TCanvas& canvas, std::string_view text, const TRect& r);
  void DrawTickerSlice(TCanvas& canvas, int32_t x, int32_t y);

  TAlignment alignment_ = taCenter;
  Owned<TBitmap> backImage_;
  TZYKScrollDirection direction_ = sdBottomToTop;
  Owned<TZYK3DCaption> font3D_;
  uint16_t interval_ = 100;
  Owned<TStringList> lines_;
  bool makeVisible_ = true;
  bool backInvalid_ = false;
  bool scroll_ = false;
  TZYKScrollStyle scrollStyle_ = ssLoop;
  TZYKScrollMode scrollMode_ = smMarquee;
  int32_t steps_ = 100;
  int32_t innerWidth_ = 0;
  int32_t innerHeight_ = 0;
  int32_t textBlockHeight_ = 0;
  int32_t textBlockWidth_ = 0;
  int32_t lineHeight_ = 0;
  /// Where each line starts in the ticker's joined text, and where the last ends: a step draws only what shows.
  std::vector<int64_t> tickerStarts_;
  /// The measures are taken again before their next use: filling the lines one by one measures them once.
  bool measured_ = false;
  int32_t stepCount_ = 0;
  TZYKTimerMode timerMode_ = tmGlobalTimer;
  Box<TZYKTickSource> source_;
  TThreadPriority threadPriority_ = tpNormal;
};

}  // namespace zyk
