// What the reader hands the root registry: a reference into a form that has not registered yet.
#pragma once

#include <cstddef>
#include <string>

#include <zyk/platform/rtl/objects/persistent.h>

namespace zyk {
class TComponent;
}

namespace zyk::detail {

/// Keeps a reference to `rootName.name` until that root registers, then sets it through `prop`. It goes with
/// `readingRoot`, the root whose reading made it (which must be marked csFixups so that it says when it goes).
void AwaitRoot(Weak<TPersistent> instance, const PropInfo* prop, std::string rootName, std::string name,
               TComponent* readingRoot);
/// Drops the references that the reading of `readingRoot` left waiting, and those whose component is gone.
void ForgetAwaiting(TComponent* readingRoot);
/// How many references wait for a root.
size_t AwaitingCount();

}  // namespace zyk::detail
