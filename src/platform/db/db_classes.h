// The classes of data sets that form files may name, registered when this unit initialises.
#pragma once

#include <zyk/platform/rtl/units.h>

namespace zyk {

extern const TUnit DBClassesUnit;

}  // namespace zyk
