// Buttons: push buttons, check boxes and radio buttons, pressed by the mouse, the space bar or an accelerator.
#pragma once

#include <zyk/platform/vcl/controls/win_control.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

/// What the three kinds share: a press that follows the mouse while it is held, the space bar, the
/// accelerator, and a focus rectangle.
class TButtonControl : public TCustomControl {
  ZYK_CLASS(TButtonControl, TCustomControl)

 public:
  void Create(TComponent* owner) override;
  /// Whether the control is shown pressed now (mouse held inside it, or the space bar down).
  bool Pressed() const { return pressed_; }

 protected:
  /// What a completed press does: a click, a toggle, a check.
  virtual void Activate() { Click(); }
  virtual bool GetChecked() const { return false; }
  virtual void SetChecked(bool) {}
  /// True while a change made by code must not fire OnClick.
  bool ClicksDisabled() const { return clicksDisabled_; }
  void SetClicksDisabled(bool value) { clicksDisabled_ = value; }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyUp(uint16_t& key, TShiftState shift) override;
  void DoEnter() override;
  void DoExit() override;
  void Dispatch(TMessage& message) override;
  win::LRESULT GetDialogCode() override { return win::DLGC_BUTTON; }
  void SetPressed(bool value);
  /// Paints a check box or radio button: the background, the mark of DrawFrameControl's `state` on the
  /// side that `alignment` leaves, the caption beside it, and the focus rectangle round the caption.
  void PaintMark(win::UINT state, TAlignment alignment);

 private:
  void EndPress(bool activate);
  bool pressed_ = false;
  bool mouseDown_ = false;
  bool spaceDown_ = false;
  bool clicksDisabled_ = false;
};

class TButton : public TButtonControl {
  ZYK_CLASS(TButton, TButtonControl)

 public:
  void Create(TComponent* owner) override;

  /// Enter presses a default button unless another button has the focus.
  bool Default() const { return default_; }
  void SetDefault(bool value);
  /// Esc presses a cancel button.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }
  /// Given to the form as its ModalResult on each click, before OnClick.
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult value) { modalResult_ = value; }
  /// Whether Enter presses this button now: it has the focus, or it is the default and no button has.
  bool Active() const { return active_; }
  /// Whether the window has BS_OWNERDRAW: its owner then paints it, on WM_DRAWITEM (CN_DRAWITEM to a
  /// descendant), at every change of state.
  bool OwnerDrawn() const;

  void Click() override;

 protected:
  void Paint() override;
  void Dispatch(TMessage& message) override;
  win::LRESULT GetDialogCode() override {
    return win::DLGC_BUTTON | (active_ ? win::DLGC_DEFPUSHBUTTON : win::DLGC_UNDEFPUSHBUTTON);
  }
  /// Called when the button becomes or stops being the one that Enter presses.
  virtual void SetButtonStyle(bool isDefault);
  void CreateWnd() override;

 private:
  /// Asks the owner to paint the button on `dc`, saying what changed since the last request.
  void RequestDraw(win::HDC dc);

  bool default_ = false;
  win::UINT drawnState_ = ~0u;  // the item state of the last draw request
  bool cancel_ = false;
  bool active_ = false;
  TModalResult modalResult_ = mrNone;
};

ZYK_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed)

class TCustomCheckBox : public TButtonControl {
  ZYK_CLASS(TCustomCheckBox, TButtonControl)

 public:
  void Create(TComponent* owner) override;

  /// taRightJustify: the box on the left and the caption to its right; taLeftJustify the other way round.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  /// Whether a click passes through cbGrayed on its way round.
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool value) { allowGrayed_ = value; }
  /// Every change, by code or by the user, fires OnClick.
  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState value);
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool value) override { SetState(value ? cbChecked : cbUnchecked); }

 protected:
  void Activate() override { Toggle(); }
  virtual void Toggle();
  bool GetChecked() const override { return Checked(); }
  void Paint() override;

 private:
  TAlignment alignment_ = taRightJustify;
  bool allowGrayed_ = false;
  TCheckBoxState state_ = cbUnchecked;
};

class TCheckBox : public TCustomCheckBox {
  ZYK_CLASS(TCheckBox, TCustomCheckBox)
  void Anchor() override;
};

/// One choice of a group: checking it clears the other radio buttons of the same parent, and makes it the
/// group's tab stop. It is checked when it takes the focus, unless a press gives it that.
class TRadioButton : public TButtonControl {
  ZYK_CLASS(TRadioButton, TButtonControl)

 public:
  void Create(TComponent* owner) override;

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  /// Becoming checked fires OnClick; being cleared does not.
  bool Checked() const { return checked_; }
  void SetChecked(bool value) override;

 protected:
  void Activate() override { SetChecked(true); }
  bool GetChecked() const override { return checked_; }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void DoEnter() override;
  void Paint() override;
  /// The form's arrows go round the group (TWinControl::DialogKey).
  win::LRESULT GetDialogCode() override { return win::DLGC_BUTTON | win::DLGC_RADIOBUTTON; }

 private:
  TAlignment alignment_ = taRightJustify;
  bool checked_ = false;
  bool pressing_ = false;  // a press gives the focus: the release checks
};

}  // namespace zyk
