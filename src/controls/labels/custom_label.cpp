#include <zyk/controls/labels/custom_label.h>

#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCustomLabel)
void TZYKCustomLabel::Describe(ClassBuilder<TZYKCustomLabel>& c) {
  c.Property("Bevel", &TZYKCustomLabel::Bevel, &TZYKCustomLabel::SetBevel);
  c.Property("FontFx", &TZYKCustomLabel::FontFx, &TZYKCustomLabel::SetFontFx);
}

void TZYKLabel::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKLabel)
void TZYKLabel::Describe(ClassBuilder<TZYKLabel>& c) {
  c.Publish({"Alignment",    "AutoSize",       "Bevel",      "FontFx",     "MultiLine",   "ShowAccelChar",
             "FocusControl", "Transparent",    "Caption",    "Options",    "About",       "Align",
             "Color",        "DragCursor",     "DragMode",   "Enabled",    "Font",        "ParentColor",
             "ParentFont",   "ParentShowHint", "PopupMenu",  "ShowHint",   "Visible",     "OnClick",
             "OnDblClick",   "OnDragDrop",     "OnDragOver", "OnEndDrag",  "OnMouseDown", "OnMouseEnter",
             "OnMouseExit",  "OnMouseMove",    "OnMouseUp",  "OnStartDrag"});
}

void TZYKCustomLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  bevel_ = MakeOwned<TZYKBevel>();
  bevel_->OnChange = [this](TObject* sender) { GetChange(sender); };
  fontFx_ = MakeOwned<TZYKFxCaption>();
  fontFx_->OnChange = [this](TObject* sender) { FontChange(sender); };
}

void TZYKCustomLabel::Destroy() {
  bevel_->OnChange = nullptr;
  fontFx_->OnChange = nullptr;
  fontFx_.Reset();
  bevel_.Reset();
  Inherited::Destroy();
}

bool TZYKCustomLabel::GetEmpty() { return Transparent() && LabelText().empty() && bevel_->BevelExtent() == 0; }

void TZYKCustomLabel::CorrectBounds() {
  if (!AutoSize() || Loading()) return;
  TRect r = ClientRect();
  ZYKDrawTextCalcExt(Canvas(), LabelText(), fontFx_.Get(), r, Font(), MultiLine(), ShowAccelChar(),
                     bevel_->BevelExtent(), GetOptionsFlag());
  r.Right += StatusBarGap();
  SetBounds(Left(), Top(), r.Right, r.Bottom);
}

void TZYKCustomLabel::FontChange(TObject* sender) {
  if (Loading()) return;
  if (sender == &Font()) SetParentFont(false);
  Canvas().SetFont(&Font());
  if (fontFx_->Angle() != 0 && !ZYKIsTrueTypeFontCheck(Canvas())) {
    if (sender == &Font()) {
      fontFx_->SetAngle(0);  // a face that cannot be rotated
      GetChange(sender);
    } else if (sender == fontFx_.Get()) {
      Font().SetName(std::string(ZYK_DEFAULTFONT));  // comes back through the font's change
    } else {
      GetChange(sender);
    }
    return;
  }
  GetChange(sender);
}

void TZYKCustomLabel::Paint() {
  if (PaintLock || Loading()) return;
  if (GetEmpty()) {
    Inherited::Paint();
    return;
  }
  const std::string text = LabelText();
  PaintLock = true;
  const ScopeExit unlock([this] { PaintLock = false; });
  if (!Transparent()) FillControl();
  TRect r = ClientRect();
  r.Left += StatusBarGap();
  TZYKDrawTextStyles styles = Enabled() ? TZYKDrawTextStyles{dtEnabled} : TZYKDrawTextStyles{dtDisabled};
  TRect clip{};
  const TRect* clipRect = nullptr;
  if (bevel_->BevelExtent() != 0) {
    r = bevel_->PaintBevel(Canvas(), r, Transparent() || bevel_->BorderColor() == Color());
    clip = TRect{r.Left + Left(), r.Top + Top(), r.Right + Left(), r.Bottom + Top()};
    clipRect = &clip;
    styles += TZYKDrawTextStyles{dtClip};
  }
  uint32_t extra = 0;
  const bool topRow = Alignment() == agTopLeft || Alignment() == agTopCenter || Alignment() == agTopRight;
  if (!AutoSize()) {
    TRect placed = r;
    if (fontFx_->Angle() > 0) {
      extra = win::DT_SINGLELINE;
      if (Alignment() != agTopLeft) {
        ZYKAlignTextRect(Alignment(), text, fontFx_.Get(), r, Font(), MultiLine(), ShowAccelChar(), extra, placed);
        r = placed;
      }
    } else if (!MultiLine()) {
      extra = win::DT_SINGLELINE;
    } else if (!topRow) {
      ZYKAlignTextRect(Alignment(), text, fontFx_.Get(), r, Font(), MultiLine(), ShowAccelChar(), 0, placed);
      r = placed;
    }
  }
  uint32_t flags = GetOptionsFlag() | TZYKALIGNFLAGS[static_cast<size_t>(Alignment())] | extra | win::DT_EXPANDTABS |
                   win::DT_WORDBREAK;
  if (!ShowAccelChar()) flags |= win::DT_NOPREFIX;
  Canvas().Brush().SetColor(Color());
  Canvas().Font().SetColor(Font().Color());
  ZYKDrawTextExt(Canvas(), text, fontFx_.Get(), r, flags, styles, clipRect);
}

}  // namespace zyk
