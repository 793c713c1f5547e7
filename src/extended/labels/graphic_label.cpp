/*
 * Draws a label's text through the text transformation engine, straight onto the canvas or, when a
 * fill is set, as a mask that the fill shows through. Setters store a value and, where it affects
 * the picture, call GetChange, which drops the cached fonts, resizes the control under AutoSize
 * and passes the change on to the base class. The effect caption and the fill object report their
 * own changes to the same method, and text and font messages reach it through Dispatch. Measuring
 * and painting share settings_ and fonts_, so a change to the characters has to pass through
 * GetChange.
 */
#include <zyk/extended/labels/graphic_label.h>

#include <zyk/controls/base/control_messages.h>
#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/resources/library_strings.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCustomGraphicLabel)
void TZYKCustomGraphicLabel::Describe(ClassBuilder<TZYKCustomGraphicLabel>& c) {
  using L = TZYKCustomGraphicLabel;
  c.Publish({"About", "Align", "Bevel"});
  // A Default has to agree with the value its field starts with, as brushBackColor_ starts at
  // clBtnFace and autoSize_ at false.
  c.Published("BrushBackColor", &L::BrushBackColor, &L::SetBrushBack).Default(clBtnFace);
  c.Publish("Font");
  c.Published("Toggle", &L::Toggle, &L::SetToggle).Default(TZYKToggle{0});
  c.Published("FontFx", &L::FontFx, &L::SetFontFX);
  // The number picks the field inside the shared accessors, and integers and booleans are numbered
  // separately: 2 is Factor here but InvertCaption in GetBoolean.
  c.Indexed("Factor", 2, &L::GetInteger, &L::SetInteger).Default(5);
  c.Published("Transform", &L::Transform, &L::SetTransform).Default(TZYKTransLabelTypes::tmWave);
  c.Published("Attributes", &L::Attributes, &L::SetTransAttr).Default(TZYKTransLabelAttr{taAutoToggled});
  c.Published("Perspective", &L::Perspective, &L::SetPerspective).Default(tpBird);
  c.Indexed("PerspectiveDepth", 4, &L::GetInteger, &L::SetInteger).Default(5);
  c.Indexed("AutoSize", 1, &L::GetBoolean, &L::SetBoolean).Default(false);
  c.Indexed("InvertCaption", 2, &L::GetBoolean, &L::SetBoolean).Default(false);
  c.Published("FillObject", &L::FillObject, &L::SetFillObject);
  c.Publish({"ImageList", "ImageIndex", "ListIndex", "Color", "ParentColor", "ParentFont"});
  c.Publish("Transparent").Default(false);
  c.Publish({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseEnter",
             "OnMouseExit", "OnMouseMove", "OnMouseUp", "OnStartDrag"});
  // Its own font of the library's default face, 24 points: it follows no parent's.
  c.Redeclare("ParentFont").Default(false);
}

void TZYKGraphicLabel::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKGraphicLabel)
void TZYKGraphicLabel::Describe(ClassBuilder<TZYKGraphicLabel>& c) { c.Publish("Caption"); }

void TZYKCustomGraphicLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  PaintLock = true;  // the settings below repaint nothing
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  DisableTransMode();
  SetBounds(Left(), Top(), 350, 48);
  fontFx_ = MakeOwned<TZYKFxCaption>();
  fillObject_ = MakeOwned<TZYKFillObject>();
  fillObject_->SetFillStyle(sfNone);
  Font().SetName(TFontName(std::string(ZYK_DEFAULTFONT)));
  Font().SetSize(24);
  // Bound only now, so the fill style set above sends no change to a half-built label.
  fontFx_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomGraphicLabel::GetChange);
  fillObject_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomGraphicLabel::GetChange);
  PaintLock = false;
}

void TZYKCustomGraphicLabel::Destroy() {
  fonts_.Clear();
  // The handlers are cut before the parts are released, so nothing they report on the way out can
  // call back into the label.
  if (fontFx_) fontFx_->OnChange = nullptr;
  if (fillObject_) fillObject_->OnChange = nullptr;
  fontFx_.Reset();
  fillObject_.Reset();
  Inherited::Destroy();
}

int32_t TZYKCustomGraphicLabel::GetInteger(int index) const {
  return index == 2 ? settings_.factor : index == 4 ? settings_.depth : 0;
}

void TZYKCustomGraphicLabel::SetInteger(int index, int32_t value) {
  if (index == 2) {
    if (value == settings_.factor) return;
    settings_.factor = value;
    GetChange(nullptr);
  } else if (index == 4) {
    if (value == settings_.depth) return;
    settings_.depth = value;
    // The depth is kept even without taPerspective; setting that attribute later runs GetChange,
    // which then uses the stored depth.
    if (settings_.attributes.Contains(taPerspective)) GetChange(nullptr);
  }
}

// Turning AutoSize off keeps the present bounds, because GetChange then skips the sizing. Turning
// it on fits the control at once, unless it is still loading.
void TZYKCustomGraphicLabel::SetBoolean(int index, bool value) {
  if (index != 1 && index != 2) return;
  bool& field = index == 1 ? autoSize_ : settings_.invert;
  if (field == value) return;
  field = value;
  GetChange(nullptr);
}

void TZYKCustomGraphicLabel::SetToggle(TZYKToggle value) {
  if (value == settings_.toggle) return;
  settings_.toggle = value;
  if (settings_.attributes.Contains(taToggled)) GetChange(nullptr);
}

void TZYKCustomGraphicLabel::SetTransform(TZYKTransLabelTypes value) {
  if (value == settings_.transform) return;
  settings_.transform = value;
  GetChange(nullptr);
}

void TZYKCustomGraphicLabel::SetTransAttr(TZYKTransLabelAttr value) {
  if (value == settings_.attributes) return;
  settings_.attributes = value;
  GetChange(nullptr);
}

void TZYKCustomGraphicLabel::SetPerspective(TZYKPerspective value) {
  if (value == settings_.perspective) return;
  settings_.perspective = value;
  GetChange(nullptr);
}

void TZYKCustomGraphicLabel::SetBrushBack(TColor value) {
  if (value == brushBackColor_) return;
  brushBackColor_ = value;
  GetChange(nullptr);
}

std::string TZYKCustomGraphicLabel::GetLabelText() { return std::string(Caption()); }

void TZYKCustomGraphicLabel::GetChange(TObject* sender) {
  if (Loading() || !fontFx_ || !fillObject_) return;
  // The fonts go first, because both CalcSize and the next paint work with fonts_ and would
  // otherwise use those made for the old settings.
  fonts_.Clear();
  if (autoSize_) {
    TRect extent;
    CalcSize(Canvas(), extent, Font(), *fontFx_, std::string(Caption()), settings_, &fonts_);
    // The extent covers the text alone, so the bevel's share is added: a text of 300 by 40 with a
    // DblBevelExt of 4 gives a control of 304 by 44.
    SetBounds(Left(), Top(), extent.Right + DblBevelExt(), extent.Bottom + DblBevelExt());
  }
  Inherited::GetChange(sender);
}

// The picture is fetched even while loading, so the fill already has it afterwards; only the
// change notice is held back. With no image to take, the fill's list bitmap is cleared rather than
// left showing the former one.
void TZYKCustomGraphicLabel::GetIMLChange(TObject* sender) {
  if (!IMLEmpty())
    ImageList()->GetBitmapItem(ListIndex(), ImageIndex(), &fillObject_->ListBitmap());
  else
    fillObject_->SetListBitmap(nullptr);
  if (!Loading()) Inherited::GetIMLChange(sender);
}

void TZYKCustomGraphicLabel::Assign(TPersistent* source) {
  if (source == this) return;
  auto* other = Cast<TZYKCustomGraphicLabel>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  // Off while copying, since the font's own change message can still reach GetChange, which would
  // size the control to half-copied settings.
  autoSize_ = false;
  {
    // The parts tell no change of their own: one recalculation follows, once everything is copied.
    PaintLock = true;
    const ScopeExit unlock([this] { PaintLock = false; });
    const TNotifyEvent changed = fontFx_->OnChange;
    fontFx_->OnChange = nullptr;
    fillObject_->OnChange = nullptr;
    // Declared after unlock, so it runs first on leaving the block, also when an Assign throws:
    // the handlers come back, then painting is allowed again. One saved handler serves both parts
    // because Create binds them to the same method.
    const ScopeExit rebind([this, changed] {
      fontFx_->OnChange = changed;
      fillObject_->OnChange = changed;
    });
    fontFx_->Assign(other->fontFx_.Get());
    Font().Assign(&other->Font());
    fillObject_->Assign(other->fillObject_.Get());
    const bool invert = settings_.invert;
    settings_ = other->settings_;
    settings_.invert = invert;
  }
  autoSize_ = other->autoSize_;
  GetChange(nullptr);
}

void TZYKCustomGraphicLabel::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_TEXTCHANGED:
      GetChange(nullptr);
      return;
    case CM_FONTCHANGED:
      // The base class handles the font message first; only then does the label measure itself
      // again.
      Inherited::Dispatch(message);
      GetChange(&Font());
      return;
    default:
      Inherited::Dispatch(message);
  }
}

void TZYKCustomGraphicLabel::Paint() {
  if (Loading() || PaintLock) return;
  // Taken from the virtual method, not from Caption, so a derived label can paint another text. An
  // empty one still gets its background and bevel below.
  const std::string text = GetLabelText();
  if (text.empty()) TZYKGraphicControl::Paint();
  if (!Transparent()) FillControl();
  const TRect r = Bevel().PaintBevel(Canvas(), ClientRect(), Bevel().BorderColor() == Color() || Transparent());
  if (text.empty()) return;
  if (fillObject_->GetEmpty()) {
    Canvas().SetFont(&Font());
    SpecialTextOut(Canvas(), r, Font(), *fontFx_, text, settings_, &fonts_);
    return;
  }
  PaintFilled(r, text);
}

// Composes off screen: one bitmap holds the characters in the font's colour on brushBackColor_, a
// second of the same size holds the fill. The final call joins them at r and is given both colours
// to tell characters from background.
void TZYKCustomGraphicLabel::PaintFilled(const TRect& r, const std::string& text) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  Owned<TBitmap> letters(New<TBitmap>());
  ZYKBmpCreateFromRect(letters.Get(), r, brushBackColor_);
  // Counted from the bitmap's own corner; the offset of r within the control comes back only in
  // the final draw.
  const TRect b = Rect(0, 0, letters->Width(), letters->Height());
  SpecialTextOut(letters->Canvas(), b, Font(), *fontFx_, text, settings_, &fonts_);
  Owned<TBitmap> fill(New<TBitmap>());
  fill->SetSize(b.Right, b.Bottom);
  fillObject_->FillCanvas(fill->Canvas(), b, fillObject_->Style() == sfBrush ? brushBackColor_ : Font().Color());
  ZYKMaskBmpDraw(&Canvas(), r, letters.Get(), fill.Get(), Font().Color(), brushBackColor_);
}

}  // namespace zyk
