// The host's own property editors, registered when this unit initialises: the editor of each kind of property,
// and those of Booleans, colours, cursors, component references, fonts, string lists, collections and pictures.
// Only the designer initialises it: programs that do not design never do.
#pragma once

#include <zyk/platform/rtl/units.h>

namespace zyk {

extern const TUnit IdeClassesUnit;

}  // namespace zyk
