// How a control asks the input method to start: its mode and the name of the method wanted. Controls keep
// and store them; the display's input method is not steered by them.
#pragma once

#include <zyk/platform/rtl/objects/typeinfo.h>

namespace zyk {

ZYK_ENUM(TImeMode, imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imHira, imSKata, imKata, imChinese,
         imSHanguel, imHanguel)
ZYK_NAMED_STRING(TImeName)

}  // namespace zyk
