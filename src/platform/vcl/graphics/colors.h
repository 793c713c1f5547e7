// Colours of the class library: RGB values, palette-relative ones and the system colours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <zyk/platform/rtl/function_ref.h>
#include <zyk/platform/rtl/objects/typeinfo.h>
#include <zyk/platform/rtl/wintypes.h>

namespace zyk {

/// 0x00BBGGRR; negative values (0xFF0000nn) name system colour nn; bit 0x02000000 asks for the nearest palette
/// colour and paints as the RGB it carries.
enum TColor : int32_t {};

constexpr TColor MakeColor(uint32_t value) { return static_cast<TColor>(static_cast<int32_t>(value)); }

constexpr TColor clBlack = MakeColor(0x000000), clMaroon = MakeColor(0x000080), clGreen = MakeColor(0x008000),
                 clOlive = MakeColor(0x008080), clNavy = MakeColor(0x800000), clPurple = MakeColor(0x800080),
                 clTeal = MakeColor(0x808000), clGray = MakeColor(0x808080), clSilver = MakeColor(0xC0C0C0),
                 clRed = MakeColor(0x0000FF), clLime = MakeColor(0x00FF00), clYellow = MakeColor(0x00FFFF),
                 clBlue = MakeColor(0xFF0000), clFuchsia = MakeColor(0xFF00FF), clAqua = MakeColor(0xFFFF00),
                 clLtGray = MakeColor(0xC0C0C0), clDkGray = MakeColor(0x808080), clWhite = MakeColor(0xFFFFFF),
                 clNone = MakeColor(0x1FFFFFFF), clDefault = MakeColor(0x20000000);

constexpr int32_t kSysColorBase = static_cast<int32_t>(0xFF000000);
constexpr TColor SysColor(int index) { return static_cast<TColor>(kSysColorBase | index); }

constexpr TColor clScrollBar = SysColor(0), clBackground = SysColor(1), clActiveCaption = SysColor(2),
                 clInactiveCaption = SysColor(3), clMenu = SysColor(4), clWindow = SysColor(5),
                 clWindowFrame = SysColor(6), clMenuText = SysColor(7), clWindowText = SysColor(8),
                 clCaptionText = SysColor(9), clActiveBorder = SysColor(10), clInactiveBorder = SysColor(11),
                 clAppWorkSpace = SysColor(12), clHighlight = SysColor(13), clHighlightText = SysColor(14),
                 clBtnFace = SysColor(15), clBtnShadow = SysColor(16), clGrayText = SysColor(17),
                 clBtnText = SysColor(18), clInactiveCaptionText = SysColor(19), clBtnHighlight = SysColor(20),
                 cl3DDkShadow = SysColor(21), cl3DLight = SysColor(22), clInfoText = SysColor(23),
                 clInfoBk = SysColor(24), clHotLight = SysColor(26), clGradientActiveCaption = SysColor(27),
                 clGradientInactiveCaption = SysColor(28), clMenuHighlight = SysColor(29), clMenuBar = SysColor(30);

/// The RGB value a colour paints as (system colours looked up, the palette flag dropped).
win::COLORREF ColorToRGB(TColor color);
/// "clRed", "clBtnFace", ... or "$00BBGGRR".
std::string ColorToString(TColor color);
/// Accepts the identifiers, "$" hexadecimal and decimal; raises EConvertError otherwise.
TColor StringToColor(std::string_view text);
bool ColorToIdent(int32_t color, std::string& ident);
bool IdentToColor(std::string_view ident, int32_t& color);
/// Calls `proc` with every colour identifier: the sixteen standard colours, then the system ones.
void GetColorValues(FunctionRef<void(const std::string&)> proc);

inline const TypeInfo* ZykTypeInfo(TColor*) {
  static const TypeInfo* info = [] {
    auto* i = const_cast<TypeInfo*>(detail::OrdinalInfo("TColor", OrdType::SLong, INT32_MIN, INT32_MAX));
    i->idents.toIdent = [](int64_t v, std::string& ident) { return ColorToIdent(static_cast<int32_t>(v), ident); };
    i->idents.fromIdent = [](std::string_view ident, int64_t& v) {
      int32_t c;
      if (!IdentToColor(ident, c)) return false;
      v = c;
      return true;
    };
    return i;
  }();
  return info;
}

}  // namespace zyk
