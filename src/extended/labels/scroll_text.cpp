/*
 * Moves a block of text lines through the control, one step per timer tick, either stacked or
 * joined into one ticker line. ExecuteEnh starts a run and Stop ends it; in between TimerTick
 * advances stepCount_, and PaintImage turns that count into a position, composes the frame off
 * screen and copies it to the canvas. The text's measures are cached behind measured_ and the
 * picture behind a transparent control is governed by backInvalid_, so a change has to set the
 * matching flag. Setters that would upset a run stop it first and do not start it again.
 */
#include <zyk/extended/labels/scroll_text.h>

#include <algorithm>
#include <limits>

#include <zyk/controls/base/custom_control.h>
#include <zyk/controls/timers/tick_source.h>
#include <zyk/foundation/graphics/gradient.h>
#include <zyk/foundation/regions/form_shape.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/numbers.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

namespace {

/// A text block taller or wider than this is cut to it, so that its origin stays within an Integer.
constexpr int64_t kLargestBlock = std::numeric_limits<int32_t>::max() / 4;

// The limit is 536870911: 30 million lines of 20 pixels would need 600000000 and are cut to it.
// That leaves room to add the area's size without overflow.
int32_t Block(int64_t extent) { return static_cast<int32_t>(std::min(extent, kLargestBlock)); }

uint32_t AlignmentFlag(TAlignment alignment) {
  switch (alignment) {
    case taLeftJustify:
      return win::DT_LEFT;
    case taRightJustify:
      return win::DT_RIGHT;
    case taCenter:
      break;
  }
  return win::DT_CENTER;
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKScrollText)
void TZYKScrollText::Describe(ClassBuilder<TZYKScrollText>& c) {
  using T = TZYKScrollText;
  c.Publish("About");
  c.Published("Alignment", &T::Alignment, &T::SetAlignment).Default(taCenter);
  c.Published("Direction", &T::Direction, &T::SetDirection).Default(sdBottomToTop);
  c.Published("Font3D", &T::Font3D, &T::SetFont3D);
  c.Published("Interval", &T::Interval, &T::SetInterval).Default(uint16_t{100});
  c.Published("Lines", &T::Lines, &T::SetLines);
  c.Indexed("MakeVisible", 0, &T::GetBool, &T::SetBool).Default(true);
  // This is the running state and not a setting, so it is not stored with the form.
  c.Indexed("Scroll", 1, &T::GetBool, &T::SetBool).NotStored();
  c.Published("ScrollStyle", &T::ScrollStyle, &T::SetStyle).Default(ssLoop);
  c.Published("ScrollMode", &T::ScrollMode, &T::SetMode).Default(smMarquee);
  c.Published("Steps", &T::Steps, &T::SetSteps).Default(100);
  c.Indexed("Transparent", 2, &T::GetBool, &T::SetBool).Default(false);
  c.Published("OnStart", &T::OnStart);
  c.Published("OnScroll", &T::OnScroll);
  c.Published("OnStop", &T::OnStop);
  c.Published("TimerMode", &T::TimerMode, &T::SetTimerMode).Default(tmGlobalTimer);
  c.Published("ThreadPriority", &T::ThreadPriority, &T::SetThreadPriority).Default(tpNormal);
  c.Publish({"Align",          "Bevel",     "Color",       "DragCursor",  "DragMode",  "Font",       "ParentColor",
             "ParentShowHint", "PopupMenu", "ShowHint",    "Visible",     "OnClick",   "OnDblClick", "OnDragDrop",
             "OnDragOver",     "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag"});
}

void TZYKScrollText::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBounds(Left(), Top(), 200, 20);
  DisableTransMode();
  backImage_.Reset(New<TBitmap>());
  font3D_ = MakeOwned<TZYK3DCaption>();
  font3D_->OnChange = TNotifyEvent::Bind(this, &TZYKScrollText::GetChange);
  lines_.Reset(New<TStringList>());
  // Added before OnChange is bound, so this first line sends no change.
  lines_->Add(std::string(ClassName()));
  lines_->OnChange = TNotifyEvent::Bind(this, &TZYKScrollText::GetChange);
  source_.Reset(new TZYKTickSource(*this, TNotifyEvent::Bind(this, &TZYKScrollText::TimerTick)));
  CreateTimer();
}

void TZYKScrollText::Destroy() {
  if (source_) {
    // Stop needs the source to switch the timer off, so it runs before the release. The timer is
    // gone before the lines and the effect that a tick would paint with.
    Stop();  // tells no one: the component is being destroyed
    source_.Reset();
  }
  backImage_.Reset();
  if (font3D_) font3D_->OnChange = nullptr;
  if (lines_) lines_->OnChange = nullptr;
  font3D_.Reset();
  lines_.Reset();
  Inherited::Destroy();
}

void TZYKScrollText::Loaded() {
  Inherited::Loaded();
  // SetTimerMode only notes the mode while loading, so the exchange is made here.
  // Inherited::Loaded has to come first, because CalculateDimensions does nothing while the
  // control counts as loading.
  if (timerMode_ != tmGlobalTimer) {
    source_->Release();  // the pool timer that the constructor took
    CreateTimer();
  }
  CalculateDimensions();
}

// Timers.

void TZYKScrollText::CreateTimer() { source_->Obtain(timerMode_, interval_); }

void TZYKScrollText::FreeTimer() { source_->Release(); }

// The interval is handed over at each switch, so a value set by SetInterval takes effect at the
// next start. An interval of 120 reaches the pool as 150 but the other timers as 120.
void TZYKScrollText::EnableTimer(bool enable) {
  // The pool takes only multiples of its 50 ms: it gets the interval raised to the next one, as it did when the
  // timer was made, rather than keeping its old speed.
  const uint16_t interval = timerMode_ == tmGlobalTimer ? TZYKTickSource::PoolInterval(interval_) : interval_;
  source_->Switch(enable, interval, threadPriority_);
}

uint16_t TZYKScrollText::TimerId() const { return source_ ? source_->Ident() : 0; }

TZYKHiTimer* TZYKScrollText::HiTimer() const { return source_ ? source_->HiTimer() : nullptr; }

void TZYKScrollText::TimerTick(TObject*) {
  // A tick that arrives after Stop must not move or paint anything.
  if (!scroll_) return;
  Weak<TZYKScrollText> self(this);  // OnScroll may free the control
  ++stepCount_;
  PaintImage();
  // With 100 steps the run goes on until step 101 has been painted, when the text is already
  // outside the area. The handler may have stopped the run as well as freed the control, so both
  // are tested before the style is applied.
  if (!self || !scroll_ || stepCount_ <= steps_) return;
  switch (scrollStyle_) {
    case ssLoop:
      stepCount_ = 0;
      return;
    case ssLoopReverse:
      Reverse();
      return;
    case ssOnce:
      Stop();
      return;
  }
}

// Running.

void TZYKScrollText::ExecuteEnh(int32_t startStep) {
  // Without lines, or hidden with MakeVisible off, nothing starts and OnStart is not fired.
  if (Loading() || lines_->Count() == 0) return;
  if (scroll_) Stop();
  if (!Visible()) {
    if (!makeVisible_) return;
    SetVisible(true);
  }
  // Set before OnStart, so that a handler can call Stop and have it work.
  scroll_ = true;
  // With 100 steps a start of 99 is taken, while 100 or a negative number begins at 0.
  stepCount_ = startStep >= 0 && startStep <= steps_ - 1 ? startStep : 0;
  Weak<TZYKScrollText> self(this);
  OnStart(this);
  if (!self) return;
  PaintImage();
  // A handler of OnStart or OnScroll may have stopped the run; enabling the timer then would leave
  // it ticking for nothing.
  if (!self || !scroll_) return;
  EnableTimer(true);
}

// Repeated calls do nothing, so OnStop comes once per run. The timer and both fields are reset
// before the event, so a handler finds the control at rest and may start it again.
void TZYKScrollText::Stop() {
  if (!scroll_) return;
  EnableTimer(false);
  scroll_ = false;
  stepCount_ = 0;
  if (!ComponentState().Contains(csDestroying)) OnStop(this);
}

// Mirrors the count so that the text stays where it is: step 30 of 100 upwards and step 70
// downwards are the same position. At the end of a pass, 101 becomes -1, and the next tick paints
// step 0 of the way back. The field is written directly because SetDirection would stop the run.
void TZYKScrollText::Reverse() {
  stepCount_ = steps_ - stepCount_;
  switch (direction_) {
    case sdBottomToTop:
      direction_ = sdTopToBottom;
      return;
    case sdTopToBottom:
      direction_ = sdBottomToTop;
      return;
    case sdLeftToRight:
      direction_ = sdRightToLeft;
      return;
    case sdRightToLeft:
      direction_ = sdLeftToRight;
      return;
  }
}

// Properties.

bool TZYKScrollText::GetBool(int index) const {
  switch (index) {
    case 0:
      return makeVisible_;
    case 1:
      return scroll_;
    default:
      return Transparent();
  }
}

void TZYKScrollText::SetBool(int index, bool value) {
  switch (index) {
    case 0:
      makeVisible_ = value;
      return;
    case 1:
      if (value == scroll_) return;
      if (value) {
        Execute();
      } else {
        Stop();
        // Stop paints nothing itself, so the form designer would go on showing the last frame.
        if (ComponentState().Contains(csDesigning)) InvalidateControl();
      }
      return;
    default:
      if (value == Transparent()) return;
      SetTransparent(value);
      Stop();
      // The next Paint captures the background anew. When transparency goes off, the bitmap is
      // emptied instead, as frames are then filled with Color.
      if (value) {
        backInvalid_ = true;
      } else {
        backImage_->SetSize(0, 0);
        backImage_->Dormant();
      }
      InvalidateControl();
  }
}

void TZYKScrollText::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  // During a run the next tick draws with the new alignment anyway.
  if (!scroll_) InvalidateControl();
}

void TZYKScrollText::SetDirection(TZYKScrollDirection value) {
  if (value == direction_) return;
  Stop();
  direction_ = value;
}

void TZYKScrollText::SetStyle(TZYKScrollStyle value) {
  if (value == scrollStyle_) return;
  Stop();
  scrollStyle_ = value;
}

void TZYKScrollText::SetMode(TZYKScrollMode value) {
  if (value == scrollMode_) return;
  Stop();
  scrollMode_ = value;
  measured_ = false;  // the block's measures depend on the mode
}

void TZYKScrollText::SetInterval(uint16_t value) {
  if (value == interval_) return;
  // The timer learns its interval only when it is switched, so a run has to end for the new value
  // to count.
  if (!Loading()) Stop();
  interval_ = value;
}

void TZYKScrollText::SetSteps(int32_t value) {
  // PaintImage divides by steps_, so zero and negative values are refused here.
  if (value <= 0 || value == steps_) return;
  Stop();
  steps_ = value;
}

void TZYKScrollText::SetTimerMode(TZYKTimerMode value) {
  if (value == timerMode_) return;
  if (Loading()) {
    timerMode_ = value;
    return;
  }
  Stop();
  // The old timer is given back before another is asked for, and timerMode_ is changed in between
  // because CreateTimer reads it.
  FreeTimer();
  const TZYKTimerMode previous = timerMode_;
  timerMode_ = value;
  try {
    CreateTimer();
  } catch (...) {
    // A full pool leaves the text with the timer it had, not with none.
    timerMode_ = previous;
    CreateTimer();
    throw;
  }
}

// Measures.

std::string TZYKScrollText::GetAsTickerText() const {
  // Lines "Ab" and "c" give "Ab c " with a space after the last one too; Measure and
  // DrawTickerSlice count on that same space.
  std::string text;
  for (int i = 0; i < lines_->Count(); ++i) {
    text += lines_->Strings(i);
    text += ' ';
  }
  return text;
}

void TZYKScrollText::CalculateDimensions() {
  if (!Loading()) Measure();
}

void TZYKScrollText::Measure() {
  lineHeight_ = ZYKGet3DTextHeight(*font3D_, Font());
  // Multiplied in 64 bits, then cut, since the product may not fit into 32.
  textBlockHeight_ = Block(int64_t{lines_->Count()} * lineHeight_);
  textBlockWidth_ = 0;
  if (scrollMode_ == smMarquee) {
    for (int i = 0; i < lines_->Count(); ++i)
      textBlockWidth_ = std::max(textBlockWidth_, ZYKGet3DTextWidth(lines_->Strings(i), font3D_.Get(), Font()));
  } else {
    textBlockHeight_ = lineHeight_;
    textBlockWidth_ = Block(ZYKGet3DTextWidth(GetAsTickerText(), font3D_.Get(), Font()));
    // The widths of a text's pieces add up to its own: each line and its space, without the effect's depth.
    const int32_t depth = ZYKEffectDepth(*font3D_);
    // Holds one entry more than there are lines, the last being the end of the text. Pieces
    // measured as 44 and 64 with a depth of 4 give 0, 40 and 100.
    tickerStarts_.assign(1, 0);
    for (int i = 0; i < lines_->Count(); ++i)
      tickerStarts_.push_back(tickerStarts_.back() +
                              ZYKGet3DTextWidth(lines_->Strings(i) + ' ', font3D_.Get(), Font()) - depth);
  }
  measured_ = true;
}

int32_t TZYKScrollText::LineHeight() {
  if (!measured_) CalculateDimensions();
  return lineHeight_;
}

int32_t TZYKScrollText::TextBlockHeight() {
  if (!measured_) CalculateDimensions();
  return textBlockHeight_;
}

int32_t TZYKScrollText::TextBlockWidth() {
  if (!measured_) CalculateDimensions();
  return textBlockWidth_;
}

void TZYKScrollText::GetChange(TObject* sender) {
  if (Loading()) return;
  // Only these three senders alter the size of the text. Other changes keep the measures, and the
  // next frame or getter that needs new ones takes them.
  if (sender && (sender == &Font() || sender == font3D_.Get() || sender == lines_.Get())) measured_ = false;
  if (sender && sender == lines_.Get()) {
    // Lines given one by one repaint once, at the next turn of the loop, not once each.
    Invalidate();
    return;
  }
  Inherited::GetChange(sender);
}

void TZYKScrollText::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_FONTCHANGED:
      Inherited::Dispatch(message);
      GetChange(&Font());
      return;
    case CM_ZYKBACKCHANGED:
      if (Loading()) return;
      if (CheckOptimized() || Transparent()) {
        // Marked before GetChange, so that a repaint it causes captures the new background.
        backInvalid_ = true;
        GetChange(nullptr);
      }
      return;
    default:
      Inherited::Dispatch(message);
  }
}

void TZYKScrollText::BoundsChange(TZYKBoundsChangeStates state) {
  Inherited::BoundsChange(state);
  // At another place or size, another part of the background lies behind the control.
  if (Transparent()) backInvalid_ = true;
}

void TZYKScrollText::Invalidate() {
  Inherited::Invalidate();
  if (Transparent()) backInvalid_ = true;
}

// Painting.

void TZYKScrollText::Paint() {
  if (Loading() || PaintLock || ComponentState().Contains(csDestroying)) return;
  // Keeps a paint that is set off from within this one, for instance by a handler, from starting
  // over. The guard frees the lock on an exception too.
  PaintLock = true;
  const ScopeExit unlock([this] { PaintLock = false; });
  const TRect inner = Bevel().PaintBevel(Canvas(), ClientRect(), false);
  innerWidth_ = inner.Width();
  innerHeight_ = inner.Height();
  if (backInvalid_ && Transparent()) {
    // Done before PaintImage, which composes the frame over this picture. Timer frames reuse it
    // without capturing again.
    CaptureBack(inner);
    backInvalid_ = false;
  }
  PaintImage();
  // With no bevel and no run there would be nothing to show the control's edges on the form at
  // design time.
  if (ComponentState().Contains(csDesigning) && !scroll_ && BevelExt() == 0) DrawDashedFrame();
}

void TZYKScrollText::CaptureBack(const TRect& inner) {
  // Only what lies behind the inner area is kept: that is what each frame is composed over.
  const TRect area = Rect(0, 0, inner.Width(), inner.Height());
  // The corner of the inner area in the parent's coordinates, mapped to the matching point of the
  // back bitmap.
  const TPoint at = BackMapPoint(Left() + inner.Left, Top() + inner.Top);
  if (CheckOptimized()) {
    backImage_->SetSize(area.Width(), area.Height());
    if (auto* parent = Cast<TZYKCustomControl>(Parent())) {
      parent->BackDrawArea(backImage_->Canvas(), area, at, 0);
    } else if (auto* form = Cast<TForm>(Parent())) {
      // A negative index means that no form shape was found; nothing is drawn into the bitmap
      // then.
      const int index = ZYKCheckForFormShape(this);
      if (auto* shape = index >= 0 ? Cast<TZYKFormShape>(form->Components(index)) : nullptr)
        shape->BackDrawArea(backImage_->Canvas(), area, at);
    }
    return;
  }
  // The parent has just painted behind the control: its window's picture holds the background, not the text.
  ZYKBmpFromDesktop(backImage_.Get(), GetScreenRect(inner));
}

void TZYKScrollText::DrawLine(TCanvas& canvas, std::string_view text, const TRect& r) {
  canvas.Brush().SetColor(Color());
  canvas.Font().SetColor(Font().Color());
  const TZYKDrawTextStyles styles{Enabled() ? dtEnabled : dtDisabled};
  ZYKDrawTextExt(canvas, text, font3D_.Get(), r, AlignmentFlag(alignment_) | win::DT_SINGLELINE, styles, nullptr);
}

void TZYKScrollText::DrawTickerSlice(TCanvas& canvas, int32_t x, int32_t y) {
  const int count = lines_->Count();
  // The starts are indexed by line number below, so they must belong to the present list;
  // otherwise nothing is drawn.
  if (count == 0 || static_cast<int>(tickerStarts_.size()) != count + 1) return;
  // The lines that cross the area, found by their starts, and one more on each side for glyphs that overhang.
  const auto& starts = tickerStarts_;
  int first = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), -int64_t{x}) - starts.begin()) - 2;
  int last =
      static_cast<int>(std::lower_bound(starts.begin(), starts.end(), int64_t{innerWidth_} - x) - starts.begin()) + 1;
  // The searches can run past either end of the list. After both clamps at least one line remains
  // and no index leaves the list.
  first = std::clamp(first, 0, count - 1);
  last = std::clamp(last, first + 1, count);
  std::string text;
  for (int i = first; i < last; ++i) {
    text += lines_->Strings(i);
    text += ' ';
  }
  // Kept in 64 bits, because the starts are not cut to kLargestBlock as the block's width is; only
  // the finished rectangle is brought into range.
  const int64_t left = int64_t{x} + starts[static_cast<size_t>(first)];
  const int64_t width =
      starts[static_cast<size_t>(last)] - starts[static_cast<size_t>(first)] + ZYKEffectDepth(*font3D_);
  if (left >= innerWidth_ || left + width <= 0) return;
  const auto at = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -kLargestBlock, kLargestBlock)); };
  DrawLine(canvas, text, Rect(at(left), y, at(left + width), y + lineHeight_));
}

void TZYKScrollText::PaintImage() {
  if (ComponentState().Contains(csDestroying)) return;  // its lines and caption may be gone already
  // Changes only clear the flag, so several of them in a row cost one measuring, here.
  if (!measured_) Measure();
  // Taken afresh, since ticks come here without passing through Paint.
  const TRect inner = BeveledRect();
  innerWidth_ = inner.Width();
  innerHeight_ = inner.Height();
  if (innerWidth_ <= 0 || innerHeight_ <= 0 || !DrawsAtOnce()) return;
  // The whole frame is built in this bitmap and shown by a single copy, so the bare background
  // never flickers between steps.
  Owned<TBitmap> work(New<TBitmap>());
  work->SetSize(innerWidth_, innerHeight_);
  TCanvas& canvas = work->Canvas();
  canvas.Font().Assign(&Font());
  if (Transparent()) {
    if (!backImage_->Empty()) canvas.Draw(0, 0, backImage_.Get());
  } else {
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(Color());
    canvas.FillRect(Rect(0, 0, innerWidth_, innerHeight_));
  }
  // An area 200 wide and a block of 120 give 40; a block larger than the area starts at 0. The
  // direction below replaces one of the two values, so the centring holds across the movement
  // only.
  const int32_t centerX = innerWidth_ >= textBlockWidth_ ? (innerWidth_ - textBlockWidth_) / 2 : 0;
  const int32_t centerY = innerHeight_ >= textBlockHeight_ ? (innerHeight_ - textBlockHeight_) / 2 : 0;
  const double f = static_cast<double>(stepCount_) / steps_;
  // The way is the text's extent plus the area's, so that the text enters and leaves completely.
  // For a block 60 high in an area of 20 it is 80: moving upwards, y goes from 80 - 60 = 20, just
  // below the area, to 0 - 60 = -60, just above it.
  const double across = static_cast<double>(textBlockHeight_) + innerHeight_;
  const double along = static_cast<double>(textBlockWidth_) + innerWidth_;
  int32_t x = centerX, y = centerY;
  switch (direction_) {
    case sdBottomToTop:
      y = static_cast<int32_t>(Round(across * (1.0 - f))) - textBlockHeight_;
      break;
    case sdTopToBottom:
      y = static_cast<int32_t>(Round(across * f)) - textBlockHeight_;
      break;
    case sdLeftToRight:
      x = static_cast<int32_t>(Round(along * f)) - textBlockWidth_;
      break;
    case sdRightToLeft:
      x = static_cast<int32_t>(Round(along * (1.0 - f))) - textBlockWidth_;
      break;
  }
  const bool vertical = direction_ == sdBottomToTop || direction_ == sdTopToBottom;
  // Moving vertically, a line gets the full width of the area, so Alignment works against the
  // control's edges. Moving sideways, it gets the block's width, and the lines are aligned to each
  // other.
  const auto lineRect = [&](int32_t top) {
    return vertical ? Rect(0, top, innerWidth_, top + lineHeight_)
                    : Rect(x, top, x + textBlockWidth_, top + lineHeight_);
  };
  if (scrollMode_ == smTicker) {
    DrawTickerSlice(canvas, x, y);
  } else if (lineHeight_ > 0 && (vertical || (x < innerWidth_ && x + textBlockWidth_ > 0))) {
    // Only the lines that cross the area: the first is found, not searched for, so a step costs the same however
    // many lines there are.
    const int64_t first = y < 0 ? (-int64_t{y}) / lineHeight_ : 0;
    for (int64_t i = first; i < lines_->Count(); ++i) {
      const int64_t top = int64_t{y} + i * lineHeight_;
      if (top >= innerHeight_) break;
      DrawLine(canvas, lines_->Strings(static_cast<int>(i)), lineRect(static_cast<int32_t>(top)));
    }
  }
  Weak<TZYKScrollText> self(this);
  OnScroll(this);
  // OnScroll runs after the frame is composed but before it is shown. The handler may free the
  // control or change whether it can be drawn, so both are asked again before the canvas is
  // touched.
  if (!self || !DrawsAtOnce()) return;
  Canvas().Draw(inner.Left, inner.Top, work.Get());
}

}  // namespace zyk
