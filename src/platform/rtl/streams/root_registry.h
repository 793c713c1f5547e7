// The roots (forms, data modules) that references from other forms may name, and the references that wait for
// a root not registered yet.
#pragma once

#include <string_view>

namespace zyk {

class TComponent;

/// Registers a root component that others' references may name by its Name, and resolves the references that
/// waited for it.
void RegisterRootComponent(TComponent* root);
void UnregisterRootComponent(TComponent* root);
TComponent* FindRootComponent(std::string_view name);

}  // namespace zyk
