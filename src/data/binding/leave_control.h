// The record update of an editing control that the focus leaves.
#pragma once

#include <zyk/platform/db/links/data_link.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

/// Posted to a control whose record update failed as the focus left it: it takes the focus back once the move
/// that was under way is done (a control cannot keep the focus from inside the move).
constexpr win::UINT CM_ZYKFOCUSBACK = CM_BASE + 0x0180;

/// Writes the control's value into the record through the link. When that fails, `selectAll` runs (where the
/// control has a text to select), the control is asked to take the focus back and the error goes on, so the
/// user stays with the value.
template <class SelectAll>
void ZYKUpdateOnExit(TFieldDataLink& link, TWinControl& control, SelectAll&& selectAll) {
  try {
    link.UpdateRecord();
  } catch (...) {
    selectAll();
    if (control.HandleAllocated()) win::PostMessage(control.Handle(), CM_ZYKFOCUSBACK, 0, 0);
    throw;
  }
}

/// Answers CM_ZYKFOCUSBACK by focusing `target`; false for any other message.
inline bool ZYKFocusBack(const TMessage& message, TWinControl& target) {
  if (message.Msg != CM_ZYKFOCUSBACK) return false;
  if (target.CanFocus()) target.SetFocus();
  return true;
}

}  // namespace zyk
