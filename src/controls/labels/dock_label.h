// A label that docks beside a windowed control: it stands left, right, above or below it at a margin, follows
// its moves, size, enabled and visible state, can take its height or width, can move it along, and focuses it
// when pressed.
#pragma once

#include <zyk/controls/labels/simple_label.h>
#include <zyk/platform/user/types.h>

namespace zyk {

ZYK_ENUM(TZYKDockPosition, dpBottom, dpLeft, dpRight, dpTop)

class TZYKCustomDockLabel : public TZYKCustomSimpleLabel {
  ZYK_CLASS(TZYKCustomDockLabel, TZYKCustomSimpleLabel)

 public:
  void Create(TComponent* owner) override;
  void DefineProperties(TFiler& filer) override;

  /// Ends the docking of the old control; a new one is asked for a free notification and, when it has a
  /// window, docked.
  void SetFocusControl(TWinControl* value) override;
  /// 0 AdjustDockedSize, 1 Docked, 2 ReflectOwnChanges.
  bool GetDockBool(int index) const;
  void SetDockBool(int index, bool value);
  bool AdjustDockedSize() const { return adjustDockedSize_; }
  bool Docked() const { return docked_; }
  bool ReflectOwnChanges() const { return reflectOwnChanges_; }
  int32_t Margin() const { return margin_; }
  void SetMargin(int32_t value);
  TZYKDockPosition Position() const { return position_; }
  void SetPosition(TZYKDockPosition value);

  /// Hooks the control's window and places the label beside it, when docked and not loading.
  void DockControl();
  bool IsDocked() const { return docked_ && focusControl_; }
  /// Whether the control's window procedure is this label's.
  bool Hooked() const;

  /// Called for each message of the docked control's window, after the control has handled it.
  void OwnWndProc(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);

 protected:
  void Destroy() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void BoundsChange(TZYKBoundsChangeStates state) override;
  void CorrectBounds() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  void HookControl();
  void RestoreControl();
  void FollowControl();
  void MoveControl();

  bool adjustDockedSize_ = false;
  bool positioning_ = false;
  bool docked_ = true;
  bool unhooking_ = false;
  bool reflectOwnChanges_ = false;
  TZYKDockPosition position_ = dpLeft;
  int32_t margin_ = 1;
  /// The window this label hooked; 0 when not hooked.
  win::HWND hooked_ = 0;
};

class TZYKDockLabel : public TZYKCustomDockLabel {
  ZYK_CLASS(TZYKDockLabel, TZYKCustomDockLabel)
};

}  // namespace zyk
