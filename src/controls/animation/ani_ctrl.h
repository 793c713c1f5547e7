// The frame animation: the images of one item of a linked image list played as frames between StartFrame and
// StopFrame, one frame a tick, in six animation styles. Its ticks come from the application's timer pool or from
// a high-resolution timer of its own, as TimerMode says. Opaque frames are composed over a fill or the parent's
// back bitmap; transparent ones over a background captured once and kept for every frame.
#pragma once

#include <memory>

#include <zyk/controls/images/list_image.h>
#include <zyk/controls/timers/tick_source.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

ZYK_ENUM(TZYKAnimationStyle, asLoop, asLoopHide, asLoopReverse, asRepeat, asRepeatFirst, asRepeatHide)

class TZYKAniCtrl : public TZYKCustomLImage {
  ZYK_CLASS(TZYKAniCtrl, TZYKCustomLImage)

 public:
  /// Opaque; its pool timer is obtained at once, also in the designer.
  void Create(TComponent* owner) override;

  /// Starts from the first frame, after stopping a run; shows a hidden control when MakeVisible is set, and
  /// does nothing for a hidden one otherwise. Nothing while loading or when empty.
  void Play();
  /// Ends a run; the style then decides what shows (the first frame, nothing, or the last frame shown).
  void Stop();
  void First() { Move(FirstFrame()); }
  void Last();
  /// One frame on (back with Reverse); nothing at the end of the range or while running.
  void Next() { Move(ImageIndex() + (reverse_ ? -1 : 1)); }
  void Prev() { Move(ImageIndex() + (reverse_ ? 1 : -1)); }

  /// The frame shown.
  int32_t CurrentFrame() const { return ImageIndex(); }

  /// 0 Animate, 1 MakeVisible, 2 UseBitmap, 3 Reverse.
  bool GetAniBool(int index) const;
  void SetAniBool(int index, bool value);
  bool Animate() const { return animate_; }
  void SetAnimate(bool value) { SetAniBool(0, value); }
  TZYKAnimationStyle AnimationStyle() const { return animationStyle_; }
  void SetAnimationStyle(TZYKAnimationStyle value);
  /// Milliseconds between frames, 1 to 65535; reaches the tick source at the next Play.
  uint16_t Interval() const { return interval_; }
  void SetInterval(uint16_t value);
  /// Passes of asRepeat; 0 is ignored.
  uint8_t Repetitions() const { return repetitions_; }
  void SetRepetitions(uint8_t value);
  int32_t StartFrame() const { return startFrame_; }
  /// A frame of the item (at most 255); the range is ordered, and the frame shown.
  void SetStartFrame(int32_t value);
  int32_t StopFrame() const { return stopFrame_; }
  /// As SetStartFrame; then the range's start is shown, without being drawn.
  void SetStopFrame(int32_t value);
  TZYKTimerMode TimerMode() const { return timerMode_; }
  void SetTimerMode(TZYKTimerMode value);
  TThreadPriority ThreadPriority() const { return threadPriority_; }
  void SetThreadPriority(TThreadPriority value) { threadPriority_ = value; }
  /// The tick source in use.
  const TZYKTickSource& TickSource() const { return *source_; }

  TNotifyEvent OnStart;
  /// Before each frame is drawn.
  TNotifyEvent OnAnimate;
  TNotifyEvent OnStop;

  void Invalidate() override;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Paint() override;
  void BoundsChange(TZYKBoundsChangeStates state) override;
  bool CheckOptimized() override;
  bool GetEmpty() override;
  void GetIMLChange(TObject* sender) override;
  void Dispatch(TMessage& message) override;

 private:
  int32_t FirstFrame() const { return reverse_ ? stopFrame_ : startFrame_; }
  int32_t LastFrame() const { return reverse_ ? startFrame_ : stopFrame_; }
  /// Frames of the item; 0 without a list.
  int ImageCount();
  /// Shows frame `frame` when nothing runs and it lies in the range.
  void Move(int32_t frame);
  void Tick(TObject* sender);
  /// Steps one frame; false when the run ended.
  bool Step();
  /// Draws the frame shown, firing OnAnimate first when `fire`; false when a handler freed the control.
  bool PaintFrame(bool fire);
  void CaptureBackground();
  void DrawFrame(TCanvas& canvas, const TRect& dest, uint16_t flags, uint32_t clipOffset);

  Owned<TBitmap> background_;
  bool refreshBackground_ = false;
  bool makeVisible_ = true;
  bool forward_ = true;
  bool useBitmap_ = true;
  bool reverse_ = false;
  bool animate_ = false;
  bool destroying_ = false;
  uint16_t interval_ = 200;
  TZYKAnimationStyle animationStyle_ = asLoop;
  int32_t startFrame_ = 0;
  int32_t stopFrame_ = 0;
  uint8_t repetitions_ = 1;
  uint8_t passes_ = 0;
  TZYKTimerMode timerMode_ = tmGlobalTimer;
  std::unique_ptr<TZYKTickSource> source_;
  TThreadPriority threadPriority_ = tpNormal;
};

}  // namespace zyk
