/*
 * Brings a control to the default size of its dialog kind, worked out from the current dialog base
 * units.
 */
#include "default_bounds.h"

#include <zyk/platform/user/painting/nonclient.h>

namespace zyk {

void ZYKForceDialogBounds(TControl& control, TZYKDialogKind kind, bool pinned) {
  const TSize size = ZYKDefaultDialogSize(kind, win::GetDialogBaseUnits());
  // Unpinned, the control's own position is taken, so the comparison below then depends on the
  // size alone.
  const int left = pinned ? 0 : control.Left(), top = pinned ? 0 : control.Top();
  if (control.Left() != left || control.Top() != top || control.Width() != size.cx || control.Height() != size.cy)
    control.SetBounds(left, top, size.cx, size.cy);
}

}  // namespace zyk
