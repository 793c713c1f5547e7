/*
 * Builds and runs the part of a dialog that is common to the derived dialogs. A derived dialog
 * calls MakeFrame, puts its own controls on the form, hands them to ApplyHints and ends in
 * BaseExecute, which blocks until the form closes. MakeFrame leaves the custom button hidden and
 * the styler and back fill disabled; BaseExecute turns each on when the matching setting asks for
 * it. The hint list lives from Create to Destroy, while a form lives for one run.
 */
#include <zyk/forms/dialogs/base_dialog.h>

#include <algorithm>

#include <zyk/forms/fills/form_fill.h>
#include <zyk/forms/styler/form_styler.h>
#include <zyk/foundation/windows/explode.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

namespace zyk {

// The defaults named here equal the field initialisers in the header, such as 32 for Colors and
// brScreen for RelatePos, so change both together.
ZYK_CLASS_DEFINITION(TZYKBaseDialog)
void TZYKBaseDialog::Describe(ClassBuilder<TZYKBaseDialog>& c) {
  using T = TZYKBaseDialog;
  // Published by each dialog, with About and the image-list link of the back picture.
  c.Property("CaptionFill", &T::CaptionFill, &T::SetCaptionFill).Default(false);
  c.Property("CaptionTitle", &T::CaptionTitle, &T::SetCaptionTitle);
  c.Property("Colors", &T::Colors, &T::SetColors).Default(32);
  c.Property("CustomButton", &T::CustomButton, &T::SetCustomButton);
  c.Property("Effect", &T::Effect, &T::SetEffect).Default(deNone);
  c.Property("Hints", &T::Hints, &T::SetHints);
  c.Property("Position", &T::Position, &T::SetPosition).Default(bpCenter);
  c.Property("RelatePos", &T::RelatePos, &T::SetRelatePos).Default(brScreen);
  c.Property("ShowHints", &T::ShowHints, &T::SetShowHints).Default(true);
  c.Property("OnCustomize", &T::OnCustomize);
  c.Property("OnCustomClick", &T::OnCustomClick);
}

void TZYKBaseDialog::Create(TComponent* owner) {
  Inherited::Create(owner);
  hints_.Reset(New<TStringList>());
}

void TZYKBaseDialog::Destroy() {
  hints_.Reset();
  Inherited::Destroy();
}

bool TZYKBaseDialog::Execute() { return false; }

TZYKBaseDialog::Frame TZYKBaseDialog::MakeFrame(TComponent* formOwner, int fontHeight, bool plainStyler) {
  Frame frame;
  frame.form.Reset(New<TForm>(formOwner));
  TForm& form = *frame.form;
  form.SetBorderStyle(bsDialog);
  form.Font().SetColor(clWindowText);
  form.Font().SetName("MS Sans Serif");
  form.Font().SetHeight(fontHeight);
  form.SetPosition(poDefault);
  form.SetPixelsPerInch(96);
  // The parts made here take the form as owner, so they go when it goes; Frame holds plain
  // pointers to them.
  frame.custom = New<TButton>(&form);
  frame.custom->SetParent(&form);
  frame.custom->SetVisible(false);
  frame.styler = New<TZYKFormStyler>(&form);
  frame.styler->SetEnabled(false);
  if (plainStyler) frame.styler->SetOptions({fsAdjustRect, fsUseDefaultFont, fsUseFormCaption});
  frame.back = New<TZYKBack>(&form);
  frame.back->SetEnabled(false);
  return frame;
}

void TZYKBaseDialog::ApplyHints(TForm& form, std::initializer_list<std::initializer_list<TControl*>> order) {
  if (!showHints_ || hints_->Count() == 0) return;
  form.SetShowHint(true);
  int line = 0;
  for (const auto& controls : order) {
    // With hints "A" and "B" and the order {{ok}, {cancel}, {custom}}, ok gets "A", cancel gets
    // "B" and custom keeps its own hint. A null control is skipped but its entry still uses up a
    // line.
    if (line >= hints_->Count()) break;
    for (TControl* control : controls)
      if (control) control->SetHint((*hints_)[line]);
    ++line;
  }
}

TRect TZYKBaseDialog::TargetRect(TControl* target) const {
  TRect r;
  if (ComponentState().Contains(csDesigning)) {
    ZYKDlgGetTargetRect(brScreenWorkArea, r);
  } else if (target) {
    r = target->BoundsRect();
    // A child control reports its bounds in its parent's client area: the form is placed over it on the screen.
    if (TWinControl* parent = target->Parent()) {
      const TPoint origin = parent->ClientToScreen(TPoint{0, 0});
      // Bounds 10,20,110,45 in a parent whose client area starts at 300,200 on the screen become
      // 310,220,410,245.
      r = TRect{r.Left + origin.X, r.Top + origin.Y, r.Right + origin.X, r.Bottom + origin.Y};
    }
  } else {
    ZYKDlgGetTargetRect(relatePos_, r);
  }
  return r;
}

int TZYKBaseDialog::BaseExecute(TForm* form, TControl* target, TButton* custom, TZYKFormStyler* styler,
                                TZYKCustomFormFill* fill, const std::string& defaultCaption) {
  form->SetCaption(!captionTitle_.empty() ? captionTitle_ : defaultCaption);
  if (custom) {
    custom->SetVisible(!customButton_.empty());
    if (!customButton_.empty()) {
      custom->SetCaption(customButton_);
      if (OnCustomClick) custom->OnClick = OnCustomClick;
    }
  }
  // Runs before the form is measured and placed, so a size set by the handler counts. The styler
  // and back fill are set up after it.
  if (OnCustomize) OnCustomize(form);
  const TRect target_rect = TargetRect(target);
  // Placing and the effects work on a window handle, which has to exist before the form is shown.
  form->HandleNeeded();
  ZYKPositionWindow(form->Handle(), target_rect, position_, false);
  if (effect_ == deExplode) ZYKExplodeForm(form);
  if (effect_ == deExplodeExt) ZYKExplodeForm2(form);
  if (styler) {
    styler->SetEnabled(captionFill_);
    // Limits the steps to 2 to 236: 0 becomes 2, 32 stays and 255 becomes 236.
    if (captionFill_) styler->SetColors(static_cast<TZYKColorCount>(std::clamp<int>(colors_, 2, 236)));
    styler->SetOptions(styler->Options() + TZYKFormStyleOptions{fsCheckSystemGradient});
  }
  if (fill && ImageList()) {
    fill->SetImageList(ImageList());
    fill->SetIndex(1, ListIndex());
    fill->SetIndex(0, ImageIndex());
    fill->SetEnabled(true);
  }
  return form->ShowModal();
}

}  // namespace zyk
