// The notifications a standard control sends its parent (WM_COMMAND with BN_, EN_, LBN_ or CBN_ codes), the
// owner-draw requests it makes of it (WM_DRAWITEM, WM_MEASUREITEM), and how a control turns its own
// notifications, as they come back to it as CN_COMMAND, into its events.
#pragma once

#include <initializer_list>

#include <zyk/platform/rtl/objects/object.h>
#include <zyk/platform/user/types.h>
#include <zyk/platform/vcl/graphics/messages.h>

namespace zyk {

class TWinControl;

/// Tells the parent of the control's window of a change: WM_COMMAND with the window's identifier and `code`, the
/// window in LParam. False, and nothing sent, without a window or a parent.
bool NotifyParent(TWinControl& control, win::WORD code);
/// The identifier of a control's window (GWLP_ID), as owner-draw requests carry it.
win::UINT_PTR ControlId(win::HWND window);
/// The notification code of a command message (WM_COMMAND or CN_COMMAND).
inline win::WORD NotificationCode(const TMessage& message) { return win::HIWORD(message.WParam); }

/// Asks the parent of `window` to paint an owner-drawn item, with the request's control identifier.
void RequestDrawItem(win::HWND window, win::DRAWITEMSTRUCT& request);
/// Asks the parent of `window` to measure an owner-drawn item; the answer stands in the request.
void RequestMeasureItem(win::HWND window, win::MEASUREITEMSTRUCT& request);

/// One notification of a control and the events it fires for it, in order.
template <class T>
struct NotificationEvents {
  win::WORD code;
  std::initializer_list<void (T::*)()> events;
};

/// Fires the events the table gives for the command notification in `message`, stopping when one of them frees
/// the control. False when the table has no row for it.
template <class T>
bool FireNotificationEvents(T& control, const TMessage& message, std::initializer_list<NotificationEvents<T>> table) {
  const win::WORD code = NotificationCode(message);
  for (const NotificationEvents<T>& row : table) {
    if (row.code != code) continue;
    Weak<T> self(&control);
    for (void (T::*event)() : row.events) {
      if (!self) break;
      (control.*event)();
    }
    return true;
  }
  return false;
}

}  // namespace zyk
