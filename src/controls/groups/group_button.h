// What every button made by a button group does on top of its own kind: it joins its group when made and leaves
// it when freed, reports a change through `Report` (the event of the button that tells of one), asks the group
// before a change, and hands its key downs and characters on to the group once it has seen them.
#pragma once

#include <cstdint>

#include <zyk/controls/groups/button_group.h>

namespace zyk {

template <class Button, auto Report>
class TZYKGroupButton : public Button {
 public:
  void Create(TComponent* owner) override {
    Button::Create(owner);
    if (TZYKCustomButtonGroup* group = Group()) {
      this->*Report = TZYKGroupButtons::Report(*group);
      TZYKGroupButtons::Join(*group, *this);
    }
  }
  bool CanModify() override {
    TZYKCustomButtonGroup* group = Group();
    return group ? group->CanModify() : Button::CanModify();
  }

 protected:
  TZYKGroupButton() = default;
  ~TZYKGroupButton() override = default;

  void Destroy() override {
    TZYKGroupButtons::Leave(*this);
    Button::Destroy();
  }
  TZYKCustomButtonGroup* Group() { return TZYKGroupButtons::GroupOf(this); }
  void KeyDown(uint16_t& key, TShiftState shift) override {
    Weak<TZYKGroupButton> self(this);
    Button::KeyDown(key, shift);
    if (self && Group()) TZYKGroupButtons::KeyDown(*Group(), key, shift);
  }
  void KeyPress(char32_t& key) override {
    Weak<TZYKGroupButton> self(this);
    Button::KeyPress(key);
    if (self && Group()) TZYKGroupButtons::KeyPress(*Group(), key);
  }
};

}  // namespace zyk
