/*
 * Plays the frames by moving the inherited image index through a range, one step for each tick of
 * source_. Play sets the first frame, draws it and switches the source on; Tick then calls Step to
 * choose the next frame and PaintFrame to draw it, until Stop switches the source off. The setters
 * that change the range, direction, style or timer stop a run before they touch the state it uses.
 * Handlers may free the control in the middle of a call, so PaintFrame and Step return false when
 * the caller must not touch members any more.
 */
#include <zyk/controls/animation/ani_ctrl.h>

#include <algorithm>

#include <zyk/controls/base/custom_control.h>
#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/graphics/gradient.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

namespace {

constexpr int32_t kLastFrame = 255;  // frames beyond it are never shown

}  // namespace

ZYK_CLASS_DEFINITION(TZYKAniCtrl)
void TZYKAniCtrl::Describe(ClassBuilder<TZYKAniCtrl>& c) {
  using T = TZYKAniCtrl;
  // The numbers given to Indexed here and below are the cases of GetAniBool and SetAniBool, so all
  // three must change together.
  c.Indexed("Animate", 0, &T::GetAniBool, &T::SetAniBool).NotStored();
  c.Published("AnimationStyle", &T::AnimationStyle, &T::SetAnimationStyle).Default(asLoop);
  c.Indexed("MakeVisible", 1, &T::GetAniBool, &T::SetAniBool).Default(true);
  c.Published("Interval", &T::Interval, &T::SetInterval).Default(uint16_t{200});
  c.Published("Repetitions", &T::Repetitions, &T::SetRepetitions).Default(uint8_t{1});
  c.Indexed("Reverse", 3, &T::GetAniBool, &T::SetAniBool).Default(false);
  c.Published("StartFrame", &T::StartFrame, &T::SetStartFrame).NoDefault();
  c.Published("StopFrame", &T::StopFrame, &T::SetStopFrame).NoDefault();
  c.Indexed("UseBitmap", 2, &T::GetAniBool, &T::SetAniBool).Default(true);
  c.Publish({"ImageList", "ListIndex", "SilentMove", "Style"});
  c.Publish("ForceTransparent").Default(true);
  c.Redeclare("Transparent").Default(false);
  c.Published("TimerMode", &T::TimerMode, &T::SetTimerMode).Default(tmGlobalTimer);
  c.Published("ThreadPriority", &T::ThreadPriority, &T::SetThreadPriority).Default(tpNormal);
  c.Published("OnStart", &T::OnStart);
  c.Published("OnAnimate", &T::OnAnimate);
  c.Published("OnStop", &T::OnStop);
}

void TZYKAniCtrl::Create(TComponent* owner) {
  Inherited::Create(owner);
  DisableTransMode();
  SetBool(0, true);  // ForceTransparent
  threadPriority_ = tpNormal;
  source_ = std::make_unique<TZYKTickSource>(*this, TNotifyEvent::Bind(this, &TZYKAniCtrl::Tick));
  source_->Obtain(timerMode_, interval_);
}

// Stop has to run while source_ still exists, because it switches the source off. With destroying_
// set it returns before the style is applied and before OnStop fires.
void TZYKAniCtrl::Destroy() {
  destroying_ = true;  // Stop leaves the frame and the visibility alone now
  if (source_) {
    Stop();
    source_.reset();
  }
  background_.Reset();
  Inherited::Destroy();
}

void TZYKAniCtrl::Loaded() {
  Inherited::Loaded();
  // While loading, SetTimerMode only stores the mode, so the source still holds the timer obtained
  // in Create. Any mode other than that default needs the exchange here.
  if (timerMode_ != tmGlobalTimer) {
    source_->Release();
    source_->Obtain(timerMode_, interval_);
  }
  SetImageIndex(FirstFrame());
}

bool TZYKAniCtrl::GetAniBool(int index) const {
  switch (index) {
    case 0:
      return animate_;
    case 1:
      return makeVisible_;
    case 2:
      return useBitmap_;
    default:
      return reverse_;
  }
}

void TZYKAniCtrl::SetAniBool(int index, bool value) {
  switch (index) {
    case 0:
      if (value == animate_) return;
      if (value)
        Play();
      else
        Stop();
      return;
    case 1:
      makeVisible_ = value;
      return;
    case 2:
      if (value == useBitmap_) return;
      useBitmap_ = value;
      GetChange(this);
      return;
    default:
      // Stopping before the change ends the run by the old direction: a forward asLoop run over
      // frames 2 to 5 goes back to frame 2, not 5.
      Stop();
      reverse_ = value;
  }
}

void TZYKAniCtrl::SetAnimationStyle(TZYKAnimationStyle value) {
  if (value == animationStyle_) return;
  // The old style decides how the run ends, so a run in asLoopHide still hides the control when
  // the style is changed to asLoop.
  Stop();
  animationStyle_ = value;
}

void TZYKAniCtrl::SetRepetitions(uint8_t value) {
  if (value == repetitions_ || value == 0) return;
  Stop();
  repetitions_ = value;
}

void TZYKAniCtrl::SetInterval(uint16_t value) {
  if (value == interval_) return;
  if (!ComponentState().Contains(csLoading)) Stop();
  interval_ = value;
}

void TZYKAniCtrl::SetTimerMode(TZYKTimerMode value) {
  if (value == timerMode_) return;
  if (ComponentState().Contains(csLoading)) {
    timerMode_ = value;
    return;
  }
  // Stop switches off the source that is running, so it must come before Release, and the new
  // timer can be obtained only after the mode is stored.
  Stop();
  source_->Release();
  timerMode_ = value;
  source_->Obtain(timerMode_, interval_);
}

int TZYKAniCtrl::ImageCount() { return ImageList() ? ImageList()->ItemCount(ListIndex()) : 0; }

void TZYKAniCtrl::SetStartFrame(int32_t value) {
  if (ComponentState().Contains(csLoading)) {
    startFrame_ = value;
    return;
  }
  if (GetEmpty()) {
    startFrame_ = 0;
    InvalidateControl();
    return;
  }
  if (value != startFrame_ && value >= 0 && value < ImageCount() && value <= kLastFrame) {
    Stop();
    // A value beyond the other end swaps the roles: with range 0 to 5, a start of 8 gives 5 to 8
    // and shows frame 8. Move refuses a frame outside the range or during a run, so it comes after
    // both the new range and Stop.
    const int32_t other = stopFrame_;
    startFrame_ = std::min(value, other);
    stopFrame_ = std::max(value, other);
    Move(value);
  }
  InvalidateControl();
}

void TZYKAniCtrl::SetStopFrame(int32_t value) {
  if (ComponentState().Contains(csLoading)) {
    stopFrame_ = value;
    return;
  }
  if (GetEmpty()) {
    stopFrame_ = 0;
    InvalidateControl();
    return;
  }
  if (value != stopFrame_ && value >= 0 && value < ImageCount() && value <= kLastFrame) {
    Stop();
    const int32_t other = startFrame_;
    startFrame_ = std::min(value, other);
    stopFrame_ = std::max(value, other);
    SetImageIndex(startFrame_);
  }
  InvalidateControl();
}

void TZYKAniCtrl::Last() {
  if (!GetEmpty()) Move(LastFrame());
}

void TZYKAniCtrl::Move(int32_t frame) {
  if (animate_ || GetEmpty()) return;
  // This test is also what halts Next and Prev at the ends: with range 2 to 5 and frame 5 shown,
  // Next asks for 6 and nothing happens.
  if (frame < startFrame_ || frame > stopFrame_ || frame > kLastFrame) return;
  SetImageIndex(frame);
  PaintFrame(true);
}

bool TZYKAniCtrl::GetEmpty() {
  return !ImageList() || ImageCount() <= 0 || !ImageList()->IsValidItem(ListIndex(), ImageIndex());
}

// Outside loading, a change of the list or item widens the range to the whole item: 10 images give
// 0 to 9, and 300 give 0 to 255. While loading, the range already read is kept.
void TZYKAniCtrl::GetIMLChange(TObject* sender) {
  if (!ComponentState().Contains(csLoading)) {
    startFrame_ = 0;
    stopFrame_ = 0;
    // The new item's images decide, not the frame shown before: an old frame beyond them would keep the range
    // at a single frame.
    if (ImageCount() > 0) stopFrame_ = std::min(ImageCount() - 1, kLastFrame);
  }
  SetImageIndex(FirstFrame());
  Inherited::GetIMLChange(sender);
}

void TZYKAniCtrl::Play() {
  if (ComponentState().Contains(csLoading) || GetEmpty()) return;
  if (animate_) Stop();
  if (!Visible()) {
    if (!makeVisible_) return;
    SetVisible(true);
  }
  Weak<TZYKAniCtrl> self(this);  // the handlers may free the control
  // forward_ is the direction of this run and is flipped by asLoopReverse; reverse_ keeps the
  // property's value.
  forward_ = !reverse_;
  passes_ = 0;
  SetImageIndex(FirstFrame());
  animate_ = true;
  OnStart(this);
  // The first frame is drawn here and not by a tick, so the first tick already steps to the next
  // frame.
  if (!self || !PaintFrame(true)) return;
  source_->Switch(true, interval_, threadPriority_);
}

void TZYKAniCtrl::Stop() {
  if (!animate_) return;
  source_->Switch(false, interval_, threadPriority_);
  passes_ = 0;
  // Cleared before the frame and the handlers below, so that a handler which calls Stop again
  // returns at once instead of recursing.
  animate_ = false;
  if (destroying_ || ComponentState().Contains(csDestroying)) return;
  switch (animationStyle_) {
    case asLoop:
    case asLoopReverse:
    case asRepeatFirst:
      SetImageIndex(FirstFrame());
      if (!PaintFrame(true)) return;
      break;
    case asLoopHide:
    case asRepeatHide:
      if (!ComponentState().Contains(csDesigning)) SetVisible(false);
      break;
    case asRepeat:
      break;
  }
  OnStop(this);
}

void TZYKAniCtrl::Tick(TObject*) {
  if (!animate_) return;
  if (GetEmpty() || !Visible()) {
    Stop();
    return;
  }
  // False means Stop has already run its handlers, which may have freed the control, so nothing
  // may be touched after it.
  if (!Step()) return;
  if (Transparent() && !useBitmap_)
    Invalidate();  // the parent repaints behind it, and Paint draws the frame
  else
    PaintFrame(true);
}

// With range 2 to 4, asLoop shows 2, 3, 4, 2 and asLoopReverse shows 2, 3, 4, 4, 3, 2, 2. The end
// is found by equality alone, so the range must not move under a running index; both frame setters
// stop the run first.
bool TZYKAniCtrl::Step() {
  const int32_t end = forward_ ? stopFrame_ : startFrame_;
  const int32_t start = forward_ ? startFrame_ : stopFrame_;
  if (ImageIndex() != end) {
    SetImageIndex(ImageIndex() + (forward_ ? 1 : -1));
    return true;
  }
  switch (animationStyle_) {
    case asLoop:
    case asLoopHide:
      SetImageIndex(start);
      return true;
    case asLoopReverse:
      forward_ = !forward_;  // the end frame stays for this tick too
      return true;
    case asRepeat:
      // passes_ counts the finished passes before the current one: with 3 repetitions it goes 0,
      // 1, 2, and the end of the third pass stops the run.
      if (passes_ + 1 < repetitions_) {
        ++passes_;
        SetImageIndex(start);
        return true;
      }
      Stop();
      return false;
    case asRepeatFirst:
    case asRepeatHide:
      Stop();
      return false;
  }
  return false;
}

void TZYKAniCtrl::Invalidate() {
  Inherited::Invalidate();
  // Marks the captured background as stale for the next Paint. Ticks that call PaintFrame directly
  // do not come through here and so reuse the capture.
  if (Transparent()) refreshBackground_ = true;
}

void TZYKAniCtrl::BoundsChange(TZYKBoundsChangeStates state) {
  Inherited::BoundsChange(state);
  if (Transparent()) refreshBackground_ = true;
}

bool TZYKAniCtrl::CheckOptimized() {
  return (useBitmap_ && TZYKBaseGraphicControl::CheckOptimized()) || SilentMoveServes();
}

void TZYKAniCtrl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_ZYKTRANSPARENTCHANGED:
      if (Transparent())
        background_.Reset(New<TBitmap>());
      else
        background_.Reset();
      // The new bitmap is still empty; PaintFrame skips an empty one, and the flag makes the next
      // Paint fill it.
      refreshBackground_ = Transparent();
      Inherited::Dispatch(message);
      return;
    case CM_ZYKBACKCHANGED:
      if (Transparent() || SilentMove()) Invalidate();
      return;
    default:
      Inherited::Dispatch(message);
  }
}

void TZYKAniCtrl::Paint() {
  if (ComponentState().Contains(csLoading) || CorrectBounds()) return;
  if (!Transparent() && !SilentMove()) FillControl();
  if (GetEmpty() && BevelExt() == 0) {
    TZYKBaseGraphicControl::Paint();  // the design-time outline
    return;
  }
  // The capture must precede the frame: it may copy the screen, and a frame drawn earlier in this
  // paint would become part of the background.
  if (Transparent() && refreshBackground_) CaptureBackground();
  Bevel().PaintBevel(Canvas(), ClientRect(), false);
  // A repaint shows the same frame again, so OnAnimate does not fire.
  PaintFrame(false);
}

void TZYKAniCtrl::CaptureBackground() {
  if (!background_) background_.Reset(New<TBitmap>());
  auto* parent = Cast<TZYKCustomControl>(Parent());
  if (CheckOptimized() && parent) {
    // The capture covers the whole control, bevel included, so PaintFrame reads it at the
    // picture's position and not at 0, 0.
    background_->SetSize(Width(), Height());
    parent->BackDrawArea(background_->Canvas(), Rect(0, 0, Width(), Height()), BackMapPoint(Left(), Top()), 0);
  } else {
    // What the screen shows there now: the parent has just painted behind the control.
    Bevel().PaintBevel(Canvas(), ClientRect(), false);
    ZYKBmpFromDesktop(background_.Get(), GetScreenRect(ClientRect()));
  }
  refreshBackground_ = false;
}

void TZYKAniCtrl::DrawFrame(TCanvas& canvas, const TRect& dest, uint16_t flags, uint32_t clipOffset) {
  ImageList()->ClipDraw(canvas, dest, flags, clipOffset, ImageList()->TransparentColor(ListIndex(), ImageIndex()),
                        ListIndex(), ImageIndex());
}

bool TZYKAniCtrl::PaintFrame(bool fire) {
  // True means only that the control still exists; it is also returned when nothing was drawn.
  if (GetEmpty()) return true;
  if (fire) {
    Weak<TZYKAniCtrl> self(this);
    OnAnimate(this);
    if (!self) return false;
    if (GetEmpty()) return true;  // the handler took the frame away
  }
  if (!DrawsAtOnce()) return true;
  const TRect picture = BeveledRect();
  if (picture.Width() <= 0 || picture.Height() <= 0) return true;
  const uint16_t flags = ListFlags();
  // The same size moved to the origin for the buffer: a picture from 2, 2 to 48, 38 gives an area
  // of 46 by 36.
  const TRect area = Rect(0, 0, picture.Width(), picture.Height());
  // Background and frame are joined off screen and reach the canvas in one draw, so the bare
  // background is never visible between frames.
  const auto compose = [&](auto&& giveBackground) {
    Owned<TBitmap> buffer(New<TBitmap>());
    buffer->SetSize(picture.Width(), picture.Height());
    giveBackground(*buffer);
    DrawFrame(buffer->Canvas(), area, flags, 0);
    RealizePalette(buffer->Palette());
    Canvas().Draw(picture.Left, picture.Top, buffer.Get());
  };
  const auto direct = [&] {
    RealizePalette(ImageList()->Palette(ListIndex()));
    DrawFrame(Canvas(), picture, flags, ClipOffset());
  };
  try {
    if (Transparent() && !SilentMove()) {
      if (useBitmap_) {
        compose([&](TBitmap& buffer) {
          if (background_ && !background_->Empty()) buffer.Canvas().CopyRect(area, background_->Canvas(), picture);
        });
      } else {
        // Draws over what the canvas already shows; Tick invalidates in this mode so that the
        // parent paints there first.
        direct();
      }
    } else if (ImageList()->Masked(ListIndex()) || ForceTransparent()) {
      if (useBitmap_) {
        compose([&](TBitmap& buffer) {
          auto* parent = Cast<TZYKCustomControl>(Parent());
          if (SilentMove() && CheckOptimized() && parent)
            parent->BackDrawArea(buffer.Canvas(), area, BackMapPoint(Left() + picture.Left, Top() + picture.Top), 0);
          else
            ZYKBmpCreateFromRect(&buffer, area, Color());
        });
      } else {
        Canvas().Brush().SetStyle(bsSolid);
        Canvas().Brush().SetColor(Color());
        Canvas().Pen().SetStyle(psClear);
        Canvas().FillRect(picture);
        direct();
      }
    } else {
      direct();
    }
  } catch (...) {
    // What was painted before stays.
  }
  // A frame drawn at once, outside a paint, gives the window's context back so that the screen shows it.
  if (auto* canvas = Cast<TControlCanvas>(&Canvas())) canvas->FreeHandle();
  return true;
}

}  // namespace zyk
