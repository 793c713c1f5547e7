// The base of the library's combo boxes: a border of its own over the window's frame (flat while idle when Flat is
// on, sunken and hot under the mouse or with the focus), a search that completes the typed text from the sorted
// list once typing pauses, a jump to FocusControl after a pick from the closed list or on Enter, OnSelect before
// the change events, OnEditClick for a press in the edit part, and the width of the dropped list.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/controls/base/pool_timer.h>
#include <zyk/platform/vcl/stdctrls/lists/combo_box.h>

namespace zyk {

class TZYKCustomComboBox : public TCustomComboBox {
  ZYK_CLASS(TZYKCustomComboBox, TCustomComboBox)

 public:
  /// Raises EOutOfResources (SNoTimers) when the application's timer pool has no timer left for the search.
  void Create(TComponent* owner) override;

  /// 0 Flat; other indexes do nothing. A change repaints the border at once.
  bool GetBoolean(int index) const { return index == 0 && flat_; }
  void SetBoolean(int index, bool value);
  bool Flat() const { return flat_; }
  void SetFlat(bool value) { SetBoolean(0, value); }
  /// The dropped list's width in pixels; 0 leaves it as wide as the box.
  int DropDownWidth() const { return dropDownWidth_; }
  void SetDropDownWidth(int value);
  /// Setting it either way turns Sorted on: the search needs a sorted list.
  bool Search() const { return search_; }
  void SetSearch(bool value);
  /// Milliseconds from the last key to the search; deleting waits a second more. The pool takes multiples of its
  /// minimum interval only (and 16 bits of it): another value leaves the previous delay.
  int Interval() const { return interval_; }
  void SetInterval(int value) { interval_ = value; }
  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* value);

  TNotifyEvent OnSelect;
  TNotifyEvent OnEditClick;

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  void ComboWndProc(TMessage& message, win::HWND comboWnd) override;
  void CreateWnd() override;
  void Dispatch(TMessage& message) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void DoEnter() override;
  void DoExit() override;
  /// Every selection change, before the change and click events.
  virtual void DoSelect() { OnSelect(this); }

  /// Paints the border over the window's frame, in the look that the flags and the focus ask for.
  void PaintComboBorder();
  /// The flat look once more when the pointer and the focus have gone; drops a pending search.
  void RestoreFlatBorder();
  /// The search timer's handler: selects the first item that begins with the text and highlights the rest.
  void SearchTimerTick(TObject* sender);
  bool EditFocused() const { return editFocused_; }

  std::string about_;

 private:
  void StopSearchTimer();
  void StartSearchTimer(int interval);
  /// Moves the focus to FocusControl: at once on the same form, by a posted WM_SETFOCUS into another one.
  void JumpToFocusControl(bool postToCurrentHandle);
  /// The pointer over the box, its edit included.
  bool PointerInside();
  void MouseEntered();
  void MouseLeft();

  TZYKPoolTimer searchTimer_;
  bool editFocused_ = false;
  bool navigationKey_ = false;
  bool search_ = false;
  bool mouseInside_ = false;
  bool forcedFlat_ = false;
  bool flat_ = false;
  int dropDownWidth_ = 0;
  int interval_ = 1500;
  TWinControl* focusControl_ = nullptr;
};

}  // namespace zyk
