// The check group: one check box per item and their states as the bit mask Value, bit i for item i. Items from
// 32 on have no bit: they are never checked by Value and do not count in it. A negative Value shows nothing
// checked.
#pragma once

#include <zyk/controls/groups/button_group.h>

namespace zyk {

class TZYKCustomCheckGroup : public TZYKCustomButtonGroup {
  ZYK_CLASS(TZYKCustomCheckGroup, TZYKCustomButtonGroup)

 public:
  void Create(TComponent* owner) override;

  int32_t Value() const { return value_; }
  /// Checks the items by their bits. Fires no event.
  void SetValue(int32_t value);
  /// The check state of one item; false for an index out of range.
  bool ItemCheck(int index) const;
  /// Changes one item's state and recomputes Value from all of them. Fires no event.
  void SetItemCheck(int index, bool value);
  /// The states the buttons' glyph strips hold, as the check box's GlyphNumber.
  uint8_t GlyphNumber() const { return glyphNumber_; }
  void SetNumGlyphs(uint8_t value);

 protected:
  /// A form file without Value stands for the declared default 0, not a new group's -1.
  void ReadState(TReader& reader) override;
  void SetButtonCount(int value) override;
  void UpdateButtons() override;
  int32_t ValueFromButtons(int buttonIndex) override;
  /// The buttons' states from Value (or GetFieldValue while painting a copy).
  void UpdateValue();

 private:
  uint8_t glyphNumber_ = 3;
};

class TZYKCheckGroup : public TZYKCustomCheckGroup {
  ZYK_CLASS(TZYKCheckGroup, TZYKCustomCheckGroup)
  void Anchor() override;
};

}  // namespace zyk
