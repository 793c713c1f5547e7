// The classes of the menus that form files may name, registered when this unit initialises.
#pragma once

#include <zyk/platform/rtl/units.h>

namespace zyk {

extern const TUnit MenusClassesUnit;

}  // namespace zyk
