// A radio button of a standard dialog: the dialog's controls are all children of its window, as programs that
// hook it find them, so the buttons of one choice are told apart from the others' by their group number rather
// than by a parent of their own.
#pragma once

#include <zyk/platform/vcl/stdctrls/buttons.h>

namespace zyk {

class TDialogRadio : public TButtonControl {
  ZYK_CLASS(TDialogRadio, TButtonControl)

 public:
  void Create(TComponent* owner) override;

  /// Checking clears the other buttons of the same group and parent; becoming checked fires OnClick.
  bool Checked() const { return checked_; }
  void SetChecked(bool value) override;
  int Group() const { return group_; }
  void SetGroup(int value) { group_ = value; }

 protected:
  void Activate() override { SetChecked(true); }
  bool GetChecked() const override { return checked_; }
  void Paint() override;
  win::LRESULT GetDialogCode() override { return win::DLGC_BUTTON | win::DLGC_RADIOBUTTON; }

 private:
  bool checked_ = false;
  int group_ = 0;
};

}  // namespace zyk
