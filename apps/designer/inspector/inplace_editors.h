// The controls that edit the current row of the object inspector in place: an edit for typed values, a combo
// box for values from a list, and the ellipsis button of a dialog.
#pragma once

#include <cstdint>

#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/lists/combo_box.h>

namespace zyk {

/// What the in-place controls report to the row list that holds them.
class InplaceHost {
 public:
  /// A key the row list takes before the control (Enter, Esc, Tab, Up, Down, ...); true when it was taken.
  virtual bool InplaceKey(uint16_t key, TShiftState shift) = 0;
  /// A double click on the value.
  virtual void InplaceDoubleClick() = 0;
  /// The focus left the control.
  virtual void InplaceExit() = 0;

 protected:
  ~InplaceHost() = default;
};

class TInspectorEdit : public TEdit {
  ZYK_CLASS(TInspectorEdit, TEdit)

 public:
  void SetHost(InplaceHost* host) { host_ = host; }

 protected:
  win::LRESULT GetDialogCode() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyPress(char32_t& key) override;
  void DblClick() override;
  void DoExit() override;

 private:
  InplaceHost* host_ = nullptr;
};

class TInspectorList : public TComboBox {
  ZYK_CLASS(TInspectorList, TComboBox)

 public:
  void Create(TComponent* owner) override;
  void SetHost(InplaceHost* host) { host_ = host; }

 protected:
  win::LRESULT GetDialogCode() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyPress(char32_t& key) override;
  void DblClick() override;
  void DoExit() override;
  /// A double click in the edit part steps the value, as one on the row does.
  void ComboWndProc(TMessage& message, win::HWND comboWnd) override;

 private:
  InplaceHost* host_ = nullptr;
};

}  // namespace zyk
