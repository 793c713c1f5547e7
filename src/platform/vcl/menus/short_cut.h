// Short cuts: a key and its shift state in one number, and their names as menus show them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <zyk/platform/rtl/shift_state.h>

namespace zyk {

/// The virtual key in the low byte; scShift, scCtrl and scAlt above it. 0 is none.
using TShortCut = uint16_t;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0;

TShortCut ShortCut(uint16_t key, TShiftState shift);
void ShortCutToKey(TShortCut shortCut, uint16_t& key, TShiftState& shift);
/// "Ctrl+Shift+F5", "Alt+BkSp"; an empty text for 0.
std::string ShortCutToText(TShortCut shortCut);
/// The reverse of ShortCutToText, case-blind; 0 for a text it does not know.
TShortCut TextToShortCut(std::string_view text);

}  // namespace zyk
