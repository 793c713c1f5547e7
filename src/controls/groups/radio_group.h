// The radio group: one radio button per item and the one selected item, ItemIndex (-1 for none). ItemIndex
// follows clicks and assignments; a button checked from the keyboard leaves it as it is.
#pragma once

#include <zyk/controls/groups/button_group.h>

namespace zyk {

class TZYKCustomRadioGroup : public TZYKCustomButtonGroup {
  ZYK_CLASS(TZYKCustomRadioGroup, TZYKCustomButtonGroup)

 public:
  void Create(TComponent* owner) override;

  int32_t ItemIndex() const { return value_; }
  /// Limited to -1 .. the last item; checks that item's button. Fires no event.
  void SetItemIndex(int32_t value);

 protected:
  void SetButtonCount(int value) override;
  void UpdateButtons() override;
  void ItemsChanged(TObject* sender) override;
  int32_t ValueFromButtons(int buttonIndex) override { return buttonIndex; }
};

class TZYKRadioGroup : public TZYKCustomRadioGroup {
  ZYK_CLASS(TZYKRadioGroup, TZYKCustomRadioGroup)
  void Anchor() override;
};

}  // namespace zyk
