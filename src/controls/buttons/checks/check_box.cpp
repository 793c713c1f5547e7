#include <zyk/controls/buttons/checks/check_box.h>

#include <zyk/controls/buttons/faces/standard_glyphs.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/stdctrls/caption.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCustomCheckBox)
void TZYKCustomCheckBox::Describe(ClassBuilder<TZYKCustomCheckBox>& c) {
  using B = TZYKCustomCheckBox;
  c.Property("AllowGrayed", &B::AllowGrayed, &B::SetAllowGrayed).Default(false);
  c.Property("GlyphNumber", &B::GlyphNumber, &B::SetNumGlyphs).Default(3);
  c.Publish({"AllowGrayed", "GlyphNumber", "OnChange"});
  PublishButtonControl(c);
  c.Redeclare("Color").Default(clBtnFace);
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("TabStop").Default(true);
}

void TZYKCheckBox::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKCheckBox)
void TZYKCheckBox::Describe(ClassBuilder<TZYKCheckBox>& c) {
  c.Published("Checked", &TZYKCheckBox::Checked, &TZYKCheckBox::SetCheckedProperty).Default(false);
  c.Published("State", &TZYKCheckBox::State, &TZYKCheckBox::SetState).Default(cbUnchecked);
}

void TZYKCustomCheckBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetTabStop(true);
  SetGlyphSize(13);  // builds the standard glyph
  SetBool(1, false);
}

void TZYKCustomCheckBox::SetState(TCheckBoxState value) {
  if (value == state_) return;
  state_ = value;
  Paint();
}

void TZYKCustomCheckBox::SetChecked(bool value) {
  if (value == GetChecked()) return;
  SetState(value ? cbChecked : cbUnchecked);
}

void TZYKCustomCheckBox::SetNumGlyphs(uint8_t value) {
  if (value == glyphNumber_) return;
  glyphNumber_ = value == 0 ? 1 : value;
  GetIMLChange(nullptr);
}

void TZYKCustomCheckBox::Toggle() {
  const TCheckBoxState old = state_;
  switch (state_) {
    case cbUnchecked:
      SetState(AllowGrayed() ? cbGrayed : cbChecked);
      break;
    case cbChecked:
      SetState(cbUnchecked);
      break;
    default:
      SetState(cbChecked);
      break;
  }
  if (state_ != old) OnChange(this);
}

void TZYKCustomCheckBox::CreateStandardGlyph() {
  ZYKStandardGlyphStrip(GlyphBitmap(), TZYKStandardGlyph::CheckBox, GlyphSize(), GlyphFlat(), clBtnFace);
  // The standard strip always holds all three states, a cell of the glyph's size each, whatever GlyphNumber
  // says of a linked one.
  GlyphCellWidth = GlyphSize();
}

void TZYKCustomCheckBox::GetIMLChange(TObject*) {
  ResetGlyphBitmap();
  if (!IMLEmpty()) {
    ImageList()->GetBitmapItem(ListIndex(), ImageIndex(), &GlyphBitmap());
    GlyphCellWidth = GlyphBitmap().Width() / (2 * glyphNumber_);
  } else {
    CreateStandardGlyph();
  }
  GetChange(nullptr);
}

void TZYKCustomCheckBox::DrawItem(TCanvas& canvas, bool drawing, uint8_t, TRect& r) {
  int state = ControlState().Contains(csPaintCopy) ? GetFieldState() : state_;
  if (state > glyphNumber_ - 1) state = glyphNumber_ - 1;
  DrawGlyphAndCaption(canvas, drawing, state, 0, r);
}

void TZYKCustomCheckBox::Click() {
  Weak<TZYKCustomCheckBox> self(this);
  if (CanModify()) Toggle();
  if (!self) return;
  Changed();
  if (!self) return;
  Inherited::Click();
  if (self && Showing() && CanFocus()) SetFocus();
}

void TZYKCustomCheckBox::DoEnter() {
  Weak<TZYKCustomCheckBox> self(this);
  Inherited::DoEnter();
  if (self) Paint();
}

void TZYKCustomCheckBox::Dispatch(TMessage& message) {
  Weak<TZYKCustomCheckBox> self(this);
  switch (message.Msg) {
    case win::WM_KEYDOWN:
      // The key handlers run first and may take the key away.
      Inherited::Dispatch(message);
      if (self && message.WParam == win::VK_SPACE && CanModify() && Focused()) Toggle();
      return;
    case CM_DIALOGCHAR:
      if (IsAccel(static_cast<char32_t>(message.WParam), Caption()) && CanFocus()) {
        SetFocus();
        if (self && Focused() && CanModify()) Toggle();
        message.Result = 1;
        return;
      }
      break;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

}  // namespace zyk
