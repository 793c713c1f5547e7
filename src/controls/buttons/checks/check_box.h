// The check box: three states (unchecked, checked, grayed), the standard glyph or a strip of up to three states
// from a linked image list, and the click, space bar and accelerator that step through the states. Data-aware
// descendants show their field's state while painting a copy of themselves and wrap each step.
#pragma once

#include <zyk/controls/buttons/button_control.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

namespace zyk {

class TZYKCustomCheckBox : public TZYKButtonControl {
  ZYK_CLASS(TZYKCustomCheckBox, TZYKButtonControl)

 public:
  void Create(TComponent* owner) override;

  /// The user's steps pass through the grayed state.
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool value) { allowGrayed_ = value; }
  TCheckBoxState State() const { return state_; }
  /// Paints at once; fires no event.
  void SetState(TCheckBoxState value);
  /// The states the glyph strip holds, 1 to 3, in the order unchecked, checked, grayed; 0 is taken as 1.
  uint8_t GlyphNumber() const { return glyphNumber_; }
  void SetNumGlyphs(uint8_t value);
  /// Checked is the checked state alone: a grayed box is not checked, and unchecking it leaves it grayed.
  bool GetChecked() override { return state_ == cbChecked; }
  void SetChecked(bool value) override;
  bool Checked() const { return state_ == cbChecked; }
  void SetCheckedProperty(bool value) { SetChecked(value); }

  /// The state drawn while painting a copy of the control; State here.
  virtual TCheckBoxState GetFieldState() { return state_; }
  /// One step of the cycle: unchecked to grayed (with AllowGrayed) or checked, checked to unchecked, grayed to
  /// checked. OnChange fires when the state changed.
  virtual void Toggle();

 protected:
  void CreateStandardGlyph() override;
  void DrawItem(TCanvas& canvas, bool drawing, uint8_t stateIndex, TRect& r) override;
  void GetIMLChange(TObject* sender) override;
  void Click() override;
  void DoEnter() override;
  void Dispatch(TMessage& message) override;

 private:
  TCheckBoxState state_ = cbUnchecked;
  uint8_t glyphNumber_ = 3;
  bool allowGrayed_ = false;
};

class TZYKCheckBox : public TZYKCustomCheckBox {
  ZYK_CLASS(TZYKCheckBox, TZYKCustomCheckBox)
  void Anchor() override;
};

}  // namespace zyk
