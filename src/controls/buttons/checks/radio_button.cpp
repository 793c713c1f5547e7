#include <zyk/controls/buttons/checks/radio_button.h>

#include <zyk/controls/buttons/faces/standard_glyphs.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/stdctrls/caption.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKRadioButton)
void TZYKRadioButton::Describe(ClassBuilder<TZYKRadioButton>& c) {
  PublishButtonControl(c);
  c.Redeclare("Color").Default(clBtnFace);
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("GlyphTransparent").Default(true);
  // Always written: the form file says which button of a group is the checked one.
  c.Published("Checked", &TZYKRadioButton::Checked, &TZYKRadioButton::SetCheckedProperty).NoDefault();
}

void TZYKRadioButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csDoubleClicks});
  SetGlyphSize(13);  // builds the standard glyph
  SetBool(1, true);
  GlyphCellWidth = GlyphBitmap().Width() / 4;
}

void TZYKRadioButton::SetChecked(bool value) {
  if (value == checked_) return;
  checked_ = value;
  SetTabStop(value);
  if (value && Parent()) {
    Weak<TZYKRadioButton> self(this);
    TWinControl* parent = Parent();
    for (int i = 0; self && i < parent->ControlCount(); ++i) {
      auto* sibling = Cast<TZYKRadioButton>(parent->Controls(i));
      if (sibling && sibling != this) sibling->SetChecked(false);
    }
    if (!self) return;
  }
  Paint();
}

void TZYKRadioButton::CreateStandardGlyph() {
  ZYKStandardGlyphStrip(GlyphBitmap(), TZYKStandardGlyph::RadioButton, GlyphSize(), GlyphFlat(), MakeColor(0x008080));
  GlyphCellWidth = GlyphBitmap().Width() / 4;
}

void TZYKRadioButton::GetIMLChange(TObject*) {
  ResetGlyphBitmap();
  if (!IMLEmpty())
    ImageList()->GetBitmapItem(ListIndex(), ImageIndex(), &GlyphBitmap());
  else
    CreateStandardGlyph();
  GlyphCellWidth = GlyphBitmap().Width() / 4;
  GetChange(nullptr);
}

void TZYKRadioButton::DrawItem(TCanvas& canvas, bool drawing, uint8_t stateIndex, TRect& r) {
  const int state = stateIndex == 0 ? (checked_ ? 1 : 0) : stateIndex - 1;
  DrawGlyphAndCaption(canvas, drawing, state, 1, r);
}

void TZYKRadioButton::DoEnter() {
  Weak<TZYKRadioButton> self(this);
  Inherited::DoEnter();
  if (!self) return;
  if (!checked_ && CanModify()) {
    // Checked through the focus of an accelerator or an arrow key, it is clicked, so that a group hears of it as
    // of the mouse; a press that gives the focus clicks once the button is released.
    SetChecked(true);
    if (self && !ClicksDisabled) Click();
  } else {
    Paint();
  }
}

void TZYKRadioButton::Dispatch(TMessage& message) {
  if (message.Msg == CM_DIALOGCHAR && IsAccel(static_cast<char32_t>(message.WParam), Caption()) && CanFocus()) {
    SetFocus();  // checks it through the focus
    message.Result = 1;
    return;
  }
  Inherited::Dispatch(message);
}

}  // namespace zyk
