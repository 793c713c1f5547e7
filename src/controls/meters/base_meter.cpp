/*
 * Keeps a meter's user value and percentage in step and paints the share as a bar. While a form
 * loads, the range and value setters only store; Loaded then orders the range and derives one
 * value from the other. Later value changes go straight to Draw, while changes of range or look
 * ask for a full repaint. Paint draws the background and bevel, records the bar area in barRect_,
 * and calls Draw, which composes the bar off-screen through the virtual DrawBar. PaintLock and
 * lastDrawn_ keep Draw from nesting or repeating itself needlessly.
 */
#include <zyk/controls/meters/base_meter.h>

#include <algorithm>
#include <string>

#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/gdi/shapes/rect.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/numbers.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKBaseMeter)
void TZYKBaseMeter::Describe(ClassBuilder<TZYKBaseMeter>& c) {
  using M = TZYKBaseMeter;
  // These defaults mirror the field initialisers; a property that equals its default is not
  // written to the form, so the two must agree.
  c.Property("Alignment", &M::Alignment, &M::SetAlignment).Default(taCenter);
  c.Property("Direction", &M::Direction, &M::SetDirection).Default(mdHorizontal);
  c.Property("MaxValue", &M::MaxValue, &M::SetMaxValue).Default(100);
  c.Property("MinValue", &M::MinValue, &M::SetMinValue).Default(0);
  c.Property("UserValue", &M::UserValue, &M::SetUserValue).Default(0);
  c.Property("PercentValue", &M::PercentValue, &M::SetPercentValue).Default(0);
  c.Property("OptionsText", &M::OptionsText, &M::SetOptionsText).Default(toNoText);
  c.Property("UseFontColor", &M::UseFontColor, &M::SetUseFontColor).Default(false);
  c.Property("Font3D", &M::Font3D, &M::SetFont3D);
  c.Property("Step", &M::Step).Default(10);
}

void TZYKBaseMeter::Create(TComponent* owner) {
  Inherited::Create(owner);
  DisableTransMode();
  // Without csSetCaption the designer does not copy the component's name into the caption.
  SetControlStyle(ControlStyle() - TControlStyle{csSetCaption} + TControlStyle{csReplicatable});
  Bevel().BeginUpdate();
  Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvLowered);
  Bevel().Endupdate(false);
  font3D_.Reset(New<TZYK3DCaption>());
  // Bound to this object, so Destroy clears it before font3D_ is released.
  font3D_->OnChange = TNotifyEvent::Bind(this, &TZYKBaseMeter::GetChange);
  SetBounds(Left(), Top(), 80, 20);
}

void TZYKBaseMeter::Destroy() {
  if (font3D_) font3D_->OnChange = nullptr;
  font3D_.Reset();
  Inherited::Destroy();
}

void TZYKBaseMeter::Loaded() {
  // The inherited call clears csLoading, so from here on setters and drawing work normally.
  Inherited::Loaded();
  // The ends were stored as read: order them now, and bring the value into the range once.
  int32_t lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  // A range of 5..5 becomes 5..6. At INT32_MAX the lower end moves down instead, as raising the
  // upper one would overflow.
  if (lo == hi) {
    // A range of one point cannot hold a share: widen it by one.
    if (hi < INT32_MAX)
      ++hi;
    else
      --lo;
  }
  minValue_ = lo;
  maxValue_ = hi;
  // The user value wins when both values were read, and also when neither was. Only a percentage
  // read alone sets the user value: 25 in a range of 0..200 gives 50.
  if (userRead_ || !percentRead_) {
    userValue_ = std::clamp(userValue_, minValue_, maxValue_);
    percentValue_ = static_cast<TZYKPercent>(GetPercentValue(userValue_));
  } else {
    userValue_ = UserOfPercent(percentValue_);
  }
  userRead_ = percentRead_ = false;
}

bool TZYKBaseMeter::Loading() const { return ComponentState().Contains(csLoading); }

void TZYKBaseMeter::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  InvalidateControl();
}

void TZYKBaseMeter::SetDirection(TZYKMeterDirection value) {
  if (value == direction_) return;
  direction_ = value;
  InvalidateControl();
}

void TZYKBaseMeter::SetOptionsText(TZYKMeterTextOptions value) {
  if (value == optionsText_) return;
  optionsText_ = value;
  InvalidateControl();
}

void TZYKBaseMeter::SetUseFontColor(bool value) {
  if (value == useFontColor_) return;
  useFontColor_ = value;
  InvalidateControl();
}

void TZYKBaseMeter::SetMaxValue(int32_t value) {
  // Stored unchecked, since the other end may not have been read yet.
  if (Loading()) {
    maxValue_ = value;
    return;
  }
  // A value equal to the other end is refused, as it would leave an empty range. One beyond it is
  // accepted and the ends swap: with 0..100, a maximum of -20 gives -20..0, and a user value of 50
  // becomes 0, which is 100 percent.
  if (value == maxValue_ || value == minValue_) return;
  ApplyRange(value, minValue_);
}

void TZYKBaseMeter::SetMinValue(int32_t value) {
  if (Loading()) {
    minValue_ = value;
    return;
  }
  if (value == minValue_ || value == maxValue_) return;
  ApplyRange(value, maxValue_);
}

void TZYKBaseMeter::ApplyRange(int32_t a, int32_t b) {
  minValue_ = std::min(a, b);
  maxValue_ = std::max(a, b);
  userValue_ = std::clamp(userValue_, minValue_, maxValue_);
  percentValue_ = static_cast<TZYKPercent>(GetPercentValue(userValue_));
  InvalidateControl();
}

void TZYKBaseMeter::SetUserValue(int32_t value) {
  // The range may still be incomplete, so the value is neither checked nor converted here; Loaded
  // clamps it.
  if (Loading()) {
    userValue_ = value;
    userRead_ = true;
    return;
  }
  if (value == userValue_ || value < minValue_ || value > maxValue_) return;
  userValue_ = value;
  percentValue_ = static_cast<TZYKPercent>(GetPercentValue(value));
  Draw();
}

void TZYKBaseMeter::SetPercentValue(uint8_t value) {
  if (value == percentValue_) return;
  percentValue_ = std::min<uint8_t>(value, 100);
  if (Loading()) {
    percentRead_ = true;
    return;
  }
  userValue_ = UserOfPercent(percentValue_);
  Draw();
}

// The span is taken in floating point because the distance between two int32_t ends can exceed
// int32_t. For 10..50, 25 percent gives 10 + 25 * 40 / 100 = 20.
int32_t TZYKBaseMeter::UserOfPercent(TZYKPercent percent) const {
  const long double span = static_cast<long double>(maxValue_) - minValue_;
  return static_cast<int32_t>(std::clamp<int64_t>(Round(minValue_ + percent * span / 100.0L), minValue_, maxValue_));
}

int32_t TZYKBaseMeter::GetPercentValue(int32_t value) const {
  const long double span = static_cast<long double>(maxValue_) - minValue_;
  if (span <= 0) return 0;  // never a share of an empty range
  // In a range of 0..3, a value of 1 gives 33 and 2 gives 67. Values outside the range are limited
  // by the clamp below.
  const int64_t p = Round((static_cast<long double>(value) - minValue_) / span * 100.0L);
  return static_cast<int32_t>(std::clamp<int64_t>(p, 0, 100));
}

int32_t TZYKBaseMeter::GetExtend(uint8_t value, int32_t size) {
  if (size <= 0) return 0;
  // The product is formed in 64 bits so that a large size cannot overflow, and the division rounds
  // down: 33 percent of 50 is 16.
  return static_cast<int32_t>(std::min<int64_t>(int64_t{value} * size / 100, size));
}

void TZYKBaseMeter::Add(uint8_t n) {
  if (n == 0) return;
  // Added as int, because 100 + 200 would wrap in a uint8_t; here 300 is cut to 100. Sub likewise
  // goes below zero as int before it is raised to 0.
  percentValue_ = static_cast<TZYKPercent>(std::min(int{percentValue_} + n, 100));
  Draw();
}

void TZYKBaseMeter::Sub(uint8_t n) {
  if (n == 0) return;
  percentValue_ = static_cast<TZYKPercent>(std::max(int{percentValue_} - n, 0));
  Draw();
}

void TZYKBaseMeter::Paint() {
  if (Loading()) return;
  // Clears the flag on both ways out, so the next paint may check the size again.
  const ScopeExit clear([this] { boundsCorrected_ = false; });
  if (CorrectBounds()) return;  // the new size brings a new paint
  // FillControl wipes the old bar, so Draw must compare with an empty one; with the old value
  // kept, it could skip the drawing.
  lastDrawn_ = 0;
  FillControl();
  barRect_ = Bevel().PaintBevel(Canvas(), ClientRect(), false);
  Draw();
}

void TZYKBaseMeter::Draw() {
  if (PaintLock || Loading()) return;
  // At once on the control's canvas, but only where it shows.
  const bool designing = ComponentState().Contains(csDesigning);
  if (!(Visible() || designing) || !Parent() || !Parent()->HandleAllocated()) return;
  const TZYKPercent v = GetDrawValue();
  const int diff = v > lastDrawn_ ? v - lastDrawn_ : lastDrawn_ - v;
  // Skips changes smaller than delta_. With a delta of 5 and 40 on screen, 43 is skipped and 45 is
  // drawn. lastDrawn_ stays at 40 after a skip, so small steps add up. Zero is let through so that
  // the bar can be emptied, and a displayed percentage follows each change.
  if (v > 0 && diff < delta_ && !(optionsText_ == toPercent && v != lastDrawn_)) return;
  PaintLock = true;
  const ScopeExit done([this, v] {
    PaintLock = false;
    lastDrawn_ = v;
  });
  if (barRect_.Width() <= 0 || barRect_.Height() <= 0) return;  // no bar area to paint
  Owned<TBitmap> bitmap(New<TBitmap>());
  ZYKBmpCreateFromRect(bitmap.Get(), barRect_, Color());
  const int w = bitmap->Width(), h = bitmap->Height();
  const TRect area = Rect(0, 0, w, h);
  TRect dest;
  switch (direction_) {
    case mdHorizontal:
      dest = Rect(0, 0, GetExtend(v, w), h);
      break;
    case mdHorizontalReverse:
      // The reversed directions fill from the far edge: 25 percent of a width of 200 gives
      // 150..200.
      dest = Rect(w - GetExtend(v, w), 0, w, h);
      break;
    case mdVertical:
      dest = Rect(0, 0, w, GetExtend(v, h));
      break;
    case mdVerticalReverse:
      dest = Rect(0, h - GetExtend(v, h), w, h);
      break;
  }
  TRect notDest{};
  // Leaves one clean rectangle because dest spans the full cross size of area and touches one end.
  // At 0 percent the result is all of area, at 100 percent it is empty.
  win::SubtractRect(&notDest, &area, &dest);
  DrawBar(bitmap->Canvas(), dest, notDest, area);
  Canvas().Draw(barRect_.Left, barRect_.Top, bitmap.Get());
}

void TZYKBaseMeter::DrawCaption(TCanvas& canvas, const TRect& dest, const TRect& notDest, const TRect& area,
                                bool useColor, TColor color) {
  if (optionsText_ == toNoText) return;
  // The colours below change this copy on the bitmap's canvas, not the control's own font.
  canvas.Font().Assign(&Font());
  canvas.Brush().SetColor(Color());
  canvas.Brush().SetStyle(bsClear);
  const std::string text =
      optionsText_ == toCaption ? std::string(Caption()) : std::to_string(int{GetDrawValue()}) + "%";
  uint32_t flags = win::DT_SINGLELINE | win::DT_VCENTER;
  switch (alignment_) {
    case taLeftJustify:
      flags |= win::DT_LEFT;
      break;
    case taRightJustify:
      flags |= win::DT_RIGHT;
      break;
    case taCenter:
      flags |= win::DT_CENTER;
      break;
  }
  const TZYKDrawTextStyles styles = Enabled() ? TZYKDrawTextStyles{dtEnabled} : TZYKDrawTextStyles{dtDisabled};
  if (useFontColor_) {
    ZYKDrawTextExt(canvas, text, font3D_.Get(), area, flags, styles, nullptr);
    return;
  }
  const TZYKDrawTextStyles clipped = styles + TZYKDrawTextStyles{dtClip};
  canvas.Font().SetColor(Color());
  // The text is drawn twice at the same place within area, clipped first to the filled and then to
  // the empty part, so a letter on the bar's edge changes colour right at that edge.
  ZYKDrawTextExt(canvas, text, font3D_.Get(), area, flags, clipped, &dest);
  canvas.Font().SetColor(useColor ? color : Font().Color());
  ZYKDrawTextExt(canvas, text, font3D_.Get(), area, flags, clipped, &notDest);
}

void TZYKBaseMeter::Dispatch(TMessage& message) {
  if (message.Msg == CM_TEXTCHANGED) {
    InvalidateControl();
    return;
  }
  Inherited::Dispatch(message);
}

}  // namespace zyk
