// The layouts that form classes registered, found for a class or the nearest of its ancestors.
#pragma once

#include <optional>
#include <string>

#include <zyk/platform/rtl/objects/object.h>

namespace zyk::detail {

/// The layout registered for `cls` or, failing that, for the nearest ancestor below `base`; none when no class
/// of that line registered one.
std::optional<std::string> RegisteredLayout(const ClassInfo* cls, const ClassInfo* base);

}  // namespace zyk::detail
