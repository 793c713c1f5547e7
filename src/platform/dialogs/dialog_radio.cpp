#include <zyk/platform/dialogs/dialog_radio.h>

#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TDialogRadio)
void TDialogRadio::Describe(ClassBuilder<TDialogRadio>& c) {
  c.Publish({"Caption", "Enabled", "TabStop", "Visible", "OnClick"});
  c.Published("Checked", &TDialogRadio::Checked, &TDialogRadio::SetChecked).Default(false);
  c.Published("Group", &TDialogRadio::Group, &TDialogRadio::SetGroup).Default(0);
}

void TDialogRadio::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBounds(0, 0, 113, 17);
}

void TDialogRadio::SetChecked(bool value) {
  if (value == checked_) return;
  checked_ = value;
  Invalidate();
  if (!value) return;
  if (TWinControl* parent = Parent())
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (auto* other = Cast<TDialogRadio>(parent->Controls(i)); other && other != this && other->group_ == group_)
        other->SetChecked(false);
  if (!ClicksDisabled() && !ComponentState().Contains(csLoading)) Click();
}

void TDialogRadio::Paint() { PaintMark(win::DFCS_BUTTONRADIO | (checked_ ? win::DFCS_CHECKED : 0), taRightJustify); }

}  // namespace zyk
