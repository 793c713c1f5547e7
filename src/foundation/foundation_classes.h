// The classes of the foundation that form files may name, registered when this unit initialises.
#pragma once

#include <zyk/platform/rtl/units.h>

namespace zyk {

extern const TUnit FoundationClassesUnit;

}  // namespace zyk
