/*
 * Paints the bar of a progress display with a fill object, and covers a second kind of control
 * with a shadow pattern. For the progress fill, DrawBar layers the fill, a frame and the caption,
 * while GetChange and GetIMLChange take in changes of the fill object and the image list. The
 * shadow fill keeps its own copy of a pattern bitmap from the application object, replaces it when
 * the colour changes and lays it inside the bevel or over the whole control.
 */
#include <zyk/extended/fills/progress_shadow_fills.h>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/graphics/frames.h>
#include <zyk/foundation/graphics/gradient.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/units.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCustomProgressFill)
void TZYKCustomProgressFill::Describe(ClassBuilder<TZYKCustomProgressFill>& c) {
  using P = TZYKCustomProgressFill;
  c.Publish({"About", "Align", "Alignment"});
  c.Published("Bar3D", &P::Bar3D, &P::SetBar3D).Default(lsNone);
  c.Publish("Bevel");
  c.Published("BrushBackColor", &P::BrushBackColor, &P::SetBrushBackColor).Default(clBtnFace);
  c.Publish({"Color", "Caption", "Direction", "DragCursor", "DragMode", "Enabled"});
  c.Published("FillObject", &P::FillObject, &P::SetFillObject);
  c.Publish({"Font",         "Font3D",      "ImageList",   "ImageIndex",     "ListIndex",  "MaxValue",  "MinValue",
             "OptionsText",  "ParentColor", "ParentFont",  "ParentShowHint", "PopupMenu",  "ShowHint",  "UseFontColor",
             "Visible",      "OnClick",     "OnDblClick",  "OnDragDrop",     "OnDragOver", "OnEndDrag", "OnMouseDown",
             "OnMouseEnter", "OnMouseExit", "OnMouseMove", "OnMouseUp",      "OnStartDrag"});
}

void TZYKProgressFill::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKProgressFill)
void TZYKProgressFill::Describe(ClassBuilder<TZYKProgressFill>& c) {
  c.Publish("Step");
  c.Published("Position", &TZYKProgressFill::Position, &TZYKProgressFill::SetPosition).Default(0);
  c.Publish("UserValue");
}

void TZYKCustomProgressFill::Create(TComponent* owner) {
  Inherited::Create(owner);
  fillObject_ = MakeOwned<TZYKFillObject>();
  fillObject_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomProgressFill::GetChange);
  // csReplicatable tells the VCL that a parent may draw copies of this control, as its database
  // control grid does.
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
}

void TZYKCustomProgressFill::Destroy() {
  // Detached first, so that releasing the fill object cannot call back into GetChange.
  if (fillObject_) fillObject_->OnChange = nullptr;
  fillObject_.Reset();
  Inherited::Destroy();
}

void TZYKCustomProgressFill::SetBar3D(TZYKBorderStyle value) {
  if (value == bar3D_) return;
  bar3D_ = value;
  InvalidateControl();
}

void TZYKCustomProgressFill::SetBrushBackColor(TColor value) {
  if (value == brushBackColor_) return;
  brushBackColor_ = value;
  InvalidateControl();
}

void TZYKCustomProgressFill::GetIMLChange(TObject* sender) {
  // The test covers a notice that arrives before Create has made the fill object or after Destroy
  // has released it.
  if (fillObject_) {
    if (!IMLEmpty())
      ImageList()->GetBitmapItem(ListIndex(), ImageIndex(), &fillObject_->ListBitmap());
    else
      fillObject_->SetListBitmap(nullptr);
  }
  Inherited::GetIMLChange(sender);
}

void TZYKCustomProgressFill::DrawBar(TCanvas& canvas, const TRect& dest, const TRect& notDest, const TRect& area) {
  fillObject_->ClipFill(canvas, dest, brushBackColor_, 0);
  TRect bar = dest;
  // At zero percent there is no bar, so no frame is drawn around it.
  if (PercentValue() > 0) ZYKDrawStdFrame(canvas, bar, bar3D_, 0);
  // The caption comes last so that neither fill nor frame covers it.
  DrawCaption(canvas, bar, notDest, area, true, fillObject_->Brush().Color());
}

ZYK_CLASS_DEFINITION(TZYKShadowFill)
void TZYKShadowFill::Describe(ClassBuilder<TZYKShadowFill>& c) {
  c.Publish({"About", "Align", "Bevel", "ParentShowHint"});
  c.Published("ShadowColor", &TZYKShadowFill::ShadowColor, &TZYKShadowFill::SetColor).Default(clBlack);
  c.Publish("ShowHint");
  c.Published("Style", &TZYKShadowFill::Style, &TZYKShadowFill::SetShadowMode).Default(TZYKShadowFillStyle::sfShadow);
  c.Publish("Visible");
}

void TZYKShadowFill::Create(TComponent* owner) {
  Inherited::Create(owner);
  if (!ZYKApplication) InitializeUnit(ZYKClassUnit);  // the application object keeps the brush bitmaps
  patternBitmap_.Reset(New<TBitmap>());
  // If there is still no application object, the pattern bitmap stays empty. Assign copies into
  // the control's own bitmap, so Destroy releases nothing that the application keeps.
  if (ZYKApplication) patternBitmap_->Assign(ZYKApplication->GetBitmap());
}

void TZYKShadowFill::Destroy() {
  patternBitmap_.Reset();
  Inherited::Destroy();
}

void TZYKShadowFill::SetColor(TColor value) {
  if (value == shadowColor_) return;
  // White is stored as black, so giving clWhite to a red shadow turns it black. The comparison
  // above sees the value as given: white on a black shadow passes it and repaints without a
  // change.
  if (value == clWhite) value = clBlack;
  shadowColor_ = value;
  if (ZYKApplication) patternBitmap_->Assign(ZYKApplication->GetBrushBitmap(value));
  InvalidateControl();
}

void TZYKShadowFill::SetShadowMode(TZYKShadowFillStyle value) {
  if (value == style_) return;
  style_ = value;
  InvalidateControl();
}

// A bevel alone is enough to be painted, even with sfNone.
bool TZYKShadowFill::GetEmpty() { return BevelExt() == 0 && style_ == TZYKShadowFillStyle::sfNone; }

void TZYKShadowFill::Paint() {
  if (ComponentState().Contains(csLoading)) return;
  if (GetEmpty()) {
    Inherited::Paint();
    return;
  }
  TCanvas& canvas = Canvas();
  const TRect inner = Bevel().PaintBevel(canvas, ClientRect(), Transparent());
  switch (style_) {
    // The pattern stays inside the bevel here; the full shadow is laid over the bevel's area as
    // well.
    case TZYKShadowFillStyle::sfShadow:
      ZYKFillPattern(canvas.Handle(), inner, patternBitmap_.Get());
      break;
    case TZYKShadowFillStyle::sfFullShadow:
      // One pixel beyond the control each way; the canvas clips it.
      ZYKFillPattern(canvas.Handle(), Rect(0, 0, Width() + 1, Height() + 1), patternBitmap_.Get());
      break;
    // Reached only when there is a bevel, since the bare case has already gone to the inherited
    // Paint.
    case TZYKShadowFillStyle::sfNone:
      break;
  }
}

}  // namespace zyk
