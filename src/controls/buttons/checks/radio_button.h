// The radio button: checking it unchecks the radio buttons beside it on the same parent, and it is checked when
// it takes the focus, by a press, the tab key or its accelerator. The checked button is the only one of its
// siblings with a tab stop, so the tab order reaches them at the checked one.
#pragma once

#include <zyk/controls/buttons/button_control.h>

namespace zyk {

class TZYKRadioButton : public TZYKButtonControl {
  ZYK_CLASS(TZYKRadioButton, TZYKButtonControl)

 public:
  void Create(TComponent* owner) override;

  bool GetChecked() override { return checked_; }
  /// Checking unchecks the sibling radio buttons; paints at once; fires no event.
  void SetChecked(bool value) override;
  bool Checked() const { return checked_; }
  void SetCheckedProperty(bool value) { SetChecked(value); }

 protected:
  void CreateStandardGlyph() override;
  /// State index 0 draws the current state; n above 0 draws state n - 1.
  void DrawItem(TCanvas& canvas, bool drawing, uint8_t stateIndex, TRect& r) override;
  void GetIMLChange(TObject* sender) override;
  void DoEnter() override;
  void Dispatch(TMessage& message) override;
  /// The form's arrows go round the radio buttons of the parent.
  win::LRESULT GetDialogCode() override { return win::DLGC_BUTTON | win::DLGC_RADIOBUTTON; }

 private:
  bool checked_ = false;
};

}  // namespace zyk
