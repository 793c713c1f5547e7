/*
 * Reads and changes single members of the application object's edit-mode set, which all edits
 * share; without that object, modifier queries answer false and writes are dropped.
 */
#include <zyk/edit/engine/detail/edit_modes.h>

#include <zyk/foundation/application/application.h>

namespace zyk::edit {

namespace {

bool Holds(TZYKEditMode mode) { return ZYKApplication && ZYKApplication->EditMode().Contains(mode); }

// Works on a copy of the set, so a change takes effect only when SetEditMode hands it back.
void Put(TZYKEditMode mode, bool on) {
  if (!ZYKApplication) return;
  TZYKEditModes modes = ZYKApplication->EditMode();
  if (on)
    modes.Include(mode);
  else
    modes.Exclude(mode);
  ZYKApplication->SetEditMode(modes);
}

}  // namespace

// Without an application object every edit inserts.
bool InsertMode() { return !ZYKApplication || Holds(emInsert); }
bool ShiftHeld() { return Holds(emShift); }
bool CtrlHeld() { return Holds(emCtrl); }
bool AltHeld() { return Holds(emAlt); }

void TakeModifiers(TShiftState shift) {
  Put(emAlt, shift.Contains(ssAlt));
  Put(emCtrl, shift.Contains(ssCtrl));
  Put(emShift, shift.Contains(ssShift));
}

void ToggleInsert() { Put(emInsert, !Holds(emInsert)); }

}  // namespace zyk::edit
