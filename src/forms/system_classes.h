// The classes of the system components that form files may name, registered when this unit initialises.
#pragma once

#include <zyk/platform/rtl/units.h>

namespace zyk {

extern const TUnit SystemClassesUnit;

}  // namespace zyk
