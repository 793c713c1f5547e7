// Colours as the class library has them: RGB values 0x00BBGGRR, and negative values naming system colours.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <zyk/platform/rtl/typeinfo.h>

namespace zyk {

/// A colour property's type: streams by identifier ("clBtnFace"), else as "$00BBGGRR".
enum TColor : int32_t {
  clBlack = 0x000000,
  clMaroon = 0x000080,
  clGreen = 0x008000,
  clOlive = 0x008080,
  clNavy = 0x800000,
  clPurple = 0x800080,
  clTeal = 0x808000,
  clGray = 0x808080,
  clSilver = 0xC0C0C0,
  clRed = 0x0000FF,
  clLime = 0x00FF00,
  clYellow = 0x00FFFF,
  clBlue = 0xFF0000,
  clFuchsia = 0xFF00FF,
  clAqua = 0xFFFF00,
  clWhite = 0xFFFFFF,
  clLtGray = clSilver,
  clDkGray = clGray,
  // System colours: the high byte set, the low byte a COLOR_ index.
  clScrollBar = static_cast<int32_t>(0xFF000000),
  clBackground = static_cast<int32_t>(0xFF000001),
  clActiveCaption = static_cast<int32_t>(0xFF000002),
  clInactiveCaption = static_cast<int32_t>(0xFF000003),
  clMenu = static_cast<int32_t>(0xFF000004),
  clWindow = static_cast<int32_t>(0xFF000005),
  clWindowFrame = static_cast<int32_t>(0xFF000006),
  clMenuText = static_cast<int32_t>(0xFF000007),
  clWindowText = static_cast<int32_t>(0xFF000008),
  clCaptionText = static_cast<int32_t>(0xFF000009),
  clActiveBorder = static_cast<int32_t>(0xFF00000A),
  clInactiveBorder = static_cast<int32_t>(0xFF00000B),
  clAppWorkSpace = static_cast<int32_t>(0xFF00000C),
  clHighlight = static_cast<int32_t>(0xFF00000D),
  clHighlightText = static_cast<int32_t>(0xFF00000E),
  clBtnFace = static_cast<int32_t>(0xFF00000F),
  clBtnShadow = static_cast<int32_t>(0xFF000010),
  clGrayText = static_cast<int32_t>(0xFF000011),
  clBtnText = static_cast<int32_t>(0xFF000012),
  clInactiveCaptionText = static_cast<int32_t>(0xFF000013),
  clBtnHighlight = static_cast<int32_t>(0xFF000014),
  cl3DDkShadow = static_cast<int32_t>(0xFF000015),
  cl3DLight = static_cast<int32_t>(0xFF000016),
  clInfoText = static_cast<int32_t>(0xFF000017),
  clInfoBk = static_cast<int32_t>(0xFF000018),
  clNone = 0x1FFFFFFF,
  clDefault = 0x20000000,
};

const TypeInfo* ZykTypeInfo(TColor*);

/// The RGB value: system colours looked up, others unchanged (clNone and clDefault too).
uint32_t ColorToRGB(TColor color);
/// The identifier ("clRed", "clBtnFace"), else "$" and eight hexadecimal digits.
std::string ColorToString(TColor color);
/// An identifier (any case), "$" hexadecimal or a decimal number; raises EConvertError otherwise.
TColor StringToColor(std::string_view text);
bool IdentToColor(std::string_view ident, int32_t& color);
bool ColorToIdent(int32_t color, std::string& ident);
/// The names: the sixteen standard colours first, then the system ones with clNone and clDefault.
void GetColorValues(const std::function<void(const std::string&)>& proc);

}  // namespace zyk
