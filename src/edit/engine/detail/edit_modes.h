// The application-wide edit-mode set as the edits read and write it: insert or overwrite, and the Shift, Ctrl and
// Alt state of the last key event of any edit.
#pragma once

#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/vcl/controls/control.h>

namespace zyk::edit {

bool InsertMode();
bool ShiftHeld();
bool CtrlHeld();
bool AltHeld();
/// Alt, Ctrl and Shift from a key event's state, in that order, each through the application's setter.
void TakeModifiers(TShiftState shift);
void ToggleInsert();

}  // namespace zyk::edit
