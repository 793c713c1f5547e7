// Where the embedding dialogs' controls stand: at their dialog's default size, and for those whose dialog keeps
// its controls at the window's top left, at (0, 0).
#pragma once

#include <zyk/forms/embedding/form_common_dialog.h>

namespace zyk {

/// Gives `control` the default size of `kind`'s dialog, and when `pinned` the position (0, 0).
void ZYKForceDialogBounds(TControl& control, TZYKDialogKind kind, bool pinned);

}  // namespace zyk
