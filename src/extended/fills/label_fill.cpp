/*
 * Draws a label whose letters show a fill. Paint chooses between the plain inherited label and
 * PaintFilled, which draws text and fill into two bitmaps of the same size and copies the fill to
 * the control where the letters are. PaintLock keeps painting from starting again meanwhile and
 * also holds back repaints while Create sets the font. Changes of the fill, the image and the back
 * colour arrive in GetChange or GetIMLChange, which pass nothing on during loading.
 */
#include <zyk/extended/fills/label_fill.h>

#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/resources/library_strings.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCustomLabelFill)
void TZYKCustomLabelFill::Describe(ClassBuilder<TZYKCustomLabelFill>& c) {
  c.Published("BrushBackColor", &TZYKCustomLabelFill::BrushBackColor, &TZYKCustomLabelFill::SetBrushBackColor)
      .Default(clBtnFace);
  c.Published("FillObject", &TZYKCustomLabelFill::FillObject, &TZYKCustomLabelFill::SetFillObject);
  c.Publish({"About",       "Align",         "Alignment",    "AutoSize",    "Color",        "DragCursor",
             "DragMode",    "Enabled",       "FocusControl", "Font",        "FontFx",       "ImageList",
             "ImageIndex",  "ListIndex",     "MultiLine",    "ParentColor", "ParentFont",   "ParentShowHint",
             "PopupMenu",   "ShowAccelChar", "ShowHint",     "Visible",     "OnClick",      "OnDblClick",
             "OnDragDrop",  "OnDragOver",    "OnEndDrag",    "OnMouseDown", "OnMouseEnter", "OnMouseExit",
             "OnMouseMove", "OnMouseUp",     "OnStartDrag"});
  // A new label fill has a font of its own (28 points of the library's default face), so it follows no parent's.
  c.Redeclare("ParentFont").Default(false);
}

void TZYKLabelFill::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKLabelFill)
void TZYKLabelFill::Describe(ClassBuilder<TZYKLabelFill>& c) { c.Publish("Caption"); }

void TZYKCustomLabelFill::Create(TComponent* owner) {
  Inherited::Create(owner);
  fillObject_ = MakeOwned<TZYKFillObject>();
  // Set before OnChange is attached, so this change is not reported.
  fillObject_->SetFillStyle(sfNone);
  fillObject_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomLabelFill::GetChange);
  PaintLock = true;  // nothing repaints in between
  Font().SetName(std::string(ZYK_DEFAULTFONT));
  Font().SetSize(28);
  PaintLock = false;
}

void TZYKCustomLabelFill::Destroy() {
  if (fillObject_) fillObject_->OnChange = nullptr;
  fillObject_.Reset();
  Inherited::Destroy();
}

void TZYKCustomLabelFill::SetBrushBackColor(TColor value) {
  if (value == brushBackColor_) return;
  brushBackColor_ = value;
  GetChange(nullptr);
}

void TZYKCustomLabelFill::GetChange(TObject* sender) {
  if (!Loading()) Inherited::GetChange(sender);
}

void TZYKCustomLabelFill::GetIMLChange(TObject* sender) {
  if (!IMLEmpty())
    ImageList()->GetBitmapItem(ListIndex(), ImageIndex(), &fillObject_->ListBitmap());
  else
    fillObject_->SetListBitmap(nullptr);
  // The fill has its new bitmap already; only the notice to the base class is held back while
  // loading or painting.
  if (!Loading() && !PaintLock) Inherited::GetIMLChange(sender);
}

void TZYKCustomLabelFill::SetBounds(int left, int top, int width, int height) {
  Inherited::SetBounds(left, top, width, height);
  // A size given from outside does not stick while the label sizes itself, so what a form file holds is what the
  // label shows when it is read again.
  if (correcting_ || !AutoSize() || !fillObject_ || Loading() || ComponentState().Contains(csReading)) return;
  // CorrectBounds may set the bounds again; the flag makes that inner call stop after the
  // inherited part instead of recursing, and it is cleared even on an exception.
  correcting_ = true;
  const ScopeExit done([this] { correcting_ = false; });
  CorrectBounds();
}

void TZYKCustomLabelFill::Dispatch(TMessage& message) {
  if (message.Msg == CM_ENABLEDCHANGED) {
    Inherited::Dispatch(message);
    // Being disabled switches Paint between the filled and the plain label, so the control must be
    // drawn anew.
    InvalidateControl();
    return;
  }
  Inherited::Dispatch(message);
}

void TZYKCustomLabelFill::Paint() {
  if (PaintLock || Loading()) return;
  if (fillObject_->GetEmpty() || !Enabled()) {
    Inherited::Paint();
    return;
  }
  PaintFilled();
}

void TZYKCustomLabelFill::PaintFilled() {
  const std::string text = LabelText();
  // Paint returns at once while this is set; the guard below clears it on the early return and on
  // an exception too.
  PaintLock = true;
  const ScopeExit unlock([this] { PaintLock = false; });
  if (!Transparent()) FillControl();
  const TRect r = Bevel().PaintBevel(Canvas(), ClientRect(), Bevel().BorderColor() == Color() || Transparent());
  if (r.Width() <= 0 || r.Height() <= 0) return;
  // The letters in the font's colour on BrushBackColor.
  Owned<TBitmap> letters(New<TBitmap>());
  ZYKBmpCreateFromRect(letters.Get(), r, brushBackColor_);
  TRect t = Rect(0, 0, letters->Width(), letters->Height());
  // Turned text is placed beforehand for any alignment but top left. Upright text needs it only
  // when multi-line and from agCenterLeft on, a test that relies on the order of the alignment
  // values; the rest is left to the alignment flags.
  if (!AutoSize()) {
    TRect placed = t;
    if (FontFx().Angle() != 0 && Alignment() != agTopLeft) {
      ZYKAlignTextRect(Alignment(), text, &FontFx(), t, Font(), MultiLine(), ShowAccelChar(),
                       GetOptionsFlag() | win::DT_SINGLELINE, placed);
      t = placed;
    } else if (FontFx().Angle() == 0 && MultiLine() && Alignment() >= agCenterLeft) {
      ZYKAlignTextRect(Alignment(), text, &FontFx(), t, Font(), MultiLine(), ShowAccelChar(), GetOptionsFlag(), placed);
      t = placed;
    }
  }
  uint32_t flags = ZYKAlignFlags(Alignment()) | win::DT_WORDBREAK | win::DT_EXPANDTABS;
  // Without this flag an ampersand would not be drawn but would underline the letter after it.
  if (!ShowAccelChar()) flags |= win::DT_NOPREFIX;
  TCanvas& lc = letters->Canvas();
  lc.Brush().SetColor(Color());
  lc.SetFont(&Font());
  ZYKDrawTextExt(lc, text, &FontFx(), t, flags, TZYKDrawTextStyles{dtEnabled}, nullptr);
  // The fill, seen through the letters.
  Owned<TBitmap> fill(New<TBitmap>());
  fill->SetSize(letters->Width(), letters->Height());
  // A brush fill gets BrushBackColor as its back colour, the other styles the font colour.
  const TColor back = fillObject_->Style() == sfBrush ? brushBackColor_ : Font().Color();
  fillObject_->FillCanvas(fill->Canvas(), Rect(0, 0, fill->Width(), fill->Height()), back);
  // The last two colours are those the letters bitmap was drawn in: the text's and the ground's.
  ZYKMaskBmpDraw(&Canvas(), r, letters.Get(), fill.Get(), Font().Color(), brushBackColor_);
}

}  // namespace zyk
