// What an owner-drawn item is told about itself when it is to be painted.
#pragma once

#include <zyk/platform/rtl/set.h>
#include <zyk/platform/rtl/typeinfo.h>

namespace zyk {

/// The bits of a set equal the window system's ODS_ flags (odSelected is ODS_SELECTED, odFocused ODS_FOCUS ...).
ZYK_ENUM(TOwnerDrawStateItem, odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odHotLight, odInactive,
         odNoAccel, odNoFocusRect, odReserved1, odReserved2, odComboBoxEdit)
using TOwnerDrawState = Set<TOwnerDrawStateItem>;

}  // namespace zyk
