// Docking beside a windowed control, shared by the dock label and the docking buttons: the partner stands left,
// right, above or below the control at a margin, follows its moves, size, enabled and visible state through the
// control's window procedure, can take its height or width, and can move it along. A positioning flag keeps the
// two from chasing each other, and the control's window procedure is put back before the partner lets go.
#pragma once

#include <cstdint>
#include <functional>

#include <zyk/platform/user/types.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

ZYK_ENUM(TZYKDockPosition, dpBottom, dpLeft, dpRight, dpTop)

class TZYKDocking {
 public:
  /// `partner` is the docking control; `control` the field that holds the docked one, which this object reads
  /// and clears.
  TZYKDocking(TControl& partner, TWinControl*& control) : partner_(partner), control_(control) {}
  TZYKDocking(const TZYKDocking&) = delete;
  TZYKDocking& operator=(const TZYKDocking&) = delete;
  ~TZYKDocking() { RestoreControl(); }

  /// 0 AdjustDockedSize, 1 Docked, 2 ReflectOwnChanges.
  bool GetBool(int index) const;
  /// Ignores an unchanged value; then AdjustDockedSize re-places the partner, Docked docks or lets go, and
  /// ReflectOwnChanges switched on moves the control to the partner.
  void SetBool(int index, bool value);
  bool AdjustDockedSize() const { return adjustDockedSize_; }
  bool Docked() const { return docked_; }
  bool ReflectOwnChanges() const { return reflectOwnChanges_; }
  int32_t Margin() const { return margin_; }
  void SetMargin(int32_t value);
  TZYKDockPosition Position() const { return position_; }
  void SetPosition(TZYKDockPosition value);
  /// AdjustDockedSize as an older form file gives it, without any effect.
  void ReadAdjustDockedSize(bool value) { adjustDockedSize_ = value; }
  /// Defaults for the partner's constructor, without any effect.
  void Init(bool adjustDockedSize, bool reflectOwnChanges, TZYKDockPosition position);

  bool IsDocked() const { return docked_ && control_; }
  /// Whether the control's window procedure leads to this partner.
  bool Hooked() const { return hooked_ != 0; }
  /// When docked and the partner is not loading: hooks the control's window and places the partner beside it.
  void DockControl();
  /// Hooks the control's window (made when it has none), unless it is hooked already.
  void HookControl();
  /// Puts the control's window procedure back (when this was the last partner on it).
  void RestoreControl();
  /// The partner moves to the control.
  void FollowControl();
  /// The control moves to the partner.
  void MoveControl();
  /// The partner's bounds changed: with ReflectOwnChanges the control follows.
  void PartnerMoved() {
    if (reflectOwnChanges_ && IsDocked()) MoveControl();
  }
  /// A press on the partner focuses a visible docked control; a failure is the silent abort.
  void FocusControl();
  /// Whether the component is the docked control, which is then let go.
  bool Removed(TComponent* component);

  /// Called when the docked control's window is destroyed while the partner lives on; without one the reference
  /// is cleared and docking ends.
  std::function<void()> OnWindowDestroyed;

  /// Runs for each message of the docked control's window, after the control has handled it.
  void OwnWndProc(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);

 private:
  TControl& partner_;
  TWinControl*& control_;
  bool adjustDockedSize_ = true;
  bool positioning_ = false;
  bool docked_ = true;
  bool unhooking_ = false;
  bool reflectOwnChanges_ = true;
  TZYKDockPosition position_ = dpRight;
  int32_t margin_ = 1;
  /// The window this partner hooked; 0 when not hooked.
  win::HWND hooked_ = 0;
};

}  // namespace zyk
