#include <zyk/controls/groups/check_group.h>

#include <zyk/controls/buttons/checks/check_box.h>
#include <zyk/controls/groups/group_button.h>
#include <zyk/foundation/numbers/bit_routines.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

/// A check group's button: reports its state changes (by click, space bar or accelerator); releases of keys and
/// the mouse stay its own.
using TZYKCheckGroupButtonBase = TZYKGroupButton<TZYKCheckBox, &TZYKCheckBox::OnChange>;

class TZYKCheckGroupButton : public TZYKCheckGroupButtonBase {
  ZYK_LOCAL_CLASS(TZYKCheckGroupButton, TZYKCheckGroupButtonBase)
};

void TZYKCheckGroupButton::Describe(ClassBuilder<TZYKCheckGroupButton>&) {}

ZYK_CLASS_DEFINITION(TZYKCustomCheckGroup)
void TZYKCustomCheckGroup::Describe(ClassBuilder<TZYKCustomCheckGroup>& c) {
  c.Property("GlyphNumber", &TZYKCustomCheckGroup::GlyphNumber, &TZYKCustomCheckGroup::SetNumGlyphs).Default(3);
}

void TZYKCheckGroup::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKCheckGroup)
void TZYKCheckGroup::Describe(ClassBuilder<TZYKCheckGroup>& c) {
  for (const std::string_view name : kZYKButtonGroupPublished) c.Publish(name);
  c.Publish("GlyphNumber");
  // A new group's -1 differs from the declared default and so is written until the value is set.
  c.Published("Value", &TZYKCheckGroup::Value, &TZYKCheckGroup::SetValue).Default(0);
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("Color").Default(clBtnFace);
}

void TZYKCustomCheckGroup::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetGlyphSize(13);
}

void TZYKCustomCheckGroup::ReadState(TReader& reader) {
  value_ = 0;
  Inherited::ReadState(reader);
}

void TZYKCustomCheckGroup::SetValue(int32_t value) {
  value_ = value;
  if (!readingState_) UpdateValue();
}

void TZYKCustomCheckGroup::SetNumGlyphs(uint8_t value) {
  if (value == glyphNumber_) return;
  glyphNumber_ = value;
  GetIMLGlyphChange(nullptr);
}

bool TZYKCustomCheckGroup::ItemCheck(int index) const {
  return index >= 0 && index < ButtonCount() && Buttons(index)->GetChecked();
}

void TZYKCustomCheckGroup::SetItemCheck(int index, bool value) {
  if (index < 0 || index >= ButtonCount() || Buttons(index)->GetChecked() == value) return;
  Buttons(index)->SetChecked(value);
  value_ = ValueFromButtons(index);
}

int32_t TZYKCustomCheckGroup::ValueFromButtons(int) {
  // Bit i for item i, summed as 32-bit powers that wrap: item 31 makes the value negative, and items from 32
  // on add nothing.
  uint32_t sum = 0;
  for (int i = 0; i < ButtonCount(); ++i)
    if (Buttons(i)->GetChecked()) sum += static_cast<uint32_t>(ZYKExp(2, i));
  return static_cast<int32_t>(sum);
}

void TZYKCustomCheckGroup::UpdateValue() {
  const ScopeExit updating([this] { updatingButtons_ = false; });
  updatingButtons_ = true;
  int32_t v = ControlState().Contains(csPaintCopy) ? GetFieldValue() : value_;
  if (v < 0) v = 0;
  const auto bits = static_cast<uint32_t>(v);
  for (int i = 0; i < ButtonCount(); ++i) {
    TZYKButtonControl& button = *Buttons(i);
    // Only the first 32 items have a bit.
    const bool checked = i < 32 && ((bits >> i) & 1u) != 0;
    WhileUpdating(button, [&] { button.SetChecked(checked); });
  }
}

void TZYKCustomCheckGroup::SetButtonCount(int value) {
  while (ButtonCount() < value) New<TZYKCheckGroupButton>(this);
  while (ButtonCount() > value) buttons_.back()->Free();
}

void TZYKCustomCheckGroup::UpdateButtons() {
  SetButtonCount(Items().Count());
  for (int i = 0; i < ButtonCount(); ++i) {
    ConfigureButton(i);
    auto& box = static_cast<TZYKCustomCheckBox&>(*Buttons(i));
    WhileUpdating(box, [&] { box.SetNumGlyphs(glyphNumber_); });
  }
  UpdateValue();
  LayoutButtons();
}

}  // namespace zyk
