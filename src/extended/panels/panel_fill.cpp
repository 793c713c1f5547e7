/*
 * Paints a panel from a cached picture of its fill, then lays the bevel and the caption over it.
 * The fill object, the caption effects and font changes all lead to GetChange, which tells by the
 * sender whether to rebuild back_, check the font or only notify the children. CreateBack does
 * nothing while the form loads, so Loaded builds the first cache of a panel read from a form.
 */
#include <zyk/extended/panels/panel_fill.h>

#include <zyk/foundation/geometry/rect_routines.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCustomPanelFill)
void TZYKCustomPanelFill::Describe(ClassBuilder<TZYKCustomPanelFill>& c) {
  // A value equal to its default is left out of the form file, so agCenter and false must stay the
  // starting values of alignment_ and transparentBorder_.
  c.Property("Alignment", &TZYKCustomPanelFill::Alignment, &TZYKCustomPanelFill::SetAlignment).Default(agCenter);
  c.Property("FillObject", &TZYKCustomPanelFill::FillObject, &TZYKCustomPanelFill::SetFillObject);
  c.Property("FontFx", &TZYKCustomPanelFill::FontFx, &TZYKCustomPanelFill::SetFontFx);
  c.Property("TransparentBorder", &TZYKCustomPanelFill::TransparentBorder, &TZYKCustomPanelFill::SetTransparentBorder)
      .Default(false);
}

void TZYKPanelFill::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKPanelFill)
void TZYKPanelFill::Describe(ClassBuilder<TZYKPanelFill>& c) {
  c.Publish({"About",     "Align",       "Alignment",  "Bevel",          "Caption",
             "Color",     "DragCursor",  "DragMode",   "Enabled",        "FillObject",
             "Font",      "FontFx",      "ImageList",  "ImageIndex",     "ListIndex",
             "Locked",    "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu",
             "ShowHint",  "TabOrder",    "TabStop",    "Transparent",    "TransparentBorder",
             "Visible",   "OnClick",     "OnDblClick", "OnDragDrop",     "OnDragOver",
             "OnEndDrag", "OnEnter",     "OnExit",     "OnMouseDown",    "OnMouseMove",
             "OnMouseUp", "OnResize",    "OnStartDrag"});
  // Its own clBtnFace: a new one follows no parent colour, and its form file says so.
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("Color").Default(clBtnFace);
}

void TZYKCustomPanelFill::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csSetCaption});
  fillObject_ = MakeOwned<TZYKFillObject>();
  fillObject_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomPanelFill::GetChange);
  fontFx_ = MakeOwned<TZYKFxCaption>();
  fontFx_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomPanelFill::GetChange);
}

void TZYKCustomPanelFill::Destroy() {
  // The handlers go first, so that releasing the two objects cannot call GetChange on a panel that
  // is half gone.
  if (fontFx_) fontFx_->OnChange = nullptr;
  if (fillObject_) fillObject_->OnChange = nullptr;
  fontFx_.Reset();
  fillObject_.Reset();
  Inherited::Destroy();
}

void TZYKCustomPanelFill::SetAlignment(TZYKAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  // The font as sender matches no branch of this class's GetChange, so only the inherited part
  // runs and the cached fill stays.
  GetChange(&Font());
}

void TZYKCustomPanelFill::SetTransparentBorder(bool value) {
  if (value == transparentBorder_) return;
  transparentBorder_ = value;
  Invalidate();
}

win::HPALETTE TZYKCustomPanelFill::GetPalette() { return fillObject_->GetPalette(); }

void TZYKCustomPanelFill::Loaded() {
  Inherited::Loaded();
  CreateBack(true);
}

void TZYKCustomPanelFill::CreateBack(bool force) {
  if (ComponentState().Contains(csLoading) || !fillObject_) return;
  if (fillObject_->GetEmpty() || Transparent()) {
    back_.Reset();
    RepaintOnChange = true;
    return;
  }
  // A new bitmap is 0 by 0 and fails the size test below, so the first call paints it even without
  // force. Later a 200 by 100 cache serves a 150 by 80 client area as it is.
  if (!back_) back_.Reset(New<TBitmap>());
  // Right and bottom edges lie outside, so a cache of exactly the client size is made again.
  if (!force && fillObject_->Style() != sfGradient &&
      ZYKRectinRect(ClientRect(), Rect(0, 0, back_->Width(), back_->Height())))
    return;
  back_->SetSize(Width(), Height());
  fillObject_->FillCanvas(back_->Canvas(), Rect(0, 0, back_->Width(), back_->Height()), Color());
}

bool TZYKCustomPanelFill::GetEmpty() {
  return Inherited::GetEmpty() && Caption().empty() && (!fillObject_ || fillObject_->GetEmpty());
}

void TZYKCustomPanelFill::GetIMLChange(TObject*) {
  if (!IMLEmpty())
    ImageList()->GetBitmapItem(ListIndex(), ImageIndex(), &fillObject_->ListBitmap());
  else
    fillObject_->SetListBitmap(nullptr);
  // With the fill object as sender, GetChange forces a new cache, which the changed list bitmap
  // needs.
  GetChange(fillObject_.Get());
}

void TZYKCustomPanelFill::GetChange(TObject* sender) {
  Inherited::GetChange(sender);
  const bool loading = ComponentState().Contains(csLoading);
  // Runs even while loading, unlike the fill and bevel branches. CM_FONTCHANGED also arrives with
  // this sender, so a new font gets the same check as a new angle.
  if (sender && sender == fontFx_.Get()) {
    // Only scalable faces rotate: setting the name comes back here through the font's change.
    Canvas().SetFont(&Font());
    if (fontFx_->Angle() != 0 && !ZYKIsTrueTypeFontCheck(Canvas())) Font().SetName(std::string(ZYK_DEFAULTFONT));
    NotifyChildren(CM_FONTCHANGED);
  } else if (!loading) {
    if (sender && sender == fillObject_.Get()) {
      // Rebuilt before BackChanged, so that whatever copies from the cache in answer finds the new
      // fill.
      CreateBack(true);
      BackChanged();
    } else if (sender == &Bevel()) {
      NotifyChildren(CM_COLORCHANGED);
    }
  }
}

void TZYKCustomPanelFill::Resize() {
  Inherited::Resize();
  // A gradient is painted anew for each size, so the colours behind a child can change although
  // the child has not moved.
  if (fillObject_ && fillObject_->Style() == sfGradient) NotifyChildren(CM_COLORCHANGED);
}

void TZYKCustomPanelFill::Paint() {
  if (ComponentState().Contains(csLoading)) return;
  FillControl();
  if (GetEmpty()) {
    if (ComponentState().Contains(csDesigning)) DrawDashedFrame();
    return;
  }
  const TRect inner = Bevel().PaintBevel(Canvas(), ClientRect(), transparentBorder_);
  DrawCaption(inner, alignment_);
}

void TZYKCustomPanelFill::DrawCaption(const TRect& r, TZYKAlignment alignment) {
  TCanvas& canvas = Canvas();
  canvas.Brush().SetStyle(bsClear);
  canvas.Brush().SetColor(Color());
  canvas.SetFont(&Font());
  const std::string text = Caption();
  TRect place = r;
  if (fontFx_->Angle() != 0 && alignment_ != agTopLeft)
    ZYKAlignTextRect(alignment_, text, fontFx_.Get(), r, Font(), false, false, 0, place);
  // DT_NOPREFIX draws an ampersand as it is, so "A&B" shows all three characters.
  const uint32_t flags = ZYKAlignFlags(alignment) | win::DT_EXPANDTABS | win::DT_SINGLELINE | win::DT_NOPREFIX;
  const TZYKDrawTextStyles styles{Enabled() ? dtEnabled : dtDisabled, dtClip};
  ZYKDrawTextExt(canvas, text, fontFx_.Get(), place, flags, styles, nullptr);
}

void TZYKCustomPanelFill::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
      Inherited::Dispatch(message);
      // A null sender runs only the inherited part of GetChange: the caption is not in the cache,
      // so the fill need not be painted again.
      GetChange(nullptr);
      return;
    case CM_FONTCHANGED:
      Inherited::Dispatch(message);
      SetParentFont(false);
      GetChange(fontFx_.Get());
      return;
    default:
      Inherited::Dispatch(message);
  }
}

}  // namespace zyk
