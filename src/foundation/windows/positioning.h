// Placing forms and windows on the screen, running a form modally, waiting
// while messages are handled, bringing a previous instance forward, and
// trimming the system menus of a form and of the application.
#pragma once

#include <cstdint>

#include <zyk/foundation/windows/system_menu.h>
#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/rtl/objects/component.h>
#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

/// What a dialog is placed relative to.
ZYK_ENUM(TZYKDlgPosRel, brScreen, brScreenWorkArea, brMainForm, brActiveWindow)
/// Where in that rectangle; bpCustom places like bpTopLeft.
ZYK_ENUM(TZYKDlgPosition, bpCustom, bpTopLeft, bpTopCenter, bpTopRight, bpCenterLeft, bpCenter, bpCenterRight,
         bpBottomLeft, bpBottomCenter, bpBottomRight)

/// Brings the other running instance of the program to the front; nothing without one.
void ZYKActivatePrevInstance();
/// Returns after `milliseconds` (at once for 0 or less; at least the shortest timer's 10), handling messages
/// meanwhile and sleeping between them. Measured on the clock that timers run on.
void ZYKWait(int32_t milliseconds);
/// Centres the child over the parent, kept on the screen; answers the modal result when shown modally, else 0.
TModalResult ZYKCenterChild(TControl* parent, TCustomForm* child, bool showModal);
/// Centres the form on the screen.
void ZYKCenterForm(TCustomForm* form);
/// Centres the child window over the parent window, kept on the screen.
void ZYKCenterChildWindow(win::HWND parent, win::HWND child, bool unused);
/// Centres the window across; down it goes to 1/(n + 2) of the free height.
void ZYKCenterWindow(win::HWND window, uint8_t n);
/// Moves the window (its size kept) to the position inside `target`, kept on the screen.
void ZYKPositionWindow(win::HWND window, const TRect& target, TZYKDlgPosition position, bool unused);
/// Where the window's top-left corner goes for ZYKPositionWindow.
TPoint ZYKPositionOf(TSize window, const TRect& target, TZYKDlgPosition position, TSize screen);
void ZYKDlgGetTargetRect(TZYKDlgPosRel relation, TRect& rect);
/// Makes the form with the owner, shows it modally and frees it (also when showing raises).
TModalResult ZYKShowModal(TComponentClass formClass, TComponent* owner);
void ZYKCheckFormSysMenu(TCustomForm* form, const TZYKSysMenuEntries& entries);
void ZYKCheckApplicationSysMenu(const TZYKSysMenuEntries& entries);

}  // namespace zyk
