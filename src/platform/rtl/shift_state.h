// The shift state: which modifier keys and mouse buttons are held, as input events and short cuts tell it.
#pragma once

#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/rtl/objects/typeinfo.h>

namespace zyk {

ZYK_ENUM(TShiftStateItem, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble)
using TShiftState = Set<TShiftStateItem>;

}  // namespace zyk
