// The classes of the message box and the dialogs built in code that form files may name, registered when this unit
// initialises.
#pragma once

#include <zyk/platform/rtl/units.h>

namespace zyk {

extern const TUnit DialogComponentsClassesUnit;

}  // namespace zyk
