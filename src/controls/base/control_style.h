// The style bit that a control's transparency turns.
#pragma once

#include <zyk/platform/vcl/controls/control.h>

namespace zyk {

/// `style` with csOpaque for an opaque control, without it for a transparent one (what lies beneath then shows
/// and is painted first).
inline TControlStyle ZYKOpaqueStyle(TControlStyle style, bool opaque) {
  return opaque ? style + TControlStyle{csOpaque} : style - TControlStyle{csOpaque};
}

}  // namespace zyk
