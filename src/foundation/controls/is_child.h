// A test on the parent chain of controls.
#pragma once

#include <zyk/platform/vcl/controls/control.h>

namespace zyk {

/// True when `parent` is `child` or one of its parents, grandparents, ...; a
/// control counts as its own child. False for no child.
bool ZYKIsChild(const TControl* child, const TControl* parent);

}  // namespace zyk
