// The layouts that form classes registered, found for a class or the nearest of its ancestors.
#pragma once

#include <zyk/platform/rtl/objects/component.h>

namespace zyk::detail {

/// Reads into `root` the layout registered for its class or, failing that, for the nearest ancestor below `base`;
/// nothing when no class of that line registered one. Reading errors name where the layout came from.
void ReadRegisteredLayout(TComponent& root, const ClassInfo* base);

}  // namespace zyk::detail
