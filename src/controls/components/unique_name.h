// Component names that an owner does not use yet.
#pragma once

#include <string>

#include <zyk/platform/rtl/objects/component.h>

namespace zyk {

/// The name without a leading "T" or "t", followed by the first number from 1 on that makes it a name no
/// component of the owner has (ignoring case); without an owner the number is 1. An empty name gives "1", "2"...
std::string ZYKUniqueName(const std::string& name, TComponent* owner);

}  // namespace zyk
