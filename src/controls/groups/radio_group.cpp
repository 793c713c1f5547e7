/*
 * Keeps the selected index, held in the inherited value_, in step with the checked button.
 * SetItemIndex moves the check at once, except while the group's state is being read, when it only
 * stores the index for UpdateButtons to apply. UpdateButtons matches the buttons to Items,
 * configures them, checks the one at value_ and lays them out.
 */
#include <zyk/controls/groups/radio_group.h>

#include <algorithm>
#include <string>

#include <zyk/controls/buttons/checks/radio_button.h>
#include <zyk/controls/groups/group_button.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

/// A radio group's button: reports its clicks and hands its key releases and its mouse on to the group too.
using TZYKRadioGroupButtonBase = TZYKGroupButton<TZYKRadioButton, &TZYKRadioButton::OnClick>;

class TZYKRadioGroupButton : public TZYKRadioGroupButtonBase {
  ZYK_LOCAL_CLASS(TZYKRadioGroupButton, TZYKRadioGroupButtonBase)

 protected:
  void KeyUp(uint16_t& key, TShiftState shift) override {
    // Tested after the inherited call, since a handler run there may free this button and Group()
    // would then read a dead object.
    Weak<TZYKRadioGroupButton> self(this);
    Inherited::KeyUp(key, shift);
    if (self && Group()) TZYKGroupButtons::KeyUp(*Group(), key, shift);
  }
  // The group hears of the mouse first, in the button's coordinates.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    // The group's handling may free this button, for instance by shortening Items, so the button's
    // own part runs only if it still exists.
    Weak<TZYKRadioGroupButton> self(this);
    if (Group()) TZYKGroupButtons::MouseDown(*Group(), button, shift, x, y);
    if (self) Inherited::MouseDown(button, shift, x, y);
  }
  void MouseMove(TShiftState shift, int x, int y) override {
    Weak<TZYKRadioGroupButton> self(this);
    if (Group()) TZYKGroupButtons::MouseMove(*Group(), shift, x, y);
    if (self) Inherited::MouseMove(shift, x, y);
  }
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override {
    Weak<TZYKRadioGroupButton> self(this);
    if (Group()) TZYKGroupButtons::MouseUp(*Group(), button, shift, x, y);
    if (self) Inherited::MouseUp(button, shift, x, y);
  }
};

void TZYKRadioGroupButton::Describe(ClassBuilder<TZYKRadioGroupButton>&) {}

ZYK_CLASS_DEFINITION(TZYKCustomRadioGroup)
void TZYKCustomRadioGroup::Describe(ClassBuilder<TZYKCustomRadioGroup>&) {}

void TZYKRadioGroup::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKRadioGroup)
void TZYKRadioGroup::Describe(ClassBuilder<TZYKRadioGroup>& c) {
  for (const std::string_view name : kZYKButtonGroupPublished) c.Publish(name);
  c.Published("ItemIndex", &TZYKRadioGroup::ItemIndex, &TZYKRadioGroup::SetItemIndex).Default(-1);
  c.Redeclare("GlyphTransparent").Default(true);
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("Color").Default(clBtnFace);
}

void TZYKCustomRadioGroup::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Matches the default declared for the published property; the field itself starts false.
  SetGlyphTransparent(true);
  SetGlyphSize(13);
}

void TZYKCustomRadioGroup::SetItemIndex(int32_t value) {
  if (readingState_) {
    value_ = value;
    return;
  }
  // With 3 buttons, 7 becomes 2 and -5 becomes -1; with none, both limits are -1.
  value = std::clamp(value, -1, ButtonCount() - 1);
  if (value == value_) return;
  if (value_ >= 0 && value_ < ButtonCount()) Buttons(value_)->SetChecked(false);
  value_ = value;
  if (value_ >= 0) Buttons(value_)->SetChecked(true);
}

void TZYKCustomRadioGroup::ItemsChanged(TObject* sender) {
  if (readingState_) return;
  // Limited before the inherited step so that a rebuild finds a valid index: 4 with 3 items left
  // becomes 2, and an emptied list gives -1.
  if (value_ >= Items().Count()) value_ = Items().Count() - 1;
  Inherited::ItemsChanged(sender);
}

// Relies on New adding the button to buttons_ and Free taking it out, or the loops would not end.
// Surplus buttons go from the back, so the others keep their indexes.
void TZYKCustomRadioGroup::SetButtonCount(int value) {
  while (ButtonCount() < value) New<TZYKRadioGroupButton>(this);
  while (ButtonCount() > value) buttons_.back()->Free();
}

void TZYKCustomRadioGroup::UpdateButtons() {
  SetButtonCount(Items().Count());
  // Clears the flag when the index check below throws; the normal path clears it before
  // LayoutButtons.
  const ScopeExit updating([this] { updatingButtons_ = false; });
  updatingButtons_ = true;
  for (int i = 0; i < ButtonCount(); ++i) ConfigureButton(i);
  if (value_ >= 0 && !(readingState_ && value_ >= ButtonCount())) {
    // An index read from a form file is not limited: one beyond the items, once they are all read, is a damaged
    // file.
    if (value_ >= ButtonCount()) throw EListError("List index out of bounds (" + std::to_string(value_) + ")");
    Buttons(value_)->SetChecked(true);
  }
  updatingButtons_ = false;
  LayoutButtons();
}

}  // namespace zyk
