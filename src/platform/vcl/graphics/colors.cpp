#include <zyk/platform/vcl/graphics/colors.h>

#include <zyk/platform/gdi/sys_colors.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

namespace {

struct ColorName {
  int32_t value;
  const char* name;
};

constexpr ColorName kNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
};

}  // namespace

bool ColorToIdent(int32_t color, std::string& ident) {
  for (const ColorName& n : kNames) {
    if (n.value == color) {
      ident = n.name;
      return true;
    }
  }
  return false;
}

bool IdentToColor(std::string_view ident, int32_t& color) {
  for (const ColorName& n : kNames) {
    if (SameText(ident, n.name)) {
      color = n.value;
      return true;
    }
  }
  // The two aliases of grey.
  if (SameText(ident, "clLtGray")) return color = clLtGray, true;
  if (SameText(ident, "clDkGray")) return color = clDkGray, true;
  return false;
}

const TypeInfo* ZykTypeInfo(TColor*) {
  static const TypeInfo* info = [] {
    static TypeInfo copy;
    copy.kind = TypeKind::Integer;
    copy.name = "TColor";
    copy.ordType = OrdType::SLong;
    copy.idents.toIdent = [](int64_t value, std::string& ident) {
      return ColorToIdent(static_cast<int32_t>(value), ident);
    };
    copy.idents.fromIdent = [](std::string_view ident, int64_t& value) {
      int32_t c = 0;
      if (!IdentToColor(ident, c)) return false;
      value = c;
      return true;
    };
    return &copy;
  }();
  return info;
}

uint32_t ColorToRGB(TColor color) {
  if (color < 0) return win::GetSysColor(color & 0xFF);
  return static_cast<uint32_t>(color);
}

std::string ColorToString(TColor color) {
  std::string ident;
  if (ColorToIdent(color, ident)) return ident;
  return "$" + IntToHex(static_cast<uint32_t>(color), 8);
}

TColor StringToColor(std::string_view text) {
  int32_t color = 0;
  if (IdentToColor(text, color)) return static_cast<TColor>(color);
  int64_t value = 0;
  if (!TryStrToInt64(text, value) || value < INT32_MIN || value > UINT32_MAX) {
    throw EConvertError("'" + std::string(text) + "' is not a valid color value");
  }
  return static_cast<TColor>(static_cast<int32_t>(static_cast<uint32_t>(value)));
}

void GetColorValues(const std::function<void(const std::string&)>& proc) {
  for (const ColorName& n : kNames) proc(n.name);
}

}  // namespace zyk
