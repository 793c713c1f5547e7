#include <zyk/controls/base/handle_access.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKResWinControl)
void TZYKResWinControl::Describe(ClassBuilder<TZYKResWinControl>&) {}

// A member named through this class may be taken as a pointer to a member of TWinControl and called on any
// windowed control; the call stays virtual.
void TZYKResWinControl::CreateHandleOf(TWinControl& control) {
  void (TWinControl::*create)() = &TZYKResWinControl::CreateHandle;
  (control.*create)();
}

void TZYKResWinControl::FreeResourcesOf(TWinControl& control) {
  void (TWinControl::*destroy)() = &TZYKResWinControl::DestroyHandle;
  (control.*destroy)();
}

void ZYKCreateHandle(TWinControl* control) {
  if (control) TZYKResWinControl::CreateHandleOf(*control);
}

void ZYKFreeResources(TWinControl* control) {
  if (control) TZYKResWinControl::FreeResourcesOf(*control);
}

void ZYKMakeChildWindow(TWinControl& control, win::HWND parent) {
  control.HandleNeeded();
  win::SetWindowLong(control.Handle(), win::GWL_STYLE,
                     static_cast<win::LONG>(win::WS_CHILD | win::WS_CLIPSIBLINGS | win::WS_CLIPCHILDREN));
  win::SetWindowLong(control.Handle(), win::GWL_EXSTYLE, 0);
  win::SetParent(control.Handle(), parent);
}

}  // namespace zyk
