// TCaption: the text that a control or a menu item shows, a string type of its own so that the object inspector
// and form files know it for what it is.
#pragma once

#include <zyk/platform/rtl/objects/typeinfo.h>

namespace zyk {

ZYK_NAMED_STRING(TCaption)

}  // namespace zyk
