// Creating and destroying the window of any windowed control from outside it: the form display and the form tab
// control give up the windows of the forms they hide, and make them again when they show them.
#pragma once

#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

/// Reaches the window operations that a windowed control keeps protected. Never instantiated: the routines
/// below take the operations' addresses through it and call them on any TWinControl.
class TZYKResWinControl : public TWinControl {
  ZYK_CLASS(TZYKResWinControl, TWinControl)

 public:
  /// The control's own (virtual) CreateHandle and DestroyHandle.
  static void CreateHandleOf(TWinControl& control);
  static void FreeResourcesOf(TWinControl& control);
};

/// Creates the control's window when it has none; nothing for nil.
void ZYKCreateHandle(TWinControl* control);
/// Destroys the control's window and those of its children; nothing for nil.
void ZYKFreeResources(TWinControl* control);
/// Makes the control's window (now, when it has none) a child window of `parent` with the child styles alone: no
/// caption, no frame, no extended style, not yet visible.
void ZYKMakeChildWindow(TWinControl& control, win::HWND parent);

}  // namespace zyk
