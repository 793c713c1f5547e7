/*
 * Draws the progress bar in four styles and adapts redrawing and size to its segments. DrawBar
 * runs from the base class's Draw with an off-screen canvas and the filled and empty parts already
 * worked out. UpdateDelta sets how far the value must move before Draw repaints, and runs again
 * when the style or the segment settings change. CorrectBounds runs at the start of Paint and,
 * where automatic sizing applies, brings the control to a length that holds whole segments.
 */
#include <zyk/controls/meters/progress.h>

#include <zyk/foundation/graphics/frames.h>
#include <zyk/platform/rtl/numbers.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCustomProgress)
void TZYKCustomProgress::Describe(ClassBuilder<TZYKCustomProgress>& c) {
  using P = TZYKCustomProgress;
  c.Published("BarColor", &P::BarColor, &P::SetBarColor).Default(clNavy);
  c.Published("Bar3D", &P::Bar3D, &P::SetBar3D).Default(lsNone);
  c.Published("SmallBar", &P::SmallBar, &P::SetSmallBar);
  c.Published("Style", &P::Style, &P::SetStyle).Default(pgSmallBar);
  c.Published("OnGetColor", &P::OnGetColor);
  c.Published("OnPaint", &P::OnPaint);
  c.Publish({"Alignment",   "Direction", "MaxValue",     "MinValue",    "OptionsText",    "UseFontColor", "Font3D",
             "Bevel",       "Caption",   "About",        "Align",       "Color",          "DragCursor",   "DragMode",
             "Enabled",     "Font",      "ParentColor",  "ParentFont",  "ParentShowHint", "PopupMenu",    "ShowHint",
             "Visible",     "OnClick",   "OnDblClick",   "OnDragDrop",  "OnDragOver",     "OnEndDrag",    "OnMouseDown",
             "OnMouseMove", "OnMouseUp", "OnMouseEnter", "OnMouseExit", "OnStartDrag"});
}

void TZYKProgress::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKProgress)
void TZYKProgress::Describe(ClassBuilder<TZYKProgress>& c) {
  // Position and the inherited UserValue set the same state on two scales: the first as a
  // percentage, the second in the range MinValue..MaxValue.
  c.Publish("Step");
  c.Published("Position", &TZYKProgress::Position, &TZYKProgress::SetPosition).Default(0);
  c.Publish("UserValue");
}

void TZYKCustomProgress::Create(TComponent* owner) {
  Inherited::Create(owner);
  smallBar_.Reset(New<TZYKSmallBar>());
  smallBar_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomProgress::GetChange);
  // Equals what UpdateDelta computes for ten segments: 100 / 10 / 2.
  SetDelta(5);
}

void TZYKCustomProgress::Destroy() {
  if (smallBar_) smallBar_->OnChange = nullptr;
  smallBar_.Reset();
  Inherited::Destroy();
}

void TZYKCustomProgress::SetBarColor(TColor value) {
  if (value == barColor_) return;
  barColor_ = value;
  // barColor_ is used only by the pgBar style, so the other styles need no repaint. The same holds
  // for bar3D_.
  if (style_ == pgBar) InvalidateControl();
}

void TZYKCustomProgress::SetBar3D(TZYKBorderStyle value) {
  if (value == bar3D_) return;
  bar3D_ = value;
  if (style_ == pgBar) InvalidateControl();
}

void TZYKCustomProgress::SetStyle(TZYKProgressStyle value) {
  if (value == style_) return;
  style_ = value;
  UpdateDelta();
  InvalidateControl();
}

void TZYKCustomProgress::UpdateDelta() {
  uint8_t delta = 1;
  const uint8_t count = smallBar_->BarCount();
  // 10 segments give a delta of 5 and 20 give 2. Above 50 segments the integer division gives 0,
  // and Draw then skips nothing. The count is tested first to avoid dividing by zero.
  if ((style_ == pgSmallBar || style_ == pgSmallBarColor) && OptionsText() != toPercent && count > 0)
    delta = static_cast<uint8_t>((100 / count) / 2);
  SetDelta(delta);
}

void TZYKCustomProgress::GetChange(TObject* sender) {
  // Changes also arrive from other senders, such as the 3D caption, and these leave the delta
  // alone. smallBar_ is tested because a change can be reported before Create has made it.
  if (smallBar_ && sender == smallBar_.Get()) UpdateDelta();
  Inherited::GetChange(sender);
}

int32_t TZYKCustomProgress::SettledSize(int32_t size, int32_t across) const {
  const TZYKSmallBar& bar = *smallBar_;
  const int64_t count = bar.BarCount();
  if (count == 0) return size;  // nothing to fit
  const bool horizontal = Direction() == mdHorizontal || Direction() == mdHorizontalReverse;
  const int64_t space = horizontal ? bar.HSpace() : bar.VSpace();
  const int64_t frame = DblBevelExt();
  // A size of (k + space) * count + space + frame for a whole k >= 0 already holds whole segments.
  const int64_t rest = size - frame - space;
  // A settled size must come back unchanged, or each paint would resize again. With 10 segments, a
  // space of 2 and a frame of 4, a size of 150 leaves a rest of 144 and is not settled. If
  // GetBarExtend then gives 12, the result is (12 + 2) * 10 + 2 + 4 = 146, whose rest of 140
  // passes this test.
  if (rest >= space * count && rest % count == 0) return size;
  const int32_t w = horizontal ? bar.GetBarExtend(Direction(), size - static_cast<int32_t>(frame), across)
                               : bar.GetBarExtend(Direction(), across, size - static_cast<int32_t>(frame));
  // A negative segment length counts as 0, so the smallest result still holds the gaps and the
  // frame.
  const int64_t needed = (std::max<int64_t>(w, 0) + space) * count + space + frame;
  return static_cast<int32_t>(needed);
}

bool TZYKCustomProgress::CorrectBounds() {
  if (boundsCorrected_) return false;
  bool result = false;
  // An aligned control has its size dictated by its parent, so only alNone is corrected.
  if ((style_ == pgSmallBar || style_ == pgSmallBarColor) && Align() == alNone && smallBar_->Autosize()) {
    const bool horizontal = Direction() == mdHorizontal || Direction() == mdHorizontalReverse;
    const int32_t b2 = DblBevelExt();
    if (horizontal) {
      const int32_t needed = SettledSize(Width(), Height() - b2);
      if (needed != Width()) {
        SetWidth(needed);
        result = true;
      }
    } else {
      const int32_t needed = SettledSize(Height(), Width() - b2);
      if (needed != Height()) {
        SetHeight(needed);
        result = true;
      }
    }
  }
  // Paint stops after a correction and relies on the paint that the new size brings; that one
  // finds the size settled and goes on to draw.
  boundsCorrected_ = result;
  return result;
}

void TZYKCustomProgress::DrawBar(TCanvas& canvas, const TRect& dest, const TRect& notDest, const TRect& area) {
  switch (style_) {
    case pgBar: {
      canvas.Brush().SetStyle(bsSolid);
      canvas.Brush().SetColor(barColor_);
      canvas.FillRect(dest);
      TRect inner = dest;
      // At 0 percent the filled part is empty, so there is nothing to frame.
      if (PercentValue() > 0) ZYKDrawStdFrame(canvas, inner, bar3D_, 0);
      DrawCaption(canvas, inner, notDest, area, true, barColor_);
      return;
    }
    case pgOwnerDraw:
      // The handler paints the whole bar area, text included, since DrawCaption is not called for
      // this style.
      OnPaint(this, &canvas, dest, notDest, area);
      return;
    case pgSmallBar:
    case pgSmallBarColor:
      break;
  }
  const TZYKSmallBar& bar = *smallBar_;
  const int32_t count = bar.BarCount();
  const int32_t w = bar.GetBarExtend(Direction(), area.Right, area.Bottom);
  // Rounds to the nearest whole segment: with 10 segments, 44 percent lights 4 and 46 percent
  // lights 5.
  const int32_t n = static_cast<int32_t>(Round(GetDrawValue() * static_cast<long double>(count) / 100.0L));
  const int32_t h = bar.HSpace(), v = bar.VSpace();
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(bar.BarColor());
  if (w <= 0) {
    // No room for separate segments (also when the gaps alone are longer than the bar): one block.
    const TRect block = Rect(dest.Left + h, dest.Top + v, dest.Right - h, dest.Bottom - v);
    if (block.Right > block.Left && block.Bottom > block.Top) canvas.FillRect(block);
  } else {
    const bool reverse = Direction() == mdHorizontalReverse || Direction() == mdVerticalReverse;
    const bool horizontal = Direction() == mdHorizontal || Direction() == mdHorizontalReverse;
    for (int32_t i = 0; i < n; ++i) {
      if (style_ == pgSmallBarColor && OnGetColor) {
        // Preset afresh for each segment, so a handler that leaves it alone gets the standard
        // colour and not that of the previous segment. The number passed is i, which counts in
        // filling order even when the direction is reversed.
        TColor c = bar.BarColor();
        OnGetColor(this, static_cast<uint8_t>(i), c);
        canvas.Brush().SetColor(c);
      }
      // Reversed bars fill from the far end: with 10 segments, the first one lit takes slot 9.
      const int32_t k = reverse ? count - 1 - i : i;
      // Each slot is a gap followed by a segment. With a gap of 2 and a length of 12, slot 0
      // covers 2..14 and slot 1 covers 16..28.
      if (horizontal)
        canvas.FillRect(Rect(h + k * (h + w), v, (k + 1) * (h + w), area.Bottom - v));
      else
        canvas.FillRect(Rect(h, v + k * (v + w), area.Right - h, (k + 1) * (v + w)));
    }
  }
  // The caption changes colour at the edge of dest, which follows the percentage and not the end
  // of the last lit segment.
  DrawCaption(canvas, dest, notDest, area, true, bar.BarColor());
}

}  // namespace zyk
