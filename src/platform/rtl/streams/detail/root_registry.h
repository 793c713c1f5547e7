// What the reader hands the root registry: a reference into a form that has not registered yet.
#pragma once

#include <string>

#include <zyk/platform/rtl/objects/persistent.h>

namespace zyk::detail {

/// Keeps a reference to `rootName.name` until that root registers, then sets it through `prop`.
void AwaitRoot(Weak<TPersistent> instance, const PropInfo* prop, std::string rootName, std::string name);

}  // namespace zyk::detail
